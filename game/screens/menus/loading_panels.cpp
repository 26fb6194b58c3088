/*
 * Drives three kinds of panel by different clocks: a sequence types text and a shared loading bar
 * tracks a scene load, a per-frame update fills a bar, and a delayed call hides a panel. The two
 * self-hiding panels restart each time they are enabled.
 */
#include "game/screens/menus/loading_panels.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/common/loading_bar.hpp"

namespace game {

void LoadingScreen::start() {
    engine().setTimeScale(1.0f);
}

void LoadingScreen::load_screen(int sceneIndex) {
    startLoadingBar(*this, sceneIndex, load, filling, asyn);
}

bool LoadingScreen::loading() const {
    return loadRunning(asyn);
}

void LoadingScreen::startChating() {
    startSequence(Chating());
}

engine::Sequence LoadingScreen::Chating() {
    // Characters are added to whatever the label already shows. The handle is looked up for each
    // one, so a missing label is skipped while the timing goes on.
    for (char c : sentences) {
        if (engine::Text* t = dailog.get()) t->text += c;
        co_await engine::seconds(TypingSpeed);
    }
}

const engine::CallTable& LoadingScreen::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LoadingScreen>(
        Behaviour::callTable(), {{"Chating", &LoadingScreen::startChating}});
    return table;
}

void PanelDelay::onEnable() {
    check = false;
    if (engine::Image* bar = Bar.get()) bar->setFillAmount(0.0f);
}

void PanelDelay::update() {
    engine::Image* bar = Bar.get();
    if (!bar) return;
    if (!check && bar->fillAmount() < 1.0f) {
        // With a TimeDelay of 2 the rate is 0.5 per second, so a 0.1 second frame adds 0.05. Zero
        // or less avoids the division and fills the bar almost at once.
        const float rate = TimeDelay > 0.0f ? 1.0f / TimeDelay : 1.0e9f;
        bar->setFillAmount(bar->fillAmount() + rate * engine().deltaTime());
    }
    if (bar->fillAmount() >= 1.0f && !check) {
        // Set before the event so it fires once per showing; handlers run with the panel already
        // inactive.
        check = true;
        gameObject().setActive(false);
        onHidden.invoke();
    }
}

const engine::CallTable& PanelDelay::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<PanelDelay>(Behaviour::callTable(), {},
                                          {{"Bar", &PanelDelay::Bar},
                                           {"TimeDelay", &PanelDelay::TimeDelay, {0, 3600}},
                                           {"onHidden", &PanelDelay::onHidden}});
    return table;
}

void AdLoadingPanel::onEnable() {
    invoke("off", 8.0f);
}

void AdLoadingPanel::off() {
    gameObject().setActive(false);
    // Drops the pending timer when off() is called early, so it cannot hide a panel shown again
    // since.
    cancelInvoke("off");
}

const engine::CallTable& AdLoadingPanel::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<AdLoadingPanel>(
        Behaviour::callTable(), {{"off", &AdLoadingPanel::off}});
    return table;
}

}  // namespace game
