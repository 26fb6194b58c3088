add_executable(look_bench ${CMAKE_CURRENT_SOURCE_DIR}/look_bench.cpp)
target_link_libraries(look_bench PRIVATE game_content benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(look_bench)
