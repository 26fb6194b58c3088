#include "app/window_runner.hpp"

#include "app/console_setup.hpp"
#include "app/game_setup.hpp"
#include "app/input_file.hpp"
#include "app/journal_run.hpp"
#include "client/app.hpp"
#include "client/display.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "game/screens/menus/settings_panel.hpp"

namespace app {

int runWindow(const Options& given, std::ostream& out, std::ostream& err) {
    // Before anything else prints, so that a machine without a display gets one line only.
    if (!client::prepareDisplay()) {
        err << client::kNoDisplayMessage << "\n";
        return 1;
    }
    // Before the engine: a replay's scratch folder goes once the store in it has closed.
    RunJournal journal;
    Options o = given;
    if (auto refused = journal.prepare(o, err)) return *refused;
    // The console's log page shows the start-up's lines too.
    auto log = std::make_shared<client::LogHistory>();
    engine::Engine engine;
    GameSetup setup;
    if (auto failed =
            setUpGame(engine, o, o.scene.empty() ? kWindowStartScene : o.scene, setup, err))
        return *failed;
    // In a window, links open in the system browser (xdg-open, no shell).
    engine.require<engine::Platform>().setLauncher(std::make_shared<engine::XdgOpenLauncher>());
    const engine::SceneList::Entry* start = setup.startScene;
    client::AppOptions ao;
    ao.dataDir = setup.dataDir;

    ao.window.width = o.windowWidth;
    ao.window.height = o.windowHeight;
    ao.window.fullscreen = o.fullscreen;
    ao.window.glEs = o.glEs;
    ao.frames = o.frames;
    ao.drawUi = !o.noUi;
    ao.renderScale = o.renderScale;
    ao.console = consoleSettings(std::nullopt);
    ao.log = log;
    // The first start picks the preset for the machine from its renderer and saves it;
    // --quality still decides for this run.
    ao.onRenderer = [&engine, quality = o.quality](const std::string& renderer) {
        game::SettingsPanel::chooseQualityForMachine(engine, renderer);
        if (quality) engine.require<engine::Platform>().quality().setQualityLevel(*quality);
    };
    if (o.quality) engine.require<engine::Platform>().quality().setQualityLevel(*o.quality);
    // Simulated seconds count before a screenshot's default length: a shot after a scripted
    // walk is taken at its end.
    if (o.seconds && !ao.frames) ao.frames = static_cast<long long>(*o.seconds * 60.0);
    if (o.screenshot) {
        ao.screenshot = *o.screenshot;
        // A screenshot run stops by itself.
        if (!ao.frames) ao.frames = 30;
    }
    journal.beforeStartScene(engine);
    if (!loadStartScene(engine, *start, err)) return 1;
    if (auto failed = journal.afterStartScene(engine, o, setup, err)) return *failed;
    if (!startInputScript(engine, o, err)) return 2;
    if (journal.replaying()) {
        // The journal holds what the machine chose for the recording.
        ao.onRenderer = nullptr;
        ao.replayFrame = [&journal] { return journal.nextReplayFrame(); };
        // A picture of the replay's last frame, taken as soon as it is reached.
        if (o.screenshot) ao.frames = static_cast<long long>(journal.replayFrames());
        // The window the recording's screen was, unless one is asked for.
        if (!o.windowGiven)
            if (auto size = journal.recordedScreen()) {
                ao.window.width = size->first;
                ao.window.height = size->second;
            }
    }
    ao.onFrame = [&journal](float seconds) { journal.noteFrame(seconds); };
    const int code = client::App(engine, ao).run(out, err);
    return journal.finish(engine, code, out, err);
}

}  // namespace app
