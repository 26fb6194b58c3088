/*
 * Counts down once after each enable, then asks the ad mediation for an interstitial.
 */
#include "game/support/interstitial_break.hpp"

#include "engine/core/engine.hpp"

namespace game {

void InterstitialBreak::onEnable() {
    waiting_ = true;
    left_ = delay;
}

void InterstitialBreak::update() {
    if (!waiting_) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    left_ -= engine().unscaledDeltaTime();
    if (left_ > 0.0f) return;
    // Cleared before the request, so the wait ends even without a mediation instance.
    waiting_ = false;
    if (AdMediation* m = AdMediation::instance.get()) m->requestInterstitial(reason);
}

const engine::CallTable& InterstitialBreak::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<InterstitialBreak>(
        Behaviour::callTable(), {},
        {{"reason", &InterstitialBreak::reason}, {"delay", &InterstitialBreak::delay, {0, 3600}}});
    return table;
}

}  // namespace game
