/*
 * Builds the house ad as a dimmed canvas with one card on it, and registers that builder as a
 * scene. The builder creates the texts and buttons and hands them to a HouseAdOverlay component on
 * the canvas, which receives the clicks. The title, body and timer start as empty texts.
 */
#include "content/ads/ad_scenes.hpp"
#include "content/ads/panel_kit.hpp"
#include "content/menus/menu_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/house_ad_overlay.hpp"
#include "game/ads/house_network.hpp"

namespace content::ads {

namespace {

using engine::GameObject;

// Above every dialog of the game-play scenes.
constexpr int kOverlayOrder = 100;

void buildHouseAd(engine::Scene& s) {
    GameObject& canvas = panels::canvas(s, "HouseAdCanvas", kOverlayOrder);
    auto& overlay = canvas.addComponent<game::HouseAdOverlay>();
    // The listeners hold this handle instead of a reference and check it on each press, so a press
    // after the overlay has gone does nothing.
    engine::Handle<game::HouseAdOverlay> h(overlay);

    panels::backdrop(s, canvas, "HouseAdBackdrop", {0.02f, 0.02f, 0.04f, 0.75f});
    engine::Image& card = panels::box(s, canvas, "HouseAdCard", {0.5f, 0.5f}, {0, 0}, {1300, 760},
                                      {0.85f, 0.35f, 0.15f, 1});
    GameObject& c = card.gameObject();
    // The whole card is a button that leads to Click(); the close button is a child of the card
    // with its own action.
    c.addComponent<engine::Button>().onClick.addListener([h] {
        if (auto* o = h.get()) o->Click();
    });
    panels::label(s, c, "HouseAdTag", "ABOUT THIS GAME", 30, {0, 1}, {170, -40}, {320, 50});
    overlay.card = card;
    overlay.title = panels::label(s, c, "HouseAdTitle", "", 120, {0.5f, 1}, {0, -200}, {1200, 160});
    overlay.body = panels::label(s, c, "HouseAdBody", "", 52, {0.5f, 0.5f}, {0, -40}, {1100, 220});
    overlay.timer = panels::label(s, c, "HouseAdTimer", "", 56, {0.5f, 0}, {0, 90}, {1100, 90});
    // panels::button fills this in before it returns because it is given an address, which the
    // dereference below relies on.
    engine::Text* closeLabel = nullptr;
    engine::Button& close = panels::button(
        s, c, "HouseAdClose", "CLOSE", {1, 1}, {-230, -60}, {420, 80}, {0.1f, 0.1f, 0.12f, 0.95f},
        [h] {
            if (auto* o = h.get()) o->Close();
        },
        &closeLabel);
    overlay.closeLabel = *closeLabel;
    // The card takes the keys from the dialog under it: Enter or Escape (pad A or B) close it
    // once it can be closed.
    menus::navigable(s, canvas, kOverlayOrder, &close).first = close;
}

}  // namespace

void registerHouseAdScene(engine::SceneList& list) {
    // The name is the network class's own constant, so the two cannot drift apart.
    list.add(kHouseAdNumber, game::HouseNetwork::kSceneName, buildHouseAd);
}

}  // namespace content::ads
