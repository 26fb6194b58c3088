// The house ads in a real window, for the window tests and for looking at them: the sandbox
// level is completed (or a rewarded video asked for), the house card comes over it, and an
// optional mouse click (queued as a real window event) presses the card's close control.
//
//   ads_probe --data-dir DIR --screenshot FILE --frames N [--video] [--click-frame K]
//
// Prints what was on screen at the end: "overlay: yes|no", "closes: N", "completion: yes|no".
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "client/app.hpp"
#include "content/ads/ad_scenes.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/house_network.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/state/saved_keys.hpp"
#include "game/support/ad_mediation.hpp"

namespace {

void pushClick(float x, float y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        SDL_PushEvent(&e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = "/tmp/ads_probe", shot;
    long long frames = 120, clickFrame = -1;
    bool video = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data-dir")
            dataDir = next();
        else if (a == "--screenshot")
            shot = next();
        else if (a == "--frames")
            frames = std::atoll(next().c_str());
        else if (a == "--click-frame")
            clickFrame = std::atoll(next().c_str());
        else if (a == "--video")
            video = true;
        else {
            std::cerr << "ads_probe: unknown argument " << a << "\n";
            return 2;
        }
    }
    engine::setLogToStderr(false);
    engine::LogCapture log;
    engine::Engine e;
    e.addService<engine::PrefsStore>(engine::PrefsStore::open(dataDir));
    content::registerScenes(e.sceneList());
    content::installEngineServices(e);
    e.require<engine::PrefsStore>().setInt(game::keys::dino_Mode, 1);
    e.loadSceneNow(content::sandbox::kName);
    content::ads::addAdLayer(e.activeScene());

    client::AppOptions o;
    o.frames = frames;
    if (!shot.empty()) o.screenshot = shot;
    o.dataDir = dataDir;
    o.beforeFrame = [&](long long frame) {
        if (frame == 10) {
            if (video) {
                if (auto* m = game::AdMediation::instance.get()) m->requestRewardedVideo({});
            } else if (auto* screen = game::Game_Dailogue::instance.get()) {
                screen->Complete();
            }
        }
        if (frame == clickFrame)
            if (engine::GameObject* close = e.find("HouseAdClose")) {
                const engine::Vec2 c =
                    close->getComponent<engine::RectTransform>()->screenRect().center();
                pushClick(c.x, c.y);
            }
    };
    const int code = client::App(e, o).run(std::cout, std::cerr);
    bool overlay = false;
    for (engine::Scene* s : e.loadedScenes())
        overlay |= s->name() == game::HouseNetwork::kSceneName;
    const engine::GameObject* complete = e.find("CompletePanel");
    std::cout << "overlay: " << (overlay ? "yes" : "no") << "\n"
              << "closes: " << log.count("ad did close.") << "\n"
              << "completion: " << (complete && complete->activeInHierarchy() ? "yes" : "no")
              << "\n";
    return code;
}
