# varelto_add_test(<name> [CLI] SOURCES <files...> LIBS <targets...>)
# One QtTest executable with the shared test helpers and the platform's test
# doubles (tests/support), registered with CTest. CLI: the test runs
# varelto-cli as a process (its path in VARELTO_CLI, built first).
# Every test runs offscreen with a private config folder, so it never touches
# the user's settings.
function(varelto_add_test name)
    cmake_parse_arguments(ARG "CLI" "" "SOURCES;LIBS" ${ARGN})
    # A word it does not know would be taken for a source file or dropped.
    if(ARG_UNPARSED_ARGUMENTS OR ARG_KEYWORDS_MISSING_VALUES)
        message(FATAL_ERROR "varelto_add_test(${name}): unknown or empty: ${ARG_UNPARSED_ARGUMENTS} ${ARG_KEYWORDS_MISSING_VALUES}")
    endif()
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "varelto_add_test(${name}): no SOURCES")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test varelto_testhilfe varelto_attrappen ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE VARELTO_TESTDATEN="${CMAKE_CURRENT_SOURCE_DIR}/daten")
    if(ARG_CLI)
        target_compile_definitions(${name} PRIVATE VARELTO_CLI="$<TARGET_FILE:varelto-cli>")
        add_dependencies(${name} varelto-cli)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(umgebung "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-config")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT 300)
endfunction()
