// The main menu in a real window with the debug console opened and closed by F1 taps queued as
// window events, for the window tests and for looking at it:
//
//   console_probe --data-dir DIR --screenshot FILE --frames N [--window WxH] [--keys K:F1,...]
//                 [--click K:X,Y]   (window coordinates) [--type K:TEXT] [--gl-es]
//                 [--scene NAME]    (the main menu unless given)
//
// --type sends TEXT at frame K and taps Return two frames later (down and up in one frame).
//
// Prints "time scale: X" at the end (the console's slider and commands change it).
#include <iostream>
#include <string>

#include "app/console_setup.hpp"
#include "client/app.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/saved_keys.hpp"
#include "probe_events.hpp"

int main(int argc, char** argv) {
    std::string dataDir = "/tmp/console_probe", shot;
    long long frames = 60;
    int width = 1280, height = 720;
    bool glEs = false;
    std::string scene = "MainMenu_ZR";
    long long typeFrame = -1;
    std::string typed;
    std::multimap<long long, SDL_Scancode> keys;
    long long clickFrame = -1;
    float clickX = 0, clickY = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data-dir") {
            dataDir = next();
        } else if (a == "--screenshot") {
            shot = next();
        } else if (a == "--frames") {
            frames = std::atoll(next().c_str());
        } else if (a == "--window") {
            const std::string size = next();
            width = std::atoi(size.c_str());
            height = std::atoi(size.substr(size.find('x') + 1).c_str());
        } else if (a == "--click") {
            const std::string at = next();
            clickFrame = std::atoll(at.c_str());
            clickX = static_cast<float>(std::atof(at.substr(at.find(':') + 1).c_str()));
            clickY = static_cast<float>(std::atof(at.substr(at.find(',') + 1).c_str()));
        } else if (a == "--type") {
            const std::string at = next();
            typeFrame = std::atoll(at.c_str());
            typed = at.substr(at.find(':') + 1);
        } else if (a == "--scene") {
            scene = next();
        } else if (a == "--gl-es") {
            glEs = true;
        } else if (a == "--keys") {
            keys = probe::parseKeys(next());
        } else {
            std::cerr << "console_probe: unknown argument " << a << "\n";
            return 2;
        }
    }
    engine::setLogToStderr(false);
    engine::Engine e;
    e.addService<engine::PrefsStore>(engine::PrefsStore::open(dataDir));
    content::registerScenes(e.sceneList());
    content::installEngineServices(e);
    // No daily reward over the menu.
    e.require<engine::PrefsStore>().setInt(game::keys::MyDailyReward, 2099001);
    e.loadSceneNow(scene);

    client::AppOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.glEs = glEs;
    o.frames = frames;
    if (!shot.empty()) o.screenshot = shot;
    o.dataDir = dataDir;
    o.console = app::consoleSettings(std::nullopt);
    o.beforeFrame = [&](long long frame) {
        const auto [from, to] = keys.equal_range(frame);
        for (auto it = from; it != to; ++it) probe::pushKeyTap(it->second);
        // The console reads where the pointer is from the window system: it goes there first.
        if (frame == clickFrame - 2)
            SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), static_cast<int>(clickX),
                                  static_cast<int>(clickY));
        if (frame == clickFrame) probe::pushClick(clickX, clickY);
        if (frame == typeFrame) probe::pushText(typed);
        if (frame == typeFrame + 2) probe::pushKeyTap(SDL_SCANCODE_RETURN);
    };
    const int code = client::App(e, o).run(std::cout, std::cerr);
    std::cout << "time scale: " << e.timeScale() << "\n";
    return code;
}
