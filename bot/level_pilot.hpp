#pragma once
// Plays a running level as a pad player: picks the nearest wanted thing the map marks, walks
// there along the navigation mesh, keeps clear of patrols, rams and hits signal targets until
// they fall, and tries another way when the creature makes no headway.
#include <optional>
#include <string>
#include <vector>

#include "bot/hands.hpp"
#include "bot/objectives.hpp"
#include "bot/screen_view.hpp"
#include "bot/world_view.hpp"

namespace bot {

class LevelPilot {
  public:
    LevelPilot(engine::Engine& engine, const ScreenView& screen, const WorldView& world,
               Hands& hands)
        : engine_(engine), screen_(screen), world_(world), hands_(hands) {}

    // A new try of a level (the first is 1): everything learnt about the last one is forgotten,
    // and every second try goes for the farthest wanted thing first, to come at the level
    // another way than the try that failed.
    void begin(int attempt);
    // One frame of play, `dt` simulated seconds after the last.
    void play(float dt);
    // Set once the creature has made no headway for too long.
    bool stuck() const { return stuck_; }
    // What it is doing, for the log.
    std::string doing() const;

  private:
    struct Goal {
        Spotted seen;
        float since = 0.0f;
    };

    // Steers for this frame; true when the creature should run.
    bool drive(float dt);
    void chooseGoal(const std::vector<Sighting>& wanted, const engine::Vec3& at);
    engine::Vec3 steerPoint(const engine::Vec3& at, const engine::Vec3& goal);
    std::optional<engine::Vec3> nearestPatrol(const engine::Vec3& at) const;
    engine::Vec3 awayFromPatrols(const engine::Vec3& at, float goalDistance) const;
    // Pushes the stick so the creature walks along `direction` (on the ground plane).
    void walk(const engine::Vec3& direction);
    void watchHeadway(const engine::Vec3& at, float dt);
    void planDetour(const engine::Vec3& at);
    // Holds a pad button down for `frames` frames.
    void tapButton(engine::PadButton button, int frames = 3);

    engine::Engine& engine_;
    const ScreenView& screen_;
    const WorldView& world_;
    Hands& hands_;

    float clock_ = 0.0f;
    bool farthestFirst_ = false;
    std::optional<Goal> goal_;
    // Things given up on for now (unreachable), with the time they may be tried again.
    std::vector<std::pair<engine::Handle<engine::GameObject>, float>> skipped_;
    std::vector<engine::Vec3> path_;
    float replanAt_ = 0.0f;
    engine::Vec3 pathGoal_{0.0f};

    // The camera axes the held stick is read in: those of when it was pushed this way.
    engine::Vec2 heldStick_{0.0f};
    engine::Vec3 heldForward_{0.0f}, heldRight_{0.0f};
    int letGoFrames_ = 0;

    // Ramming: backing off until this time, then forward until the next.
    float backUntil_ = -1.0f, nextBackAt_ = -1.0f, nextStrikeAt_ = -1.0f;
    // The nearest the creature came to the goal, and when.
    float closest_ = 1e9f;
    float closestAt_ = 0.0f;
    bool ramming_ = false;
    float ramSince_ = 0.0f;
    std::vector<std::pair<engine::PadButton, int>> releases_;

    // Headway: where the creature was when it last got anywhere.
    engine::Vec3 anchor_{0.0f};
    float anchorAt_ = 0.0f;
    float lastProgressAt_ = 0.0f;
    float unstickUntil_ = -1.0f;
    engine::Vec3 unstickWay_{0.0f};
    // The way last walked towards the goal.
    engine::Vec3 lastWay_{0.0f};
    int unsticks_ = 0;
    // Ways out tried since the goal was chosen, and the way round it is taking.
    int goalUnsticks_ = 0;
    std::optional<engine::Vec3> detour_;
    float detourUntil_ = 0.0f;
    bool stuck_ = false;
};

}  // namespace bot
