/*
 * Flattens the laid-out canvases into one list that the name searches walk, so the order built in
 * look decides which of several equal names is found. The list holds plain pointers to objects and
 * is only as fresh as the last look. Whether a press would arrive is asked of UiInput at the time
 * of the call, not of the list.
 */
#include "bot/screen_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"

namespace bot {

bool isUnder(const engine::GameObject& object, std::string_view name) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().name() == name) return true;
    return false;
}

void ScreenView::look() {
    nodes_.clear();
    auto* registry = engine_.service<engine::UiRegistry>();
    if (!registry) return;
    // A copy, so reversing it leaves the registry's own order alone.
    std::vector<engine::Canvas*> canvases = registry->canvases();
    // Top-most first: what covers the rest is what the eye meets first.
    std::reverse(canvases.begin(), canvases.end());
    for (engine::Canvas* canvas : canvases) {
        engine::layoutCanvas(*canvas, scratch_);
        nodes_.insert(nodes_.end(), scratch_.begin(), scratch_.end());
    }
}

Seen ScreenView::find(std::string_view name, std::string_view under) const {
    for (const engine::UiNode& n : nodes_) {
        if (!n.object || n.object->name() != name) continue;
        if (!under.empty() && !isUnder(*n.object, under)) continue;
        return {n.object, n.rect};
    }
    return {};
}

// Searches depth first and skips inactive branches. An enabled Text on the object itself ends its
// search even when empty; the caller one level up then goes on to the next child.
std::string ScreenView::wordsOn(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return {};
    if (auto* text = object.getComponent<engine::Text>(); text && text->isActiveAndEnabled())
        return text->plainText();
    for (const engine::Transform* c : object.transform().children()) {
        std::string words = wordsOn(c->gameObject());
        if (!words.empty()) return words;
    }
    return {};
}

std::string ScreenView::label(std::string_view name, std::string_view under) const {
    Seen s = find(name, under);
    return s ? wordsOn(*s.object) : std::string();
}

bool ScreenView::pressable(const Seen& seen) const {
    if (!seen) return false;
    auto* button = seen.object->getComponent<engine::Button>();
    if (!button || !button->usable()) return false;
    auto* ui = engine_.service<engine::UiInput>();
    if (!ui) return false;
    // The receiver has to be this very object, so anything else taking the press at the centre
    // rules the button out. Other points are not tested: a button covered only at its edge still
    // passes.
    engine::GameObject* receiver = ui->receiverAt(seen.rect.center());
    return receiver == seen.object;
}

}  // namespace bot
