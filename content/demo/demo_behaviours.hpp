#pragma once
// Small behaviours of the engine demo: they exercise delayed calls, timed sequences, prefabs,
// delayed destruction and scene switches, so a headless run shows the engine at work.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/prefab.hpp"

namespace content::demo {

// Waits, then switches to another scene through a delayed call by name.
class SceneTimer : public engine::Behaviour {
  public:
    float delay = 1.0f;
    std::string nextScene;

    void start() override;
    void Next();
    const engine::CallTable& callTable() const override;
};

// Turns its object about the vertical axis.
class Spinner : public engine::Behaviour {
  public:
    float degreesPerSecond = 90.0f;
    void update() override;
    const engine::CallTable& callTable() const override;
};

// Drops a crate every interval in a timed sequence; each crate removes itself after a while.
class CrateDropper : public engine::Behaviour {
  public:
    engine::Prefab crate;
    float interval = 0.5f;
    float crateLifetime = 2.0f;
    int dropped = 0;

    void start() override;
    const engine::CallTable& callTable() const override;

  private:
    engine::Sequence dropLoop();
};

// Counts down in the log with a timed sequence.
class Countdown : public engine::Behaviour {
  public:
    int from = 3;
    void start() override;
    const engine::CallTable& callTable() const override;

  private:
    engine::Sequence count();
};

}  // namespace content::demo
