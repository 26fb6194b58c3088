add_executable(idle_city_bench ${CMAKE_CURRENT_SOURCE_DIR}/idle_city_bench.cpp)
target_link_libraries(idle_city_bench PRIVATE engine_physics engine_render benchmark::benchmark
    benchmark::benchmark_main)
stomptown_warnings(idle_city_bench)
# Reads the physics world's internal state to count what idle props cost.
stomptown_internals(idle_city_bench engine_physics)
