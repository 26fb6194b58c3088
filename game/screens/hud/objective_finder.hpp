#pragma once
// Points the way to what the level asks for: picks the nearest live objective (an animal or a
// pedestrian of an eating level that still needs one, a standing mission target of the level's
// groups), shows the minimap markers of the kinds the level asks for, keeps that objective's
// marker on the minimap's edge when it is out of the map's reach, and an arrow at the screen's
// edge toward it while it is out of view (over it while it is on the screen but far). Nothing in
// free mode, and nothing once the level has ended.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/edge_arrow.hpp"
#include "engine/ui/minimap.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class ObjectiveFinder : public engine::Behaviour {
  public:
    // Candidates, set by the scene (their minimap markers are switched by the level).
    std::vector<Handle<GameObject>> animals, pedestrians;
    // The arrow at the screen's edge.
    Handle<engine::EdgeArrow> arrow;
    // Nearer than this an objective on the screen is plain to see and the arrow goes; farther
    // off (small, or behind the buildings) the arrow stands over it, pointing down.
    float seenDistance = 20.0f;
    // Reference pixels between the screen's edge and the arrow.
    float margin = 70.0f;

    enum class Wants { Nothing, Animals, People, AnimalsAndPeople, Targets };
    // What the running level asks for (from the saved mode and the family's level).
    Wants wants() const;

    // The objective the arrow points to in this frame, if any.
    GameObject* nearest() const { return nearest_.get(); }

    void lateUpdate() override;

    const engine::CallTable& callTable() const override;

  private:
    void showMarkers(Wants wants);
    GameObject* pickNearest(const engine::Vec3& from) const;

    bool markersSet_ = false;
    Wants wants_ = Wants::Nothing;
    Handle<GameObject> nearest_;
    Handle<engine::Camera> camera_;
    Handle<engine::MinimapMarker> pinned_;
};

}  // namespace game
