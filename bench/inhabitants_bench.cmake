add_executable(inhabitants_bench ${CMAKE_CURRENT_SOURCE_DIR}/inhabitants_bench.cpp)
target_link_libraries(inhabitants_bench PRIVATE game_content engine_prefs benchmark::benchmark
    benchmark::benchmark_main)
stomptown_warnings(inhabitants_bench)
