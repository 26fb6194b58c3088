/*
 * Builds the whole pool up front: one holder on the canvas and, under it, labels that each carry a
 * text and a ScorePopup and are listed with the holder's ScorePopups.
 */
#include "content/level/popup_pool.hpp"

#include <string>

#include "content/hud/hud_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"
#include "game/world/city/score_popup.hpp"
#include "game/world/city/score_popups.hpp"

namespace content {

void addPopupPool(engine::Scene& s, engine::GameObject& canvas) {
    // The holder has no size; it is just the point, 160 above the canvas centre, that the labels
    // are centred on.
    engine::GameObject& holder =
        uiElement(s, canvas, "FloatingPoints", {0.5f, 0.5f}, {0, 160}, {0, 0}).gameObject();
    auto& spawner = holder.addComponent<game::ScorePopups>();
    for (int i = 0; i < kPopupLabels; ++i) {
        engine::GameObject& o = uiElement(s, holder, "FloatingText" + std::to_string(i),
                                          {0.5f, 0.5f}, {0, 0}, {320, 90})
                                    .gameObject();
        auto& text = o.addComponent<engine::Text>();
        text.fontSize = 64;
        text.color = {1.0f, 0.9f, 0.2f, 1};
        text.alignment = engine::TextAlignment::MiddleCenter;
        // The labels lie over the screen, so they must not take touches meant for the controls.
        text.raycastTarget = false;
        auto& floating = o.addComponent<game::ScorePopup>();
        floating.DestroyTime = 1.0f;
        floating.RandomizeIntensity = {120.0f, 60.0f, 0.0f};
        o.setActive(false);
        spawner.floatingText.emplace_back(text);
    }
}

}  // namespace content
