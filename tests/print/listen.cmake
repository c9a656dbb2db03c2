varelto_add_test(tst_textstuecke SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textstuecke.cpp LIBS varelto_textstuecke)
varelto_add_test(tst_kommentarumbruch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kommentarumbruch.cpp
                 LIBS varelto_print_core)
varelto_add_test(tst_cdlistedruck SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cdlistedruck.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/beispielmedien.h ${CMAKE_CURRENT_LIST_DIR}/druckaufzeichnung.h
                 LIBS varelto_print_core)
varelto_add_test(tst_cddetaildruck SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cddetaildruck.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/beispielmedien.h ${CMAKE_CURRENT_LIST_DIR}/druckaufzeichnung.h
                 LIBS varelto_print_core)
varelto_add_test(tst_titellistedruck SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_titellistedruck.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/beispielmedien.h ${CMAKE_CURRENT_LIST_DIR}/druckaufzeichnung.h
                 LIBS varelto_print_core)
varelto_add_test(tst_cli_drucklisten CLI SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cli_drucklisten.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/beispielmedien.h LIBS varelto_model)
varelto_add_test(tst_drucklistenbefehle GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_drucklistenbefehle.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/beispielmedien.h LIBS varelto_ui)
