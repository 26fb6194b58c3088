/*
 * Holds three independent helpers for waiting: one starts a scene load with a bar and can type out
 * a text, one fills a bar over a set time and then hides its object, and one hides its object
 * after eight seconds. The two that hide start afresh each time they are enabled.
 */
#include "game/frontend/load_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/frontend/loading_bar.hpp"

namespace game {

void Load_Scene::start() {
    // The time scale belongs to the engine, so a pause set earlier could otherwise carry over.
    engine().setTimeScale(1.0f);
}

void Load_Scene::load_screen(int sceneIndex) {
    startLoadingBar(*this, sceneIndex, load, filling, asyn);
}

bool Load_Scene::loading() const {
    return loadRunning(asyn);
}

void Load_Scene::startChating() {
    startSequence(Chating());
}

engine::Sequence Load_Scene::Chating() {
    for (char c : sentences) {
        // The label is looked up for each letter, so the text may vanish midway. Letters are added
        // to what the label already holds.
        if (engine::Text* t = dailog.get()) t->text += c;
        co_await engine::seconds(TypingSpeed);
    }
}

const engine::CallTable& Load_Scene::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Load_Scene>(
        Behaviour::callTable(), {{"Chating", &Load_Scene::startChating}});
    return table;
}

void panelDelay::onEnable() {
    check = false;
    if (engine::Image* bar = Bar.get()) bar->setFillAmount(0.0f);
}

void panelDelay::update() {
    engine::Image* bar = Bar.get();
    if (!bar) return;
    if (!check && bar->fillAmount() < 1.0f) {
        // A TimeDelay of 4 gives 0.25 per second, full after four seconds. Zero or less avoids the
        // division and fills the bar almost at once.
        const float rate = TimeDelay > 0.0f ? 1.0f / TimeDelay : 1.0e9f;
        bar->setFillAmount(bar->fillAmount() + rate * engine().deltaTime());
    }
    if (bar->fillAmount() >= 1.0f && !check) {
        // Set before the listeners run, so onHidden fires once per enabling.
        check = true;
        gameObject().setActive(false);
        onHidden.invoke();
    }
}

const engine::CallTable& panelDelay::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<panelDelay>(Behaviour::callTable(), {},
                                          {{"Bar", &panelDelay::Bar},
                                           {"TimeDelay", &panelDelay::TimeDelay, {0, 3600}},
                                           {"onHidden", &panelDelay::onHidden}});
    return table;
}

void LoadingAdscript::onEnable() {
    invoke("off", 8.0f);
}

void LoadingAdscript::off() {
    gameObject().setActive(false);
    // When off is called early, this drops the pending call, which could otherwise hide the object
    // too soon after it is enabled again.
    cancelInvoke("off");
}

const engine::CallTable& LoadingAdscript::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LoadingAdscript>(
        Behaviour::callTable(), {{"off", &LoadingAdscript::off}});
    return table;
}

}  // namespace game
