#pragma once
// A template object tree: a named builder. Engine::instantiate runs it.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

struct Prefab {
    std::string name;
    std::function<GameObject&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
