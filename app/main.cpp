// The game's executable.
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command_line.hpp"
#include "app/headless_runner.hpp"
#include "app/window_runner.hpp"
#include "content/build_list.hpp"

int main(int argc, char** argv) {
    engine::SceneList scenes;
    content::registerScenes(scenes);
    const app::ParseResult parsed =
        app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), scenes);
    if (parsed.exitCode) {
        (*parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return *parsed.exitCode;
    }
    if (!parsed.options.headless) {
#if defined(__GLIBC__)
        // One heap for all threads: the renderer's threads and the sound thread would each get
        // an arena of their own, megabytes held for the little they allocate. Set before any
        // thread starts.
        mallopt(M_ARENA_MAX, 1);
#endif
        return app::runWindow(parsed.options, std::cout, std::cerr);
    }
    return app::runHeadless(parsed.options, std::cout, std::cerr);
}
