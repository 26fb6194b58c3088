#pragma once
// What the player sees of the world: where the creature stands (the minimap's centre and its
// arrow), the camera's view, and the things the map marks, told apart the way the map's legend
// tells them apart (red arrowheads are patrols, diamonds the signal targets, yellow dots
// animals, blue dots people). Places are those of the marked things in the 3D view.
#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class Minimap;
}  // namespace engine

namespace bot {

enum class Sighting { Animal, Person, Target, Patrol };

struct Spotted {
    Sighting kind = Sighting::Animal;
    engine::Vec3 position{0.0f};
    engine::Handle<engine::GameObject> thing;
};

class WorldView {
  public:
    explicit WorldView(engine::Engine& engine) : engine_(engine) {}

    // Looks again; call once per frame before asking.
    void look();

    // The creature, while the map follows one.
    std::optional<engine::Vec3> creature() const { return creature_; }
    engine::Vec3 creatureForward() const { return creatureForward_; }
    // The main camera's forward and right, level with the ground and of unit length.
    std::optional<engine::Vec3> cameraForward() const { return cameraForward_; }
    std::optional<engine::Vec3> cameraRight() const { return cameraRight_; }
    const std::vector<Spotted>& spotted() const { return spotted_; }

  private:
    engine::Engine& engine_;
    engine::Handle<engine::Minimap> map_;
    engine::Handle<engine::Camera> camera_;
    std::optional<engine::Vec3> creature_, cameraForward_, cameraRight_;
    engine::Vec3 creatureForward_{0.0f, 0.0f, 1.0f};
    std::vector<Spotted> spotted_;
};

// On the ground plane (y dropped), of unit length; none for a vertical or zero vector.
std::optional<engine::Vec3> flat(const engine::Vec3& v);

}  // namespace bot
