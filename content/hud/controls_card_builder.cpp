/*
 * Builds the controls card as a dark panel over the whole dialog canvas with a box in its middle,
 * and in the box a table with one line per control. The ControlsCard component opens and closes
 * the panel; this code wires a press on the panel to Close and a button in the pause dialog to
 * Open. Both listeners hold a handle to the component, not a reference. The dialog nodes must be
 * loaded first, since the card hangs on their canvas.
 */
#include "content/hud/controls_card_builder.hpp"

#include "content/hud/hud_builder.hpp"
#include "content/hud/key_caps.hpp"
#include "content/menus/menu_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/widgets.hpp"
#include "game/missions/controls_card.hpp"

namespace content {

namespace {

using engine::GameObject;
using menus::text;

constexpr engine::Color kCardBack{0.12f, 0.14f, 0.18f, 1.0f}, kHeading{0.96f, 0.75f, 0.3f, 1};

constexpr float kBoxWidth = 1400, kBoxHeight = 860;
// Offsets from the box's top left, where down is negative. Eight rows of 66 starting at -200 end
// at -728, which leaves room for the hint at the bottom of the 860 high box.
constexpr float kRowHeight = 66, kFirstRow = -200;
// Left edges of the columns inside the box: what, keys, pad, touch.
constexpr float kWhatX = 90, kKeysX = 430, kPadX = 720, kTouchX = 1010, kCellWidth = 280;

// `input` and `vertical` are names of inputs that the key caps look up, while `touch` is shown as
// plain text. `vertical` is empty for a control with a single input.
struct ControlRow {
    const char* what;
    const char* input;
    const char* vertical;
    const char* touch;
};
// `input` also goes into the object names (Jump gives "ControlsJumpKeys"), so it must differ from
// row to row.
constexpr ControlRow kRows[] = {
    {"MOVE", "Horizontal", "Vertical", "stick, lower left"},
    {"RUN", "Sprint", "", "RUN"},
    {"JUMP", "Jump", "", "JUMP"},
    {"FIRE", "Fire", "", "FIRE"},
    {"FLY UP", "Up", "", "UP"},
    {"HIT", "Attack", "", "HIT"},
    {"CAMERA", "Camera", "", "CAM"},
    {"PAUSE", "Cancel", "", "II"},
};

// A cap centred in one cell of the table.
void capCell(engine::Scene& s, GameObject& box, const std::string& name, const ControlRow& row,
             const char* device, float x, float y) {
    // The cell gives the cap something to centre in, whatever the cap's own width.
    GameObject& cell =
        uiElement(s, box, name, menus::kTopLeft, {x, y}, {kCellWidth, kRowHeight}).gameObject();
    addKeyCap(
        s, cell,
        KeyCapLook(row.input, row.vertical).at(menus::kCentre, {0, 0}).sized(48).showing(device));
}

void table(engine::Scene& s, GameObject& box) {
    // One row above the first: -200 + 66 = -134.
    const float headY = kFirstRow + kRowHeight;
    const auto head = [&](const char* name, const char* label, float x) {
        text(s, box, name, label, 36, menus::kTopLeft, {x, headY}, {kCellWidth, kRowHeight},
             kHeading);
    };
    head("KeysHeading", "KEYS", kKeysX);
    head("PadHeading", "PAD", kPadX);
    head("TouchHeading", "TOUCH", kTouchX);
    float y = kFirstRow;
    for (const ControlRow& row : kRows) {
        const std::string stem = std::string("Controls") + row.input;
        text(s, box, stem + "What", row.what, 38, menus::kTopLeft, {kWhatX, y}, {320, kRowHeight},
             menus::palette::kText, engine::TextAlignment::MiddleLeft);
        capCell(s, box, stem + "Keys", row, "keys", kKeysX, y);
        capCell(s, box, stem + "Pad", row, "pad", kPadX, y);
        text(s, box, stem + "Touch", row.touch, 32, menus::kTopLeft, {kTouchX, y},
             {kCellWidth + 60, kRowHeight});
        y -= kRowHeight;
    }
}

}  // namespace

game::ControlsCard& buildControlsCard(engine::Scene& s, const engine::LoadedNodes& dialogs) {
    GameObject& canvas = dialogs.at("DialogCanvas");
    // The component gets an object of its own beside the panel, so it does not go inactive when
    // the panel is switched off.
    GameObject& holder = s.createObject("ControlsCard", &canvas);
    auto& card = holder.addComponent<game::ControlsCard>();

    // The panel covers the screen: a click or tap anywhere on it closes it.
    GameObject& panel = menus::cover(s, canvas, "ControlsCardPanel", {0, 0, 0, 0.8f});
    auto& closeButton = panel.addComponent<engine::Button>();
    engine::Handle<game::ControlsCard> handle(card);
    // Reacts to the press itself, without waiting for the release. The handle yields null once the
    // card is gone, and the press then does nothing.
    closeButton.onPointerDown.addListener([handle] {
        if (auto* c = handle.get()) c->Close();
    });
    // Over the mission panel and the dialogs, it takes their keys while it shows.
    panel.addComponent<engine::UiNavigator>().layer = 20;
    GameObject& box = menus::box(s, panel, "ControlsCardBox", menus::kCentre, {0, 0},
                                 {kBoxWidth, kBoxHeight}, kCardBack);
    text(s, box, "ControlsCardTitle", "CONTROLS", 64, menus::kTop, {0, -30}, {1200, 90});
    table(s, box);
    text(s, box, "ControlsCardHint", "Press any key or button, or tap, to continue.", 34,
         menus::kBottom, {0, 30}, {1300, 60}, kHeading);
    card.card = panel;

    // The pause dialog opens it again.
    if (GameObject* pauseBox = dialogs.find("DialogCanvas/PausePanel/PausePanelBox")) {
        menus::ButtonStyle style;
        style.size = {340, 90};
        engine::Button& again = menus::button(s, *pauseBox, "PauseControlsButton", "CONTROLS",
                                              menus::kBottom, {0, 210}, style);
        again.onClick.addListener([handle] {
            if (auto* c = handle.get()) c->Open();
        });
    }
    return card;
}

}  // namespace content
