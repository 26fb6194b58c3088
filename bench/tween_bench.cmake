add_executable(tween_bench ${CMAKE_CURRENT_SOURCE_DIR}/tween_bench.cpp)
target_link_libraries(tween_bench PRIVATE engine_tween benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(tween_bench)
