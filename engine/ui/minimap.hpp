#pragma once
// The minimap: a map element centred on a followed transform (the creature), showing the
// markers of the world objects that carry an enabled MinimapMarker.
//
// Map space is the minimap element's own units, measured from its rectangle's centre: +x is the
// world's +x, +y the world's +z (north up), `unitsPerMeter` map units per metre. Headings are in
// degrees clockwise from map up. With `rotateWithTarget` the map turns so that the target's
// forward points up: the painter turns the map picture counter-clockwise by mapRotation().
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class GameObject;
class Transform;

// On a world object. Its enabled flag shows and hides it on every minimap.
class MinimapMarker : public Behaviour {
  public:
    const CallTable& callTable() const override;
    std::shared_ptr<const Sprite> sprite;
    Color color;

    // The transform it marks: its own object's unless set (and its own again once the set one
    // is gone).
    void setTarget(Transform* target);
    Transform& target() const;

    void onEnable() override;
    void onDisable() override;

  private:
    Handle<GameObject> target_;
};

struct MinimapBlip {
    const MinimapMarker* marker = nullptr;
    Vec2 mapPosition{0.0f};
    float heading = 0.0f;
    // Within the minimap's rectangle (always, when it has none).
    bool inside = true;
};

class Minimap : public Behaviour {
  public:
    const CallTable& callTable() const override;
    float unitsPerMeter = 1.0f;
    bool rotateWithTarget = false;
    // The player's own marker, drawn at the centre.
    std::shared_ptr<const Sprite> playerIcon;
    Color playerColor;

    // Follows this transform from now on; the map keeps its last place once the target is gone.
    void setTarget(Transform* target);
    Transform* target() const;

    // Takes the target's place and heading; runs after every frame's movement.
    void lateUpdate() override { refresh(); }
    void refresh();

    // The followed point, world x and z.
    Vec2 center() const { return center_; }
    float targetHeading() const { return heading_; }
    float mapRotation() const { return rotateWithTarget ? heading_ : 0.0f; }
    float playerHeading() const { return rotateWithTarget ? 0.0f : heading_; }

    Vec2 mapPosition(const Vec3& world) const;
    // Every live marker, in creation order.
    std::vector<MinimapBlip> blips() const;
    // Where a map position lands on the screen (needs a RectTransform on the minimap).
    Vec2 screenPosition(const Vec2& mapPosition) const;

  private:
    Handle<GameObject> target_;
    Vec2 center_{0.0f};
    float heading_ = 0.0f;
};

}  // namespace engine
