/*
 * Sets the window's swap interval from the quality preset on the first call and again only when
 * the settings' version changes.
 */
#include "client/quality_apply.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"

namespace client {

void QualityApplier::apply(const engine::Platform* platform) {
    if (!platform) return;
    const engine::QualitySettings& q = platform->quality();
    if (applied_ && q.version() == version_) return;
    // Recorded before the attempt, so a refused interval is not tried again until the version
    // changes.
    applied_ = true;
    version_ = q.version();
    const engine::QualityPreset& preset = q.current();
    // A count of 2 or more also gives 1.
    const int interval = syncAllowed_ && q.vSyncCount() > 0 ? 1 : 0;
    if (SDL_GL_SetSwapInterval(interval) != 0)
        engine::log().debug("the swap interval cannot be set ({})", SDL_GetError());
    engine::log().debug("graphics quality '{}': vsync {}, anti-aliasing {}x, shadows {}",
                        preset.name, interval, preset.antiAliasing, preset.shadows ? "on" : "off");
}

}  // namespace client
