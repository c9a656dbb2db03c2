# The cover printout, in varelto_print_core.
# The shared text pieces come with the list printouts; stand-alone until they join.
if(NOT TARGET varelto_textstuecke)
    add_library(varelto_textstuecke STATIC ${CMAKE_CURRENT_LIST_DIR}/textstuecke.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/textstuecke.h)
    target_include_directories(varelto_textstuecke PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(varelto_textstuecke PUBLIC varelto_model PRIVATE zahltext)
endif()

target_sources(varelto_print_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/covertexte.cpp ${CMAKE_CURRENT_LIST_DIR}/covertexte.h
    ${CMAKE_CURRENT_LIST_DIR}/tcoverdruck.cpp ${CMAKE_CURRENT_LIST_DIR}/tcoverdruck.h
    ${CMAKE_CURRENT_LIST_DIR}/tcoverrahmen.cpp ${CMAKE_CURRENT_LIST_DIR}/tcoverrahmen.h
)
target_link_libraries(varelto_print_core PUBLIC varelto_textstuecke)
