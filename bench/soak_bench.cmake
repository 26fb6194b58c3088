add_executable(soak_bench ${CMAKE_CURRENT_SOURCE_DIR}/soak_bench.cpp)
target_link_libraries(soak_bench PRIVATE game_content engine_prefs engine_input benchmark::benchmark)
stomptown_warnings(soak_bench)
