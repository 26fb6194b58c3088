# Helpers that give every module the same warnings and an include root of its own.
#
# A module's headers are reachable as "<dir>/<file>.hpp" only through the module's target:
# the target publishes a staging folder holding a link to each entry of its source folder. A
# target that does not link a module therefore cannot include its headers, so the dependency
# direction (engine <- game <- content <- app, client -> engine) is enforced by the build.
#
# Headers in a module's `internal/` subfolder are left out of that staging folder: they are
# reachable as "<dir>/internal/<file>.hpp" through a second root that is on the module's own
# PRIVATE include path only, so code outside the module cannot include them at all.
# stomptown_internals(<target> <module>) opens them to one test or benchmark that measures
# the module's parts.

option(STOMPTOWN_WERROR "Treat warnings as errors" OFF)

function(stomptown_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(STOMPTOWN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# stomptown_module(<target> <dir relative to the source root> SOURCES ... [DEPS ...] [EXCLUDE ...])
# EXCLUDE: subfolders of <dir> that are modules of their own, left out of this one's headers.
function(stomptown_module target dir)
    cmake_parse_arguments(M "" "" "SOURCES;DEPS;EXCLUDE" ${ARGN})
    add_library(${target} STATIC ${M_SOURCES})
    set(source ${CMAKE_SOURCE_DIR}/${dir})
    set(stage ${CMAKE_BINARY_DIR}/include/${target})
    # A build folder made before the split holds one link to the whole source folder (which
    # would show internal/ too): replace it by a folder of links.
    if(IS_SYMLINK ${stage}/${dir})
        file(REMOVE ${stage}/${dir})
    endif()
    file(MAKE_DIRECTORY ${stage}/${dir})
    # Globbed again before every build, so a new public header is staged without a hand-run
    # configure.
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    list(REMOVE_ITEM entries internal ${M_EXCLUDE})
    file(GLOB staged LIST_DIRECTORIES true RELATIVE ${stage}/${dir} ${stage}/${dir}/*)
    foreach(entry IN LISTS staged)
        if(NOT entry IN_LIST entries)
            file(REMOVE ${stage}/${dir}/${entry})
        endif()
    endforeach()
    foreach(entry IN LISTS entries)
        if(NOT IS_SYMLINK ${stage}/${dir}/${entry})
            file(CREATE_LINK ${source}/${entry} ${stage}/${dir}/${entry} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${stage})
    if(IS_DIRECTORY ${source}/internal)
        set(internal ${CMAKE_BINARY_DIR}/internal/${target})
        file(MAKE_DIRECTORY ${internal}/${dir})
        if(NOT IS_SYMLINK ${internal}/${dir}/internal)
            file(CREATE_LINK ${source}/internal ${internal}/${dir}/internal SYMBOLIC)
        endif()
        target_include_directories(${target} PRIVATE ${internal})
        set_target_properties(${target} PROPERTIES STOMPTOWN_INTERNAL_ROOT ${internal})
    endif()
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    stomptown_warnings(${target})
endfunction()

# stomptown_internals(<target> <module>): <target> may include <module>'s internal headers.
# Only for tests and benchmarks that measure the module's parts; say why where it is called.
function(stomptown_internals target module)
    get_target_property(root ${module} STOMPTOWN_INTERNAL_ROOT)
    if(NOT root)
        message(FATAL_ERROR "${module} has no internal headers")
    endif()
    target_include_directories(${target} PRIVATE ${root})
endfunction()

# Memory that system libraries keep until exit is not ours: leak checks skip only that.
set(STOMPTOWN_LSAN_OPTIONS
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
# The synthesised sounds are cached in the build folder rather than the user's: made once per
# build and synthesiser version, shared by every test process (and the games they start).
set(STOMPTOWN_TEST_CACHE "XDG_CACHE_HOME=set:${CMAKE_BINARY_DIR}/test-cache")

# stomptown_test(<name> SOURCES ... DEPS ... [LABELS ...] [COST <n>])
# COST: a test binary whose cases take long (whole games in a window) starts them first, so
# that the short ones fill the other cores meanwhile instead of leaving the long ones for last.
function(stomptown_test name)
    cmake_parse_arguments(T "" "COST" "SOURCES;DEPS;LABELS" ${ARGN})
    if(NOT T_COST)
        set(T_COST 0)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
    stomptown_warnings(${name})
    # Under the sanitizers the test sources (gtest's macros, run once) cost a quarter more to
    # build optimised than not, and their run time is in the code they test, built as set.
    if(STOMPTOWN_SANITIZE)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    # An empty LABELS value would swallow the next property name, so it goes last.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${STOMPTOWN_LSAN_OPTIONS}"
            ENVIRONMENT_MODIFICATION "${STOMPTOWN_TEST_CACHE}" COST ${T_COST}
            LABELS "${T_LABELS}")
endfunction()
