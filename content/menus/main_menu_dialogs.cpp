/*
 * Assembles three hidden dialogs and returns the outer cover of each, which is what has to be
 * activated to open it. The path is the same in all three: dialog() makes the cover and the inner
 * card, the widgets go on the card, and navigable() goes on the cover at layer 10. Buttons reach a
 * game component or the menu script by method name. The reward and settings builders also give
 * their component handles to the objects it works with.
 */
#include "content/menus/main_menu_dialogs.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "game/frontend/button_effects.hpp"
#include "game/frontend/check_daily_reward.hpp"
#include "game/frontend/setting_panel.hpp"

namespace content::menus {

namespace {

// Marks the preset in force among the three quality buttons.
class QualityMarks : public engine::Behaviour {
  public:
    // Lowest preset first: the position in this list is compared with the quality level, so
    // another order would light the wrong button.
    std::vector<engine::Handle<engine::Image>> buttons;
    void update() override {
        const auto* platform = engine().service<engine::Platform>();
        if (!platform) return;
        // Read anew on each update, so a change made elsewhere shows too. Level 1 marks the second
        // button; a level outside the list leaves them all in the secondary colour.
        const int level = platform->quality().qualityLevel();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (engine::Image* img = buttons[i].get())
                img->color = static_cast<int>(i) == level ? palette::kGood : palette::kSecondary;
    }
};

// A frame round a day's card with a "NEXT" tag above it: the day the next claim pays.
GameObject& nextClaimMark(engine::Scene& s, GameObject& tile) {
    // Stretched over the card, so the anchors of the bars below refer to the card's own edges.
    GameObject& mark = uiElement(s, tile, "NextClaim", kCentre, {0, 0}, {0, 0}).gameObject();
    mark.getComponent<engine::RectTransform>()->stretch();
    // This is the card's real size only because the card is not stretched. For a card of 180 by
    // 240 the top and bottom bars come out 196 by 8, long enough to close the corners, and the
    // side bars 8 by 240.
    const Vec2 size = tile.getComponent<engine::RectTransform>()->sizeDelta;
    constexpr float kEdge = 8.0f;
    const struct {
        Vec2 anchor, offset, size;
    } edges[] = {{kTop, {0, kEdge}, {size.x + 2 * kEdge, kEdge}},
                 {kBottom, {0, -kEdge}, {size.x + 2 * kEdge, kEdge}},
                 {kLeft, {-kEdge, 0}, {kEdge, size.y}},
                 {kRight, {kEdge, 0}, {kEdge, size.y}}};
    for (const auto& e : edges)
        box(s, mark, "Edge", e.anchor, e.offset, e.size, palette::kPrimary)
            .getComponent<engine::Image>()
            ->raycastTarget = false;
    GameObject& tag = box(s, mark, "Tag", kTop, {0, 48}, {140, 40}, palette::kPrimary);
    tag.getComponent<engine::Image>()->raycastTarget = false;
    text(s, tag, "TagText", "NEXT", 30, kCentre, {0, 0}, {140, 40});
    mark.setActive(false);
    return mark;
}

}  // namespace

GameObject& buildDailyRewardPanel(engine::Scene& s, GameObject& canvas, const MenuSounds& sounds) {
    GameObject* panel = nullptr;
    GameObject& b = dialog(s, canvas, "DailyRewardPanel", "DAILY REWARD", {1500, 700}, &panel);
    // Placed on the cover, not on the card: the cover is the object switched on and off to open
    // and close the dialog.
    auto& reward = panel->addComponent<game::Check_Daily_Reward>();
    text(s, b, "RewardHint", "Come back every day: each day you come back pays more.", 32, kTop,
         {0, -100}, {1400, 50}, palette::kMuted);
    for (int day = 0; day < 7; ++day) {
        // Centres run from -600 for day 1 to 600 for day 7; cards 180 wide at a step of 200 leave
        // gaps of 20 and fit the dialog's 1500.
        const float x = -600.0f + 200.0f * static_cast<float>(day);
        GameObject& tile =
            box(s, b, "Day" + std::to_string(day + 1), kCentre, {x, 20}, {180, 240},
                day == 6 ? Color{0.35f, 0.25f, 0.5f, 1} : Color{0.2f, 0.24f, 0.36f, 1});
        text(s, tile, "DayName", "DAY " + std::to_string(day + 1), 30, kTop, {0, -14}, {180, 40},
             palette::kMuted);
        box(s, tile, "Coin", kCentre, {0, 10}, {60, 60}, palette::kGold)
            .getComponent<engine::Image>()
            ->raycastTarget = false;
        // The ladder is indexed from 0, so it needs an entry for each of the seven days built
        // here.
        text(s, tile, "Amount", std::to_string(game::Check_Daily_Reward::kLadder[day]), 40, kBottom,
             {0, 20}, {180, 50}, palette::kGold);
        GameObject& got = cover(s, tile, "Received", {0.1f, 0.45f, 0.2f, 0.85f});
        got.getComponent<engine::Image>()->raycastTarget = false;
        text(s, got, "ReceivedText", "GOT IT", 34, kCentre, {0, 0}, {180, 60});
        got.setActive(false);
        // Both lists grow by one per day, in day order, so index 0 is day 1 in either of them.
        reward.DayWiseData.receivedIcon.emplace_back(got);
        reward.DayWiseData.nextClaimMark.emplace_back(nextClaimMark(s, tile));
    }
    engine::Text& message =
        text(s, b, "RewardMessage", "Already collected today: come back tomorrow.", 32, kBottom,
             {0, 150}, {1400, 50}, palette::kWarn);
    message.gameObject().setActive(false);
    reward.messaege = message;

    // The two buttons drop into this row each time the panel opens.
    GameObject& row = uiElement(s, b, "ButtonRow", kBottom, {0, 40}, {900, 100}).gameObject();
    engine::Button& claim =
        button(s, row, "ClaimButton", "CLAIM", kBottom, {-200, game::tweenButtons::kStartY},
               {{360, 100}, palette::kGood, 44});
    clicks(calls(claim, reward, "ClaimReward"), sounds);
    // Claiming closes the panel a moment later, so the player sees the day marked.
    engine::Handle<GameObject> dim(panel);
    engine::Button& close =
        button(s, row, "CloseButton", "CLOSE", kBottom, {200, game::tweenButtons::kStartY},
               {{360, 100}, palette::kNeutral, 44});
    clicks(close, sounds);
    // The listener outlives this function, so it keeps a handle by value and checks it at each
    // press instead of holding the local pointer.
    then(close, [dim] {
        if (GameObject* p = dim.get()) p->setActive(false);
    });
    reward.BackButton = close.gameObject();
    reward.claimbtn = claim.gameObject();
    claim.gameObject().addComponent<game::tweenButtons>();
    close.gameObject().addComponent<game::tweenButtons>();
    navigable(s, *panel, 10, &close).first = claim;
    return *panel;
}

GameObject& buildSettingsPanel(engine::Scene& s, GameObject& canvas, const MenuSounds& sounds) {
    GameObject* panel = nullptr;
    GameObject& b = dialog(s, canvas, "SettingsPanel", "SETTINGS", {1100, 720}, &panel);
    auto& settings = panel->addComponent<game::SettingPanel>();
    text(s, b, "SoundHeading", "SOUND", 36, kTop, {0, -130}, {600, 50}, palette::kMuted);
    engine::Button& on =
        button(s, b, "SoundOn", "ON", kTop, {-170, -200}, {{300, 90}, palette::kGood, 40});
    engine::Button& off =
        button(s, b, "SoundOff", "OFF", kTop, {170, -200}, {{300, 90}, palette::kWarn, 40});
    // ON and OFF call the same method, so a press does not say which button it came from; the
    // component gets both objects to tell them apart.
    clicks(calls(on, settings, "Soundfun"), sounds);
    clicks(calls(off, settings, "Soundfun"), sounds);
    settings.soundON = on.gameObject();
    settings.soundOFF = off.gameObject();

    text(s, b, "QualityHeading", "GRAPHICS", 36, kTop, {0, -330}, {600, 50}, palette::kMuted);
    auto& marks = panel->addComponent<QualityMarks>();
    const char* names[] = {"LOW", "MEDIUM", "HIGH"};
    // These strings serve twice, as the end of the object's name ("QualityLow") and as the method
    // called on the settings component, so they must match its callable names. Their order is also
    // the order of the marks.
    const char* methods[] = {"Low", "Medium", "High"};
    for (int i = 0; i < 3; ++i) {
        engine::Button& q = button(s, b, std::string("Quality") + methods[i], names[i], kTop,
                                   {-330.0f + 330.0f * static_cast<float>(i), -400},
                                   {{300, 90}, palette::kSecondary, 38});
        clicks(calls(q, settings, methods[i]), sounds);
        marks.buttons.emplace_back(q.gameObject().getComponent<engine::Image>());
    }
    engine::Button& music =
        button(s, b, "Music", "MUSIC: ON", kBottom, {-200, 40}, {{340, 90}, palette::kNeutral, 38});
    clicks(calls(music, settings, "Musicfun"), sounds);
    // Dereferenced without a check because button() puts a Text below every button it makes; the
    // label is the only one there.
    settings.musicLabel = *music.gameObject().getComponentInChildren<engine::Text>(true);
    engine::Handle<GameObject> dim(panel);
    engine::Button& close = button(s, b, "CloseSettings", "CLOSE", kBottom, {200, 40},
                                   {{340, 90}, palette::kPrimary, 38});
    clicks(close, sounds);
    then(close, [dim] {
        if (GameObject* p = dim.get()) p->setActive(false);
    });
    navigable(s, *panel, 10, &close).first = close;
    return *panel;
}

GameObject& buildExitDialog(engine::Scene& s, GameObject& canvas, game::MainScript_ZR& menu) {
    GameObject* panel = nullptr;
    GameObject& b = dialog(s, canvas, "ExitDialog", "LEAVE THE GAME?", {900, 440}, &panel);
    text(s, b, "ExitText", "Your coins and levels are saved.", 34, kCentre, {0, 30}, {800, 60},
         palette::kMuted);
    // The buttons start outside the card: it reaches 450 to either side of its middle, while they
    // are placed at 700 and are 300 wide, so their inner edges lie at 550. The tweening values
    // below carry the same signs as the sides.
    engine::Button& yes =
        button(s, b, "YesButton", "YES", kBottom, {-700, 40}, {{300, 100}, palette::kWarn, 44});
    engine::Button& no =
        button(s, b, "NoButton", "NO", kBottom, {700, 40}, {{300, 100}, palette::kGood, 44});
    calls(yes, menu, "ButtonYes");
    calls(no, menu, "ButtonNo");
    yes.gameObject().addComponent<game::ButtonTweening>().value = -180;
    no.gameObject().addComponent<game::ButtonTweening>().value = 180;
    // NO is both the first button and the back button, so YES has to be picked deliberately.
    navigable(s, *panel, 10, &no).first = no;
    return *panel;
}

}  // namespace content::menus
