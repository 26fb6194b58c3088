add_executable(scenefile_bench ${CMAKE_CURRENT_SOURCE_DIR}/scenefile_bench.cpp)
target_link_libraries(scenefile_bench PRIVATE game_content engine_scenefile engine_prefs benchmark::benchmark
    benchmark::benchmark_main)
stomptown_warnings(scenefile_bench)
