add_executable(animation_bench ${CMAKE_CURRENT_SOURCE_DIR}/animation_bench.cpp)
target_link_libraries(animation_bench PRIVATE engine_animation benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(animation_bench)
