# The cover printout's cases join bench_druck.
if(TARGET bench_druck)
    target_sources(bench_druck PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bench_cover.cpp)
endif()
