# The cover printout's cases join the printing benchmark.
target_sources(bench_druck PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bench_cover.cpp)
