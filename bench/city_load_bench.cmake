add_executable(city_load_bench ${CMAKE_CURRENT_SOURCE_DIR}/city_load_bench.cpp)
target_link_libraries(city_load_bench PRIVATE engine_physics engine_render engine_navigation
    benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(city_load_bench)
