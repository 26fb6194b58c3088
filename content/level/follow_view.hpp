#pragma once
// How the game camera frames the creature. It places the camera (through the follow camera's
// offset and its own height and aim) behind the creature's shoulder, the creature low and left
// of the middle so the street ahead is in view and the score box above stays clear of its head.
// Two views: near over the shoulder and far up high; CAM (or C) switches between them. When
// the creature walks back towards the camera for a moment, the view swings round behind it, so
// a player walking backwards sees where it goes (the stick held keeps the creature's way while
// the view turns: see CreatureInput). Walking forwards or sideways the view keeps its way. Between
// the creature and a building the camera comes in front of the building (buildings still fade
// out between the creature and the camera).
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {
class CameraFollow;
}

namespace content {

class FollowView : public engine::Behaviour {
  public:
    // Lengths in creature sizes (its uniform scale): a level-4 dinosaur stands back further.
    struct View {
        // Behind the creature, and above its feet.
        float distance;
        float height;
        // The aim: this far ahead of the creature, this high, and this far to its right.
        float ahead;
        float aimHeight;
        float side;
    };
    static constexpr View kNear{6.0f, 3.4f, 4.0f, 0.9f, 1.0f};
    static constexpr View kFar{11.0f, 10.0f, 5.0f, 0.3f, 0.8f};

    // Seconds of walking back towards the camera before it swings round (a short step back to
    // ram again keeps the view), and how fast it does.
    float backDelay = 1.0f;
    float swingDegreesPerSecond = 200.0f;
    // Off, the view keeps its way whatever the creature does (a scripted walk read in it).
    bool swingRound = true;

    const engine::CallTable& callTable() const override;

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    // CAM: near to far and back.
    void toggle() { far_ = !far_; }
    bool far() const { return far_; }
    // Degrees about the vertical the camera looks along.
    float yaw() const { return yaw_; }

  private:
    engine::GameObject* creature() const;
    // Where the camera goes for the view, the building in the way considered.
    engine::Vec3 placeFor(const engine::Vec3& at, float size, const View& view) const;
    void place(bool snap);

    bool far_ = false;
    float yaw_ = 0.0f;
    float backFor_ = 0.0f;
    bool swinging_ = false;
    // The ground the creature started on: the camera's height is the view's, not the
    // creature's (a jump or a flight leaves it).
    float groundY_ = 0.0f;
    // The view blended from near (0) to far (1), eased after a switch.
    float blend_ = 0.0f;
    engine::Handle<game::CameraFollow> follow_;
};

}  // namespace content
