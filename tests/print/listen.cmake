varelto_add_test(tst_textstuecke SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textstuecke.cpp LIBS varelto_textstuecke)
varelto_add_test(tst_kommentarumbruch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kommentarumbruch.cpp
                 LIBS varelto_textstuecke)
