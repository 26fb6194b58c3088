// The house ads in a real window, for the window tests and for looking at them: the sandbox
// level is completed (or a rewarded video asked for), the house card comes over it, and an
// optional mouse click (queued as a real window event) presses the card's close control; keys
// can be tapped too (a down and an up queued together before frame K), by SDL's key names.
//
//   ads_probe --data-dir DIR --screenshot FILE --frames N [--video] [--click-frame K]
//             [--keys K:NAME,K:NAME,...]
//
// Prints what was on screen at the end: "overlay: yes|no", "closes: N", "completion: yes|no",
// "highlight: BUTTON" (of the navigator listening, if any).
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <map>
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
#include "engine/ui/ui_navigator.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"
#include "game/screens/ads/house_network.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "probe_events.hpp"

namespace {

std::string highlighted(engine::Engine& e) {
    for (engine::Scene* s : e.loadedScenes())
        for (const auto& o : s->objects())
            if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->listening())
                return n->highlighted() ? n->highlighted()->gameObject().name() : "none";
    return "none";
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = "/tmp/ads_probe", shot;
    long long frames = 120, clickFrame = -1;
    bool video = false;
    std::multimap<long long, SDL_Scancode> keys;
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
        else if (a == "--keys")
            keys = probe::parseKeys(next());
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
                if (auto* m = game::adMediation(e)) m->requestRewardedVideo({});
            } else if (auto* screen = game::LevelScreen::instance.get()) {
                screen->Complete();
            }
        }
        const auto [from, to] = keys.equal_range(frame);
        for (auto it = from; it != to; ++it) probe::pushKeyTap(it->second);
        if (frame == clickFrame)
            if (engine::GameObject* close = e.find("HouseAdClose")) {
                const engine::Vec2 c =
                    close->getComponent<engine::RectTransform>()->screenRect().center();
                probe::pushClick(c.x, c.y);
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
              << "\n"
              << "highlight: " << highlighted(e) << "\n";
    return code;
}
