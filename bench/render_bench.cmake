add_executable(render_bench ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE engine_render benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(render_bench)
