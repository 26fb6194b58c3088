add_executable(physics_bench ${CMAKE_CURRENT_SOURCE_DIR}/physics_bench.cpp)
target_link_libraries(physics_bench PRIVATE engine_physics benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(physics_bench)
# Measures the world's parts (static groups, contact tracking) through its internal state.
stomptown_internals(physics_bench engine_physics)
