#pragma once
// Plays a journal back: sets the engine up as the recorded run started (seed, saved keys,
// quality, date, network) and gives it, frame by frame, the recorded input calls and seconds.
#include <cstddef>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/journal/journal.hpp"

namespace engine {

class JournalPlayer {
  public:
    // The journal must outlive the player.
    JournalPlayer(Engine& engine, const Journal& journal);

    // Before the first scene is built (and before the settings are applied from the saved
    // keys): the seed, the saved keys, the date and the network as recorded. The store must
    // start empty, so that no key the recording lacked is left over.
    void restoreStart();
    // After the saved settings were applied: the quality level as recorded.
    void restoreQuality();

    // Gives the next frame's recorded input calls to the engine and returns the seconds to
    // run it for; nothing once every recorded frame has run.
    std::optional<float> next();
    std::size_t framesPlayed() const { return next_; }

  private:
    void apply(const JournalEvent& event);

    Engine& engine_;
    const Journal& journal_;
    std::size_t next_ = 0;
};

}  // namespace engine
