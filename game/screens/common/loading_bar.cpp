#include "game/screens/common/loading_bar.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {

void hide(const engine::Handle<engine::GameObject>& panel) {
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

// Parameters are copies: they live in the coroutine's frame.
engine::Sequence follow(std::shared_ptr<engine::SceneLoad> load, int number, std::string from,
                        engine::Handle<engine::GameObject> panel,
                        engine::Handle<engine::Image> filling) {
    bool drawnFull = false;
    while (!load->isDone()) {
        if (engine::Image* bar = filling.get()) bar->setFillAmount(load->progress());
        if (load->progress() >= 0.9f) {
            if (engine::Image* bar = filling.get()) bar->setFillAmount(1.0f);
            // The switch happens at the end of the frame that allows it, before that frame is
            // drawn: allowed a frame later, the full bar is seen once.
            if (drawnFull) load->allowSceneActivation = true;
            drawnFull = true;
        }
        co_await engine::nextFrame();
    }
    // Still here once the load is done: the switch did not happen.
    if (load->failed()) {
        engine::log().error("loading scene {} failed; staying on '{}'", number, from);
        hide(panel);
    }
}

}  // namespace

bool loadRunning(const std::shared_ptr<engine::SceneLoad>& load) {
    return load && !load->isDone();
}

bool startLoadingBar(engine::Behaviour& owner, int number,
                     const engine::Handle<engine::GameObject>& panel,
                     const engine::Handle<engine::Image>& filling,
                     std::shared_ptr<engine::SceneLoad>& asyn) {
    if (loadRunning(asyn)) {
        engine::log().debug("scene {} is already loading; the press is ignored", number);
        return false;
    }
    engine::Engine& e = owner.engine();
    e.setTimeScale(1.0f);
    if (engine::GameObject* p = panel.get()) p->setActive(true);
    asyn = e.loadSceneAsync(number);
    if (!asyn) {
        engine::log().error("scene {} is not in the build list; staying on '{}'", number,
                            owner.scene().name());
        hide(panel);
        return false;
    }
    asyn->allowSceneActivation = false;
    if (engine::Image* bar = filling.get()) bar->setFillAmount(0.0f);
    owner.startSequence(follow(asyn, number, owner.scene().name(), panel, filling));
    return true;
}

}  // namespace game
