// The game's menus in a real window, walked by mouse clicks from the main menu to a started
// level: each click is an SDL mouse event at the centre of the button on screen, so it goes
// the whole way a player's click goes (window events, the UI's hit test, the button).
//   menu_walk --data-dir DIR [--shots] [--steps NAME@UNDER,NAME@UNDER,...] [--window WxH]
//             [--quality LEVEL]
// Prints each step and "level started: <scene>" and exits 0, or names the step that failed
// and exits 1. With --shots a screenshot is saved into DIR before each click and at the end.
// --steps clicks other buttons instead (a tour of the screens for pictures) and ends a second
// after the last one. --window and --quality (default 1280x720 at the saved or default preset)
// as for the game; the tests walk a small window at the lowest preset, where frames are cheap.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "client/app.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/menus/settings_panel.hpp"

namespace {

using engine::GameObject;

GameObject* findIn(GameObject& root, const std::string& name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Transform* c : root.transform().children())
        if (GameObject* f = findIn(c->gameObject(), name)) return f;
    return nullptr;
}

GameObject* find(engine::Engine& e, const std::string& name, const std::string& under) {
    for (GameObject* root : e.activeScene().rootObjects()) {
        GameObject* base = under.empty() ? root : findIn(*root, under);
        if (!base) continue;
        if (GameObject* f = findIn(*base, name)) return f;
    }
    return nullptr;
}

struct Step {
    std::string button;
    std::string under;
};

void push(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    SDL_PushEvent(&e);
}

void pushScreenshotKey() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = SDL_SCANCODE_F12;
        e.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = ".";
    bool shots = false;
    std::vector<Step> tour;
    client::AppOptions options;
    std::optional<int> quality;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--data-dir") && i + 1 < argc) dir = argv[++i];
        if (!std::strcmp(argv[i], "--shots")) shots = true;
        if (!std::strcmp(argv[i], "--quality") && i + 1 < argc) quality = std::atoi(argv[++i]);
        if (!std::strcmp(argv[i], "--window") && i + 1 < argc &&
            std::sscanf(argv[++i], "%dx%d", &options.window.width, &options.window.height) != 2) {
            std::cerr << "menu walk: --window wants WIDTHxHEIGHT\n";
            return 2;
        }
        if (!std::strcmp(argv[i], "--steps") && i + 1 < argc) {
            std::string list = argv[++i];
            for (std::size_t at = 0; at <= list.size();) {
                std::size_t end = list.find(',', at);
                if (end == std::string::npos) end = list.size();
                const std::string item = list.substr(at, end - at);
                const std::size_t sep = item.find('@');
                tour.push_back(
                    {item.substr(0, sep), sep == std::string::npos ? "" : item.substr(sep + 1)});
                at = end + 1;
            }
        }
    }
    engine::setLogToStderr(false);
    engine::Engine engine;
    content::registerScenes(engine.sceneList());
    content::installEngineServices(engine);
    engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
    game::SettingsPanel::applySavedSettings(engine);
    if (quality) engine.require<engine::Platform>().quality().setQualityLevel(*quality);
    engine.loadSceneNow("MainMenu_ZR");

    // What a first run presses, in order.
    const std::vector<Step> walk{
        {"ClaimButton", "DailyRewardPanel"}, {"CloseButton", "DailyRewardPanel"},
        {"PlayButton", "MainScreen"},        {"ToonCityCard", "EnvSelection"},
        {"GoToonCity", "EnvSelection"},      {"Next", "ModeSelection"},
        {"PlayButton", "DINOSAURSPanel"},    {"PlayButton", "DINOSAUR LEVELS"}};
    const std::vector<Step>& steps = tour.empty() ? walk : tour;
    std::size_t next = 0;
    long long waited = 0;
    int ready = 0;
    long long startedAt = -1;
    int result = 1;
    std::string failure;
    constexpr long long kPatience = 60 * 30;
    // While there is nothing to click yet (a loading panel's seconds, the pause before a
    // click), the engine runs this many more frames of the same fixed step between drawn
    // ones: the same game time and clicks, at a fraction of the drawing. Not with --shots,
    // whose pictures keep their frames.
    const int extraFrames = shots ? 0 : 7;
    const auto fastForward = [&] {
        for (int i = 0; i < extraFrames; ++i) engine.frame(1.0f / 60.0f);
        waited += extraFrames;
        return extraFrames;
    };

    options.dataDir = dir;
    options.frames = 60 * 120;
    options.beforeFrame = [&](long long frame) {
        auto& platform = engine.require<engine::Platform>();
        if (platform.isQuitRequested()) return;
        if (next == steps.size() && !tour.empty()) {
            if (++waited == 60 && shots) pushScreenshotKey();
            if (waited == 62) {
                result = 0;
                platform.quit(0);
            }
            return;
        }
        if (next == steps.size()) {
            // The level has started once the game-play scene's in-level screen is up.
            if (startedAt < 0 && engine.activeScene().buildIndex() == 4 &&
                game::LevelScreen::instance)
                startedAt = frame;
            if (startedAt >= 0 && frame - startedAt == 30) {
                std::cout << "level started: " << engine.activeScene().name() << std::endl;
                if (shots) pushScreenshotKey();
                result = 0;
            }
            if (startedAt >= 0 && frame - startedAt == 32) platform.quit(result);
            if (++waited > kPatience) {
                failure = "the level did not start";
                platform.quit(1);
            }
            return;
        }
        const Step& s = steps[next];
        GameObject* o = find(engine, s.button, s.under);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        if (!b || !b->usable()) {
            ready = 0;
            if (++waited > kPatience) {
                failure = "no '" + s.button + "' to click under '" + s.under + "'";
                platform.quit(1);
                return;
            }
            fastForward();
            return;
        }
        // A pause before each click, as the slides and camera glides settle; the picture of
        // the screen is taken just before the click, and the last frames before it are drawn.
        if (++ready == 70 && shots) pushScreenshotKey();
        if (ready < 75 - 2 * extraFrames) ready += fastForward();
        if (ready < 75) return;
        const engine::Rect r = o->getComponent<engine::RectTransform>()->screenRect();
        std::cout << "click " << s.button << " at " << r.center().x << "," << r.center().y << " on "
                  << engine.activeScene().name() << std::endl;
        push(SDL_MOUSEBUTTONDOWN, r.center().x, r.center().y);
        push(SDL_MOUSEBUTTONUP, r.center().x, r.center().y);
        ++next;
        waited = 0;
        ready = 0;
    };
    const int code = client::App(engine, options).run(std::cout, std::cerr);
    if (!failure.empty()) std::cerr << "menu walk: " << failure << "\n";
    if (code != 0) return code;
    return result;
}
