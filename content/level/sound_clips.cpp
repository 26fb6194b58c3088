#include "content/level/sound_clips.hpp"

#include "content/sounds/sound_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/world/city/level_sounds.hpp"

namespace content {

void addSoundCuePlayer(engine::Scene& s) {
    game::Family family = game::Family::Dino;
    int city = 2;
    if (const auto* run = s.engine().service<game::Session>()) {
        if (auto chosen = run->family()) family = *chosen;
        if (run->firstCity()) city = 1;
    }
    // The clips are handed over before the player's awake makes its sources from them.
    engine::GameObject& o = s.createObject("AudioHandler");
    o.setActive(false);
    sounds::giveClips(o.addComponent<game::LevelSounds>(), family, city);
    o.setActive(true);
}

}  // namespace content
