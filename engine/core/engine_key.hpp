#pragma once
// The key to the engine's internal calls (hook lists, start queue, destroy marks, build holds,
// a behaviour's sequence book-keeping). Only the engine's own classes can make one, so game
// code cannot call a function that asks for it, though the function is public.
#include <memory>

namespace engine {

class Behaviour;
class Engine;
class GameObject;
class Scene;
struct SequenceState;

class EngineKey {
  private:
    EngineKey() = default;

    friend class Behaviour;
    friend class Engine;
    friend class GameObject;
    friend class Scene;
    friend void resumeSequence(const std::shared_ptr<SequenceState>& s);
};

}  // namespace engine
