# The ci preset compiles each target in unity batches (several sources in one translation
# unit), which builds the project in well under half the time. A source that gives a name in
# its anonymous namespace that another source of its target also gives (kTau, kGrid, ...) is
# compiled on its own, and so is one that must define a macro before its first include
# (toml_impl.cpp): name it here (paths from the source root) when the ci build reports a
# redefinition or a missing symbol that only the batches cause.
set(STOMPTOWN_BUILD_ALONE
    content/city/second_city.cpp
    content/hud/hud_builder.cpp
    content/sounds/synth.cpp
    engine/navigation/path_mover.cpp
    engine/scenefile/toml_impl.cpp
    engine/ui/minimap.cpp)

if(NOT CMAKE_UNITY_BUILD)
    return()
endif()
foreach(file ${STOMPTOWN_BUILD_ALONE})
    # The property belongs to the folder whose CMakeLists.txt defines the file's target.
    get_filename_component(dir ${CMAKE_SOURCE_DIR}/${file} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt)
        get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${dir}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
