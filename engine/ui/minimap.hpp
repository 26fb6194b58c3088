#pragma once
// The minimap: a map element centred on a followed transform (the creature), showing the
// markers of the world objects that carry an enabled MinimapMarker.
//
// Map space is the minimap element's own units, measured from its rectangle's centre: +x is the
// world's +x, +y the world's +z (north up), `unitsPerMeter` map units per metre. Headings are in
// degrees clockwise from map up. With `rotateWithTarget` the map turns so that the target's
// forward points up: the painter turns the map picture counter-clockwise by mapRotation().
//
// A `groundPicture` is a top view of the world between `groundMin` and `groundMax` (world x
// and z; its first row is the north edge, +z): the painter samples it under the map, turned
// and moved with the target. A `round` map is the disc inside its rectangle.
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

enum class MarkerShape { Dot, Diamond, Triangle };
const EnumNames& enumNames(MarkerShape);

// On a world object. Its enabled flag shows and hides it on every minimap.
class MinimapMarker : public Behaviour {
  public:
    const CallTable& callTable() const override;
    std::shared_ptr<const Sprite> sprite;
    Color color;
    MarkerShape shape = MarkerShape::Dot;
    // Times the map's dot size.
    float size = 1.0f;
    // Out of the map's reach it stays on the map's edge, in its direction (what the player is
    // looking for); otherwise it is not drawn.
    bool keepOnEdge = false;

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
    // Within the minimap's rectangle, or disc when round (always, when it has none).
    bool inside = true;
    // The map position pulled in onto the map's edge when outside; mapPosition otherwise.
    Vec2 edgePosition{0.0f};
};

class Minimap : public Behaviour {
  public:
    const CallTable& callTable() const override;
    float unitsPerMeter = 1.0f;
    bool rotateWithTarget = false;
    // The player's own marker, drawn at the centre.
    std::shared_ptr<const Sprite> playerIcon;
    Color playerColor;
    bool round = false;
    std::shared_ptr<const Sprite> groundPicture;
    Vec2 groundMin{0.0f}, groundMax{0.0f};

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
    // The world point (x and z) under a map position: mapPosition's inverse.
    Vec2 worldPoint(const Vec2& mapPosition) const;
    // Where a map position samples the ground picture (0..1 across, 0 at the north edge);
    // outside 0..1 beyond the picture. Zero without a picture.
    Vec2 groundUv(const Vec2& mapPosition) const;
    // Half the map's size in map units (a round map's radius on both), zero without a
    // RectTransform.
    Vec2 halfSize() const;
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
