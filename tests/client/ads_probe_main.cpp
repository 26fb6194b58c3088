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

void pushKeyTap(SDL_Scancode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
    }
}

// "150:Escape,160:Down" as frame and key; an unknown name is SDL_SCANCODE_UNKNOWN.
std::multimap<long long, SDL_Scancode> parseKeys(const std::string& list) {
    std::multimap<long long, SDL_Scancode> out;
    for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        const std::size_t colon = item.find(':');
        if (colon != std::string::npos)
            out.emplace(std::atoll(item.substr(0, colon).c_str()),
                        SDL_GetScancodeFromName(item.substr(colon + 1).c_str()));
        at = end + 1;
    }
    return out;
}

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
            keys = parseKeys(next());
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
        for (auto it = from; it != to; ++it) pushKeyTap(it->second);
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
              << "\n"
              << "highlight: " << highlighted(e) << "\n";
    return code;
}
