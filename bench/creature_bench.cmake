add_executable(creature_bench ${CMAKE_CURRENT_SOURCE_DIR}/creature_bench.cpp)
target_link_libraries(creature_bench PRIVATE game_content engine_prefs benchmark::benchmark
    benchmark::benchmark_main)
stomptown_warnings(creature_bench)
