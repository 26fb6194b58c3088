/*
 * Decides whether today's reward is due, pays it and draws the panel from the saved state. Two
 * preferences drive everything: the stamp of the last claim and the running number of claims,
 * which picks the step of the ladder. awake compares the stamp with today, then the panel draws
 * its icons from the result; ClaimReward checks the date afresh before it pays. The availability
 * flag is static, so it is shared by all instances of the panel.
 */
#include "game/screens/menus/daily_reward_panel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/wallet.hpp"

namespace game {

// Three digits are left for the day, so stamps compare in date order: day 365 of 2029 gives
// 2029365, which is below 2030001 for day 1 of 2030.
int DailyRewardPanel::stampOf(const engine::LocalDate& date) {
    return date.year * 1000 + engine::dayOfYear(date);
}

int DailyRewardPanel::coinsFor(int claimsSoFar) {
    // Wraps after the seventh claim: 7 claims so far give index 0 and 500 coins, 9 give index 2
    // and 1000. A negative saved count is read as the first day.
    const int day = claimsSoFar < 0 ? 0 : claimsSoFar % static_cast<int>(kLadder.size());
    return kLadder[static_cast<std::size_t>(day)];
}

int DailyRewardPanel::todayStamp() const {
    auto* platform = engine().service<engine::Platform>();
    // Without a platform service the system clock supplies the date, so a stamp is available
    // either way.
    const engine::LocalDate today = platform ? platform->today() : engine::SystemClock().today();
    CurrentDayNo = engine::dayOfYear(today);
    return stampOf(today);
}

void DailyRewardPanel::awake() {
    // The scene's colour has to be read before showClaimable first repaints the button. If there
    // is no image the optional stays empty and showClaimable leaves the button alone.
    if (auto* image = claimbtn ? claimbtn->getComponent<engine::Image>() : nullptr)
        claimableColor_ = image->color;
    checkreward();
}

int DailyRewardPanel::lastClaim(engine::PrefsStore& store, int today) {
    const int last = store.getInt(keys::MyDailyReward);
    if (last <= today) return last;
    // A claim after today was made under a clock set wrong (a start in 2100 would otherwise
    // block the reward for good): the day goes back to today, which pays nothing, so a wrong
    // clock costs one day at most.
    engine::log().warn(
        "daily reward: the last claim ({}) is later than today ({}); it counts "
        "as today's",
        last, today);
    store.setInt(keys::MyDailyReward, today);
    return today;
}

void DailyRewardPanel::checkreward() {
    engine::PrefsStore& store = prefs(*this);
    const int today = todayStamp();
    if (store.hasKey(keys::MyDailyReward)) {
        OldDayNo = lastClaim(store, today);
        DailyRewardAvailable = OldDayNo < today;
    } else {
        OldDayNo = today - 1;
        store.setInt(keys::MyDailyReward, OldDayNo);
        DailyRewardAvailable = true;
    }
}

void DailyRewardPanel::start() {
    engine::PrefsStore& store = prefs(*this);
    if (!store.hasKey(keys::dayno)) store.setInt(keys::dayno, 0);
    refreshIcons();
}

// Draws from the availability last worked out by checkreward or a claim; the date is not read
// again here.
void DailyRewardPanel::onEnable() {
    setActive(BackButton, true);
    refreshIcons();
}

void DailyRewardPanel::onDisable() {
    setActive(BackButton, false);
}

void DailyRewardPanel::refreshIcons() {
    RewardDayNo = prefs(*this).getInt(keys::dayno);
    const int week = static_cast<int>(kLadder.size());
    // A finished week stays marked until the next claim starts a new one.
    const int marked = RewardDayNo > 0 && RewardDayNo % week == 0 ? week : RewardDayNo % week;
    // Icons below the mark count are shown: 0 claims show none, 7 show all seven, and 9 show the
    // first two.
    for (std::size_t i = 0; i < DayWiseData.receivedIcon.size(); ++i)
        setActive(DayWiseData.receivedIcon[i], static_cast<int>(i) < marked);
    markNextClaim(RewardDayNo);
    showClaimable(DailyRewardAvailable);
}

void DailyRewardPanel::showClaimable(bool available) {
    auto* image = claimbtn ? claimbtn->getComponent<engine::Image>() : nullptr;
    if (image && claimableColor_) image->color = available ? *claimableColor_ : claimedColor;
}

void DailyRewardPanel::markNextClaim(int claimsSoFar) {
    const int next = claimsSoFar < 0 ? 0 : claimsSoFar % static_cast<int>(kLadder.size());
    for (std::size_t i = 0; i < DayWiseData.nextClaimMark.size(); ++i)
        setActive(DayWiseData.nextClaimMark[i], static_cast<int>(i) == next);
}

void DailyRewardPanel::ClaimReward() {
    engine::PrefsStore& store = prefs(*this);
    // The date of the claim itself: the panel may have stayed open past midnight.
    const int today = todayStamp();
    // lastClaim may also move a future stamp back to today, and then this comparison is false and
    // nothing is paid. The key exists by now because checkreward writes it when it is missing.
    DailyRewardAvailable = lastClaim(store, today) < today;
    if (!DailyRewardAvailable) {
        setLabelActive(messaege, true);
        invoke("messeageFunction", 5.0f);
        return;
    }
    DailyRewardAvailable = false;
    RewardDayNo = store.getInt(keys::dayno);
    const int coins = coinsFor(RewardDayNo);
    // The coins first: a claim marked but not paid would be lost. The menu's balance label
    // follows the wallet.
    wallet(*this).credit(coins);
    store.setInt(keys::MyDailyReward, today);
    // The count is never wrapped when saved; coinsFor and the icon code take the remainder
    // themselves.
    store.setInt(keys::dayno, RewardDayNo + 1);
    const int week = static_cast<int>(kLadder.size());
    const int day = RewardDayNo % week;
    // The first claim of a new week clears the seven marks left from the finished one, before its
    // own icon is shown.
    if (day == 0) setAllActive(DayWiseData.receivedIcon, false);
    // The cast turns a negative remainder into a huge number, so this one test rejects both ends
    // of the range.
    if (static_cast<std::size_t>(day) < DayWiseData.receivedIcon.size())
        setActive(DayWiseData.receivedIcon[static_cast<std::size_t>(day)], true);
    markNextClaim(RewardDayNo + 1);
    showClaimable(false);
    engine::log().debug("daily reward: day {} paid {} coins", day + 1, coins);
}

void DailyRewardPanel::messeageFunction() {
    setLabelActive(messaege, false);
}

const engine::CallTable& DailyRewardPanel::callTable() const {
    using C = DailyRewardPanel;
    static const engine::CallTable table = engine::CallTable::of<C>(
        Behaviour::callTable(),
        {{"ClaimReward", &C::ClaimReward},
         {"messeageFunction", &C::messeageFunction},
         {"clossButton", &C::clossButton},
         {"checkreward", &C::checkreward}},
        {{"messaege", &C::messaege},
         {"OldDayNo", &C::OldDayNo},
         {"receivedIcon", [](const C& c) { return c.DayWiseData.receivedIcon; },
          [](C& c, const std::vector<Handle<GameObject>>& v) { c.DayWiseData.receivedIcon = v; }},
         {"nextClaimMark", [](const C& c) { return c.DayWiseData.nextClaimMark; },
          [](C& c, const std::vector<Handle<GameObject>>& v) { c.DayWiseData.nextClaimMark = v; }},
         {"BackButton", &C::BackButton},
         {"claimbtn", &C::claimbtn},
         {"claimedColor", &C::claimedColor}});
    return table;
}

}  // namespace game
