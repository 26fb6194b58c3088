add_executable(input_bench ${CMAKE_CURRENT_SOURCE_DIR}/input_bench.cpp)
target_link_libraries(input_bench PRIVATE engine_input benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(input_bench)
