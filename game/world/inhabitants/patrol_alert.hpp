#pragma once
// The warning before a patrol's catch. A unit notices the creature within `noticeRadius` (it
// forgets it again beyond `forgetRadius`): its searchlight turns red and, once per noticing,
// its alarm (an AudioSource on the unit) sounds from where it stands. The catch itself stays the
// EnemyAI's trigger volume, which is far smaller than the noticing circle, so a creature is always
// warned before a unit can catch it. The AlertPointer keeps an arrow on the nearest unit that
// noticed the creature: at the screen's edge while it is out of view, over it while it is on the
// screen.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/edge_arrow.hpp"

namespace game {

class WorldEvents;
using engine::GameObject;
using engine::Handle;

class PatrolAlert : public engine::Behaviour {
  public:
    float noticeRadius = 32.0f;
    float forgetRadius = 40.0f;
    // The searchlight's look (a MeshRenderer on it or on its first child), and its two colours.
    Handle<GameObject> searchlight;
    engine::Color calmLight{1.0f, 0.95f, 0.7f, 0.4f};
    engine::Color alarmLight{1.0f, 0.12f, 0.08f, 0.6f};

    bool noticed() const { return noticed_; }
    // Seconds of scaled time since the unit last noticed the creature.
    float noticedFor() const { return noticed_ ? noticedFor_ : 0.0f; }

    void awake() override;
    void update() override;

    const engine::CallTable& callTable() const override;

  private:
    void setNoticed(bool on);

    // Found at awake; services outlive the scenes.
    WorldEvents* events_ = nullptr;

    bool noticed_ = false;
    float noticedFor_ = 0.0f;
};

class AlertPointer : public engine::Behaviour {
  public:
    std::vector<Handle<PatrolAlert>> units;
    Handle<engine::EdgeArrow> arrow;
    // Reference pixels between the screen's edge and the arrow.
    float margin = 70.0f;
    // Over a unit in view: this far above its feet.
    float headHeight = 6.0f;

    // The unit the arrow points to in this frame, if any.
    PatrolAlert* pointed() const { return pointed_.get(); }

    void awake() override;
    void lateUpdate() override;

    const engine::CallTable& callTable() const override;

  private:
    WorldEvents* events_ = nullptr;
    Handle<PatrolAlert> pointed_;
    Handle<engine::Camera> camera_;
};

}  // namespace game
