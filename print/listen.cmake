# The CD list and title list printouts.

# Text pieces the printouts share; no Qt.
add_library(varelto_textstuecke STATIC
    ${CMAKE_CURRENT_LIST_DIR}/textstuecke.cpp ${CMAKE_CURRENT_LIST_DIR}/textstuecke.h
)
target_include_directories(varelto_textstuecke PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(varelto_textstuecke PUBLIC varelto_model PRIVATE zahltext)
target_link_libraries(varelto_print_core PUBLIC varelto_textstuecke)

target_sources(varelto_print_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/kommentarumbruch.cpp ${CMAKE_CURRENT_LIST_DIR}/kommentarumbruch.h
    ${CMAKE_CURRENT_LIST_DIR}/listentexte.cpp ${CMAKE_CURRENT_LIST_DIR}/listentexte.h
    ${CMAKE_CURRENT_LIST_DIR}/tlistendruck.h ${CMAKE_CURRENT_LIST_DIR}/traumpruefung.h
    ${CMAKE_CURRENT_LIST_DIR}/tschriftvorrat.cpp ${CMAKE_CURRENT_LIST_DIR}/tschriftvorrat.h
    ${CMAKE_CURRENT_LIST_DIR}/tcdlistedruck.cpp ${CMAKE_CURRENT_LIST_DIR}/tcdlistedruck.h
    ${CMAKE_CURRENT_LIST_DIR}/tcddetaildruck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ttitellistedruck.cpp ${CMAKE_CURRENT_LIST_DIR}/ttitellistedruck.h
)

target_sources(varelto_print PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tprinttitellistedialog.cpp ${CMAKE_CURRENT_LIST_DIR}/tprinttitellistedialog.h
    ${PROJECT_SOURCE_DIR}/resources/dialogs/PRINT_TITEL_LISTE.ui
)
