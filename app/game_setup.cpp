/*
 * Brings an engine to the point where a run can start, then builds its first scene. setUpGame
 * returns nothing on success and an exit code otherwise, and it fills the scene list before
 * searching it. loadStartScene is a separate call, which lets the headless run start its clock and
 * ready its journal in between.
 */
#include "app/game_setup.hpp"

#include <random>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/data_dir.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/prefs/save_retry.hpp"
#include "game/screens/menus/settings_panel.hpp"

namespace app {

std::optional<int> setUpGame(engine::Engine& engine, const Options& o, const std::string& sceneName,
                             GameSetup& setup, std::ostream& err) {
    engine::setLogVerbose(o.verbose);
    content::registerScenes(engine.sceneList());
    try {
        content::installEngineServices(engine);
    } catch (const std::exception& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    if (o.ads) {
        std::string why;
        const auto ads = game::parseAdSwitch(*o.ads, why);
        if (!ads) {
            err << "stomptown: --ads: " << why << "\n";
            return 2;
        }
        content::installAdNetwork(engine, *ads);
    }
    // Points at an entry of the engine's own list, so setup must not be used after the engine is
    // gone.
    setup.startScene = findScene(engine.sceneList(), sceneName);
    if (!setup.startScene) {
        err << "stomptown: no scene '" << sceneName
            << "' in the build list (scenes: " << sceneListText(engine.sceneList()) << ")\n";
        return 2;
    }
    try {
        setup.dataDir = engine::resolveDataDir(o.dataDir);
        auto& store =
            engine.addService<engine::PrefsStore>(engine::PrefsStore::open(setup.dataDir));
        // SaveRetry is built from the store, so the store is added first.
        engine.addService<engine::SaveRetry>(engine, store);
    } catch (const engine::PrefsError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    // After the store took the folder's lock: one copy of the game writes this log.
    if (std::string why; !engine::setLogFile(setup.dataDir / kLogFileName, why))
        engine::log().warn("no log file: {}", why);
    // The saved sound-off choice and quality preset hold from the first frame.
    game::SettingsPanel::applySavedSettings(engine);
    // Kept in setup even when drawn at random, so that the run can print it and be repeated with
    // --seed.
    setup.seed = o.seed ? *o.seed : std::random_device{}();
    engine.random().seed(setup.seed);
    return std::nullopt;
}

bool loadStartScene(engine::Engine& engine, const engine::SceneList::Entry& start,
                    std::ostream& err) {
    // A failed build shows as a scene of another name coming back, so the names are compared.
    if (engine.loadSceneNow(start.name).name() == start.name) return true;
    err << "stomptown: the scene '" << start.name << "' failed to build (the log says why)\n";
    return false;
}

}  // namespace app
