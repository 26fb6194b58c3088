add_executable(ui_bench ${CMAKE_CURRENT_SOURCE_DIR}/ui_bench.cpp)
target_link_libraries(ui_bench PRIVATE engine_ui benchmark::benchmark benchmark::benchmark_main)
stomptown_warnings(ui_bench)
