#include "app/game_setup.hpp"

#include <random>

#include <fmt/format.h>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/prefs/data_dir.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace app {

namespace {

const engine::SceneList::Entry* findScene(const engine::SceneList& list, const std::string& s) {
    if (auto n = sceneNumber(s)) return list.find(*n);
    return list.find(s);
}

std::string knownScenes(const engine::SceneList& list) {
    std::string out;
    for (const auto& e : list.entries())
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", e.number, e.name);
    return out;
}

}  // namespace

std::optional<int> setUpGame(engine::Engine& engine, const Options& o, const std::string& sceneName,
                             GameSetup& setup, std::ostream& err) {
    content::registerScenes(engine.sceneList());
    content::installEngineServices(engine);
    if (std::string why; o.ads)
        if (auto ads = game::parseAdSwitch(*o.ads, why)) content::installAdNetwork(engine, *ads);
    setup.startScene = findScene(engine.sceneList(), sceneName);
    if (!setup.startScene) {
        err << "stomptown: no scene '" << sceneName
            << "' in the build list (scenes: " << knownScenes(engine.sceneList()) << ")\n";
        return 2;
    }
    try {
        setup.dataDir = engine::resolveDataDir(o.dataDir);
        engine.addService<engine::PrefsStore>(engine::PrefsStore::open(setup.dataDir));
    } catch (const engine::PrefsError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    setup.seed = o.seed ? *o.seed : std::random_device{}();
    engine.random().seed(setup.seed);
    return std::nullopt;
}

}  // namespace app
