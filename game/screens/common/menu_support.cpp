/*
 * Shared helpers for menu screens: click sounds, visibility and text through handles, the city
 * backdrop, camera glides and index folding. The handle helpers look their object up at the moment
 * of the call and do nothing when it is gone, so a screen can pass optional scene references
 * without checking them first.
 */
#include "game/screens/common/menu_support.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

void playClick(engine::Behaviour& owner, const std::shared_ptr<const engine::AudioClip>& clip) {
    // Returning here also keeps a silent control from gaining an audio source it has no use for.
    if (!clip) return;
    auto* source = owner.getComponent<engine::AudioSource>();
    if (!source) source = &owner.gameObject().addComponent<engine::AudioSource>();
    source->playOneShot(clip);
}

void setActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->setActive(active);
}

void setAllActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const auto& o : objects) setActive(o, active);
}

void setText(const Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

void setLabelActive(const Handle<engine::Text>& label, bool active) {
    if (engine::Text* t = label.get()) t->gameObject().setActive(active);
}

void showChosenCity(const Session& run, const Handle<GameObject>& toonCity,
                    const Handle<GameObject>& urbanCity) {
    if (run.firstCity()) {
        setActive(toonCity, true);
        setActive(urbanCity, false);
    }
    if (run.secondCity()) {
        setActive(urbanCity, true);
        setActive(toonCity, false);
    }
}

void glideCamera(const Handle<GameObject>& camera, const std::vector<engine::Vec3>& pos,
                 const std::vector<engine::Vec3>& rot, int index) {
    GameObject* cam = camera.get();
    if (!cam || index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // The two lists are checked separately, so when one is shorter the camera still makes the
    // other half of the move.
    if (i < pos.size()) engine::Tween::moveLocal(*cam, pos[i], 1.0f, engine::Ease::Linear);
    if (i < rot.size()) engine::Tween::rotateLocal(*cam, rot[i], 1.0f, engine::Ease::Linear);
}

int foldIndex(int id, int count) {
    if (count <= 0) return 0;
    // In C++ the remainder takes the sign of id: -1 % 3 is -1 and becomes 2, while 7 % 3 is
    // already 1.
    const int m = id % count;
    return m < 0 ? m + count : m;
}

}  // namespace game
