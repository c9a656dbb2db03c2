# The CD list's cases join the printing benchmark.
if(TARGET bench_druck)
    target_sources(bench_druck PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bench_drucklisten.cpp)
else()
    find_package(Qt6 REQUIRED COMPONENTS Gui)
    add_executable(bench_druck ${CMAKE_CURRENT_LIST_DIR}/bench_drucklisten.cpp)
    target_compile_definitions(bench_druck PRIVATE VARELTO_DRUCKLISTEN_MAIN)
    target_link_libraries(bench_druck PRIVATE varelto_print_core Qt6::Gui benchmark::benchmark)
endif()
