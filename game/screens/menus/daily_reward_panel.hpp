#pragma once
// The daily reward panel: once per calendar day a coin reward from a ladder of seven days.
//
// The day of the last claim is kept as year * 1000 + day of the year, and a reward is paid only
// when today is later: a clock set back pays nothing, a visit a year later pays. A saved day
// after today (the clock was wrong when it was saved) is put back to today. Values saved
// as a bare day of the year (1 to 366) read as older than any date, so they need no migration.
// The ladder repeats after the seventh day.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/text.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

struct DailyRewardData {
    std::vector<Handle<GameObject>> receivedIcon;
    // One per day as well: shown on the day the next claim pays, hidden on the others.
    std::vector<Handle<GameObject>> nextClaimMark;
};

class DailyRewardPanel : public engine::Behaviour {
  public:
    static constexpr std::array<int, 7> kLadder{500, 700, 1000, 1200, 1500, 1700, 2000};

    Handle<engine::Text> messaege;
    int OldDayNo = 0;
    static inline int RewardDayNo = 0;
    static inline bool DailyRewardAvailable = true;
    // Today's day of the year at the last check.
    static inline int CurrentDayNo = 0;
    static inline engine::StaticReset staticReset{RewardDayNo, DailyRewardAvailable, CurrentDayNo};
    DailyRewardData DayWiseData;
    Handle<GameObject> BackButton;
    Handle<GameObject> claimbtn;
    // The claim button's colour once today's reward is taken: it still answers (with the
    // message), but no longer looks like money waiting.
    engine::Color claimedColor{0.33f, 0.36f, 0.42f, 1.0f};

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void ClaimReward();
    void messeageFunction();
    void clossButton() {}
    void checkreward();

    // The saved form of a date.
    static int stampOf(const engine::LocalDate& date);
    // The coins the claim numbered `claimsSoFar` (from 0) pays.
    static int coinsFor(int claimsSoFar);

    const engine::CallTable& callTable() const override;

  private:
    int todayStamp() const;
    // The saved day of the last claim, put back to `today` when it lies after it.
    static int lastClaim(engine::PrefsStore& store, int today);
    void refreshIcons();
    void markNextClaim(int claimsSoFar);
    void showClaimable(bool available);

    // The claim button's colour from its scene, taken when the panel wakes.
    std::optional<engine::Color> claimableColor_;
};

}  // namespace game
