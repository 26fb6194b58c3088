#include "app/window_runner.hpp"

#include <random>

#include "client/app.hpp"
#include "client/display.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/data_dir.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace app {

namespace {

const engine::SceneList::Entry* findScene(const engine::SceneList& list, const std::string& s) {
    if (auto n = sceneNumber(s)) return list.find(*n);
    return list.find(s);
}

}  // namespace

int runWindow(const Options& o, std::ostream& out, std::ostream& err) {
    // Before anything else prints, so that a machine without a display gets one line only.
    if (!client::prepareDisplay()) {
        err << client::kNoDisplayMessage << "\n";
        return 1;
    }
    engine::Engine engine;
    content::registerScenes(engine.sceneList());
    content::installEngineServices(engine);

    const std::string sceneName = o.sceneGiven ? o.scene : kWindowStartScene;
    const engine::SceneList::Entry* start = findScene(engine.sceneList(), sceneName);
    if (!start) {
        err << "stomptown: no scene '" << sceneName << "' in the build list\n";
        return 2;
    }
    client::AppOptions ao;
    try {
        const auto dir = engine::resolveDataDir(o.dataDir);
        engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        ao.dataDir = dir;
    } catch (const engine::PrefsError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    engine.random().seed(o.seed ? *o.seed : std::random_device{}());

    ao.window.width = o.windowWidth;
    ao.window.height = o.windowHeight;
    ao.window.fullscreen = o.fullscreen;
    ao.frames = o.frames;
    if (o.screenshot) {
        ao.screenshot = *o.screenshot;
        // A screenshot run stops by itself.
        if (!ao.frames) ao.frames = 30;
    }
    if (o.seconds && !ao.frames) ao.frames = static_cast<long long>(*o.seconds * 60.0);
    engine.loadSceneNow(start->name);
    return client::App(engine, ao).run(out, err);
}

}  // namespace app
