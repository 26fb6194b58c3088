#pragma once
// Small pieces every menu screen uses: the click sound, showing and hiding scene objects through
// their handles, the coin label and the camera glide of the showrooms and level views.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/session.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

// Plays `clip` once over other sounds on the owner's own audio source (added on first use).
void playClick(engine::Behaviour& owner, const std::shared_ptr<const engine::AudioClip>& clip);

// A missing object is left alone.
void setActive(const Handle<GameObject>& object, bool active);
void setAllActive(const std::vector<Handle<GameObject>>& objects, bool active);
void setText(const Handle<engine::Text>& label, const std::string& text);
// The label's own object (shown and hidden as the message or price tag).
void setLabelActive(const Handle<engine::Text>& label, bool active);

// Shows the city chosen in the saved settings behind a showroom and hides the other; both stay
// as they are while neither is chosen.
void showChosenCity(const Session& run, const Handle<GameObject>& toonCity,
                    const Handle<GameObject>& urbanCity);

// Glides `camera` to a local position and local angles (degrees) over one second, linearly;
// both tweens start in the same frame. An index outside the viewpoints leaves it where it is.
void glideCamera(const Handle<GameObject>& camera, const std::vector<engine::Vec3>& pos,
                 const std::vector<engine::Vec3>& rot, int index);

// Folds any id into 0..count-1 (count > 0): the screens never index past their lists.
int foldIndex(int id, int count);

}  // namespace game
