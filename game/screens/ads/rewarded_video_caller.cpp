/*
 * Asks for a rewarded video and adds one step to the amount on the label when the reward callback
 * runs. showvideo reports how the request went through say, while increasetext is reached from the
 * callback or by name through the call table.
 */
#include "game/screens/ads/rewarded_video_caller.hpp"

#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"

namespace game {

void RewardedVideoCaller::showvideo() {
    AdMediation* m = adMediation(engine());
    if (!m) {
        say("Videos are not available.");
        return;
    }
    // The callback can run after this component is gone. The handle then gives null and the label
    // step is skipped.
    engine::Handle<RewardedVideoCaller> self(*this);
    const bool shown = m->requestRewardedVideo([self] {
        if (RewardedVideoCaller* c = self.get()) c->increasetext();
    });
    say(shown ? "" : "No video is ready yet. Try again in a moment.");
}

void RewardedVideoCaller::increasetext() {
    // Counted from 0 by this component and not read from the saved balance: two rewards show 1000.
    rewardamount += kRewardStep;
    if (engine::Text* t = Rewardtext.get()) t->text = std::to_string(rewardamount);
}

void RewardedVideoCaller::say(const std::string& text) {
    if (engine::Text* t = statusText.get()) t->text = text;
}

const engine::CallTable& RewardedVideoCaller::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<RewardedVideoCaller>(
        Behaviour::callTable(),
        {{"showvideo", &RewardedVideoCaller::showvideo},
         {"increasetext", &RewardedVideoCaller::increasetext}},
        {{"Rewardtext", &RewardedVideoCaller::Rewardtext},
         {"statusText", &RewardedVideoCaller::statusText}});
    return table;
}

}  // namespace game
