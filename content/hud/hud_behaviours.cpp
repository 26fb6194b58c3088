#include "content/hud/hud_behaviours.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"

namespace content {

void PauseByKey::awake() {
    engine::Input* in = engine().service<engine::Input>();
    if (!in) return;
    // A level without a mission panel has enabled no navigator yet to bind Cancel.
    engine::UiNavigator::bindControls(*in);
    if (!in->bindings().button("Pause"))
        in->bindings().bindButton("Pause", engine::PadButton::Start);
}

void PauseByKey::update() {
    engine::Button* b = pause.get();
    if (!b || !b->usable()) return;
    engine::Input& in = engine().require<engine::Input>();
    const bool pressed = in.getButtonDown("Cancel") || in.getButtonDown("Pause");
    // A press that just closed a dialog does not open the pause at once.
    if (!pressed || engine::UiNavigator::actedThisFrame(engine())) return;
    if (dialogOpen()) return;
    b->click();
}

bool PauseByKey::dialogOpen() const {
    for (const auto& o : scene().objects())
        if (o->activeInHierarchy())
            if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->layer >= 10) return true;
    return false;
}

const engine::CallTable& PauseByKey::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<PauseByKey>(
        Behaviour::callTable(), {}, {{"pause", &PauseByKey::pause}});
    return table;
}

void TakeMainCameraPose::onEnable() {
    if (engine::GameObject* main = engine().findWithTag("MainCamera"))
        transform().setPositionAndRotation(main->transform().position(),
                                           main->transform().rotation());
}

}  // namespace content
