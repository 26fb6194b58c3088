/*
 * Drives the score pop-ups through the scene that PropScene builds, where four labels stay off
 * until a score is shown. Showing a score writes text into the label at the pool's running index,
 * switches it on and moves the index on, wrapping after the last. Each label goes off on a timer
 * of its own, set to one second in this scene, so the tests mix shows with stepped time and then
 * read text, position and active state.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "game/world/city/level_cues.hpp"
#include "prop_fixture.hpp"

namespace game::test {
namespace {

using engine::Vec3;

class Popups : public PropScene {
  protected:
    engine::GameObject& label(int i) {
        return popups->floatingText[static_cast<std::size_t>(i)]->gameObject();
    }
};

TEST(PopupText, PlusAndAtMostSevenSignificantDigits) {
    // The last case shows the rounding: 1234.5678 has eight digits, so seven significant ones
    // leave three decimals, 1234.568.
    const std::pair<float, const char*> cases[] = {
        {3.5f, "+3.5"}, {0.1f, "+0.1"}, {1.0f, "+1"}, {5.0f, "+5"}, {1234.5678f, "+1234.568"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(ScorePopups::label(score), text);
}

TEST_F(Popups, TheFifthPopupOfAPoolOfFourReusesTheFirstLabel) {
    ASSERT_EQ(scorePopups(engine), popups);
    const float scores[] = {3.5f, 0.1f, 1.0f, 2.0f};
    for (float s : scores) popups->showFloatingText(s);
    EXPECT_EQ(activeLabels(), 4);
    EXPECT_EQ(popups->floatingText[0]->text, "+3.5");
    EXPECT_EQ(popups->floatingText[1]->text, "+0.1");
    EXPECT_EQ(popups->floatingText[2]->text, "+1");
    // Four shows brought the index back to 0, so the fifth overwrites label 0 and leaves the index
    // at 1.
    popups->showFloatingText(5.0f);
    EXPECT_EQ(popups->floatingText[0]->text, "+5");
    EXPECT_EQ(popups->floatingText[1]->text, "+0.1");
    EXPECT_EQ(popups->nextIndex(), 1);
}

TEST_F(Popups, AReusedVisibleLabelOnlyChangesItsTextAndGoesOffOnItsFirstTimer) {
    popups->floatingText[0]->gameObject().getComponent<ScorePopup>()->RandomizeIntensity = {40, 20,
                                                                                            0};
    popups->showFloatingText(1.0f);
    const Vec3 shown = label(0).transform().localPosition();
    seconds(0.5f);
    // The index stands at 1 here, so these go to labels 1, 2, 3 and then 0, which is still
    // visible.
    for (int i = 0; i < 4; ++i) popups->showFloatingText(2.0f);
    EXPECT_EQ(popups->floatingText[0]->text, "+2");
    EXPECT_EQ(label(0).transform().localPosition(), shown) << "not moved again";
    // Now 1.06 s after label 0 came on but 0.56 s after its reuse; a restarted timer would keep it
    // on until 1.5 s.
    seconds(0.56f);
    EXPECT_FALSE(label(0).activeSelf()) << "off one second after it was first switched on";
    EXPECT_TRUE(label(1).activeSelf());
    seconds(0.5f);
    EXPECT_EQ(activeLabels(), 0);
}

TEST_F(Popups, OffsetsStayAroundTheRestingPlaceHoweverOftenALabelIsUsed) {
    const Vec3 rest = label(0).transform().localPosition();
    const Vec3 intensity{30, 10, 0};
    label(0).getComponent<ScorePopup>()->RandomizeIntensity = intensity;
    label(1).getComponent<ScorePopup>()->RandomizeIntensity = Vec3(0.0f);
    const Vec3 still = label(1).transform().localPosition();
    for (int use = 0; use < 60; ++use) {
        for (int i = 0; i < 4; ++i) popups->showFloatingText(1.0f);
        const Vec3 d = label(0).transform().localPosition() - rest;
        ASSERT_LE(std::abs(d.x), intensity.x) << use;
        ASSERT_LE(std::abs(d.y), intensity.y) << use;
        ASSERT_EQ(d.z, 0.0f);
        EXPECT_EQ(label(1).transform().localPosition(), still) << "no intensity, no move";
        // Longer than the one-second timer, so each round switches the labels on afresh and could
        // move them again; offsets that added up would drift past the intensity.
        seconds(1.1f);
    }
}

TEST_F(Popups, AnEmptyPoolOrAMissingLabelSkipsThePopup) {
    engine.destroy(label(1));
    steps(1);
    popups->showFloatingText(1.0f);
    popups->showFloatingText(2.0f);  // label 1 is gone: nothing shows
    popups->showFloatingText(3.0f);
    EXPECT_EQ(activeLabels(), 2);
    EXPECT_EQ(popups->floatingText[2]->text, "+3");
    popups->floatingText.clear();
    popups->showFloatingText(4.0f);
    // The missing label still used up index 1, so three shows reach 3; the empty pool leaves the
    // index alone.
    EXPECT_EQ(popups->nextIndex(), 3);
}

}  // namespace
}  // namespace game::test
