# The cover printout's tests.
if(NOT TARGET tst_textstuecke)
    varelto_add_test(tst_textstuecke SOURCES tst_textstuecke.cpp LIBS varelto_textstuecke)
endif()
varelto_add_test(tst_coverrahmen SOURCES tst_coverrahmen.cpp LIBS varelto_print_core)
varelto_add_test(tst_covertexte SOURCES tst_covertexte.cpp LIBS varelto_print_core)
varelto_add_test(tst_coverdruck SOURCES tst_coverdruck.cpp LIBS varelto_print_core)

# Command 206 through the main window.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
varelto_add_test(tst_coverbefehl GUI SOURCES tst_coverbefehl.cpp LIBS varelto_ui)
