#pragma once
// Moves its object along a list of waypoints at a steady speed in scaled time (frozen at time
// scale 0), turning to face where it goes; no navigation mesh involved. It starts from where
// the object stands towards the first waypoint. At the last waypoint a looping mover heads
// for the first again; one that does not loop turns round and walks the list backwards
// (ping-pong), so a patrol never runs out. Waypoints that are destroyed are skipped.
#include <functional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class PathMover : public Behaviour {
  public:
    struct Settings {
        std::vector<Handle<GameObject>> waypoints;
        float speed = 2.0f;
        bool loop = true;
        // Turn towards the direction of travel (about the vertical only).
        bool faceTravel = true;
        // Degrees per second; 0 faces the new direction at once.
        float angularSpeed = 0.0f;
    };

    PathMover() : PathMover(Settings{}) {}
    explicit PathMover(Settings settings);

    const std::vector<Handle<GameObject>>& waypoints() const { return waypoints_; }
    // Starts over towards the first waypoint.
    void setWaypoints(std::vector<Handle<GameObject>> waypoints);
    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool faceTravel() const { return faceTravel_; }
    void setFaceTravel(bool on) { faceTravel_ = on; }
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond);

    // Stopping holds the object where it is; resuming goes on to the same waypoint.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool isStopped() const { return stopped_; }

    // The waypoint it is heading for.
    int targetIndex() const { return target_; }
    // Told the index of each waypoint as it is reached.
    void setOnWaypointReached(std::function<void(int)> listener) {
        onReached_ = std::move(listener);
    }

    void update() override;
    const CallTable& callTable() const override;

  private:
    void nextTarget();

    std::vector<Handle<GameObject>> waypoints_;
    float speed_;
    bool loop_;
    bool faceTravel_;
    float angularSpeed_;
    bool stopped_ = false;
    int target_ = 0;
    int direction_ = 1;
    std::function<void(int)> onReached_;
};

}  // namespace engine
