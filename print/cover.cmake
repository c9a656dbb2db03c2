# The cover printout, in varelto_print_core.
target_sources(varelto_print_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/covertexte.cpp ${CMAKE_CURRENT_LIST_DIR}/covertexte.h
    ${CMAKE_CURRENT_LIST_DIR}/tcoverdruck.cpp ${CMAKE_CURRENT_LIST_DIR}/tcoverdruck.h
    ${CMAKE_CURRENT_LIST_DIR}/tcoverrahmen.cpp ${CMAKE_CURRENT_LIST_DIR}/tcoverrahmen.h
)
target_link_libraries(varelto_print_core PUBLIC varelto_textstuecke)
