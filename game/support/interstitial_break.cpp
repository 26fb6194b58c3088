/*
 * Counts down from each enable and makes one interstitial request, whether or not that request
 * shows an ad.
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
    left_ -= engine().unscaledDeltaTime();
    if (left_ > 0.0f) return;
    waiting_ = false;
    if (AdMediation* m = AdMediation::instance.get()) m->requestInterstitial(reason);
}

}  // namespace game
