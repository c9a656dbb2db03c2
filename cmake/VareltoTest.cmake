# varelto_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# One QtTest executable, registered with CTest. GUI tests run offscreen with a
# private config folder, so they never touch the user's settings.
function(varelto_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE VARELTO_TESTDATEN="${CMAKE_CURRENT_SOURCE_DIR}/daten")
    add_test(NAME ${name} COMMAND ${name})
    set(umgebung "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-config")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT 300)
endfunction()
