/*
 * Converts between world and map space and lists the markers to draw. Markers enter the UiRegistry
 * when enabled and leave it when disabled; blips walks that list and places each one relative to
 * the followed target. refresh stores the target's place and heading in center_ and heading_, and
 * the conversions read those stored values instead of the target, so they are as current as the
 * last refresh. Targets are held as handles to their objects and looked up again on each use.
 */
#include "engine/ui/minimap.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Degrees clockwise from +z, seen from above; `fallback` when looking straight up or down.
float headingOf(const Transform& t, float fallback) {
    const Vec3 f = t.forward();
    // Without a horizontal part atan2 would give an arbitrary heading.
    if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) return fallback;
    // x goes first so that angles run clockwise from +z: facing +x gives 90, and facing -x gives
    // -90, which becomes 270.
    float h = std::atan2(f.x, f.z) * kDegrees;
    if (h < 0.0f) h += 360.0f;
    return h;
}

Vec2 rotateCcw(const Vec2& v, float degrees) {
    const float a = degrees / kDegrees;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

const EnumNames& enumNames(MarkerShape) {
    static const EnumNames names{{"Dot", static_cast<int>(MarkerShape::Dot)},
                                 {"Diamond", static_cast<int>(MarkerShape::Diamond)},
                                 {"Triangle", static_cast<int>(MarkerShape::Triangle)}};
    return names;
}

void MinimapMarker::setTarget(Transform* target) {
    target_ = target ? Handle<GameObject>(target->gameObject()) : Handle<GameObject>();
}

Transform& MinimapMarker::target() const {
    // An empty handle, never set or with its object gone, falls back to the marker's own
    // transform, so there is always one to return.
    if (GameObject* o = target_.get()) return o->transform();
    return transform();
}

void MinimapMarker::onEnable() {
    if (UiRegistry* ui = engine().service<UiRegistry>())
        ui->addMarker(*this);
    else
        log().error("minimap marker '{}' finds no UiRegistry; add it at start-up", name());
}

void MinimapMarker::onDisable() {
    if (UiRegistry* ui = engine().service<UiRegistry>()) ui->removeMarker(*this);
}

void Minimap::setTarget(Transform* target) {
    target_ = target ? Handle<GameObject>(target->gameObject()) : Handle<GameObject>();
    // Refreshes at once, so the map is right before the next lateUpdate.
    refresh();
}

Transform* Minimap::target() const {
    GameObject* o = target_.get();
    return o ? &o->transform() : nullptr;
}

void Minimap::refresh() {
    const Transform* t = target();
    // Returning here leaves the last centre and heading in place.
    if (!t) return;
    const Vec3 p = t->position();
    center_ = {p.x, p.z};
    // The previous heading is the fallback, so the map does not jump while the target looks
    // straight up or down.
    heading_ = headingOf(*t, heading_);
}

Vec2 Minimap::mapPosition(const Vec3& world) const {
    const Vec2 offset = (Vec2{world.x, world.z} - center_) * unitsPerMeter;
    // With heading 90 and 2 units per metre, a point 10 m east of the centre has offset (20, 0)
    // and turns to (0, 20): straight ahead is up.
    return rotateWithTarget ? rotateCcw(offset, heading_) : offset;
}

Vec2 Minimap::worldPoint(const Vec2& mapPosition) const {
    // Undoes mapPosition in reverse order: first the turn, then the scale.
    const Vec2 turned = rotateWithTarget ? rotateCcw(mapPosition, -heading_) : mapPosition;
    const float scale = unitsPerMeter > 0.0f ? unitsPerMeter : 1.0f;
    return center_ + turned / scale;
}

Vec2 Minimap::groundUv(const Vec2& mapPosition) const {
    const Vec2 span = groundMax - groundMin;
    // An empty or reversed area counts as no picture, which also keeps the divisions below from
    // dividing by zero.
    if (!groundPicture || span.x <= 0.0f || span.y <= 0.0f) return Vec2{0.0f};
    const Vec2 w = worldPoint(mapPosition);
    // v is measured down from groundMax.y because the picture's first row is the north edge.
    return {(w.x - groundMin.x) / span.x, (groundMax.y - w.y) / span.y};
}

Vec2 Minimap::halfSize() const {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt) return Vec2{0.0f};
    const Vec2 half = rt->size() * 0.5f;
    // A round map takes the shorter half as its radius, so the disc fits inside the rectangle.
    return round ? Vec2{std::min(half.x, half.y)} : half;
}

std::vector<MinimapBlip> Minimap::blips() const {
    std::vector<MinimapBlip> out;
    // Kept apart from halfSize, whose zero could also come from an element of no size; without a
    // rectangle each marker counts as inside.
    const bool bounded = getComponent<RectTransform>() != nullptr;
    const Vec2 half = halfSize();
    const UiRegistry* ui = engine().service<UiRegistry>();
    if (!ui) return out;
    for (const MinimapMarker* m : ui->markers()) {
        const Transform& t = m->target();
        MinimapBlip b;
        b.marker = m;
        b.mapPosition = mapPosition(t.position());
        // Adding 360 keeps the value positive before fmod: a marker heading 10 on a map turned by
        // 350 gives 20.
        b.heading = std::fmod(headingOf(t, 0.0f) - mapRotation() + 360.0f, 360.0f);
        const Vec2 p = b.mapPosition;
        b.edgePosition = p;
        if (!bounded) {
            b.inside = true;
        } else if (round) {
            const float length = glm::length(p);
            b.inside = length <= half.x;
            // Shortens the offset to the radius and keeps its direction.
            if (!b.inside) b.edgePosition = p * (half.x / length);
        } else {
            b.inside = std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
            if (!b.inside) {
                // Along the line from the centre: the side it crosses first.
                const float reach = std::min(p.x != 0.0f ? half.x / std::abs(p.x) : 1e9f,
                                             p.y != 0.0f ? half.y / std::abs(p.y) : 1e9f);
                // With half (100, 50) and p (200, 25) the ratios are 0.5 and 2; the smaller gives
                // (100, 12.5), on the right edge. The 1e9 stands in for an axis the line never
                // crosses.
                b.edgePosition = p * reach;
            }
        }
        out.push_back(b);
    }
    return out;
}

Vec2 Minimap::screenPosition(const Vec2& mapPosition) const {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt) return mapPosition;
    const UiFrame f = rt->frame();
    const Vec2 c = f.screenRect().center();
    // Map y points up and screen y down, hence the minus.
    return {c.x + mapPosition.x * f.scale.x, c.y - mapPosition.y * f.scale.y};
}

const CallTable& Minimap::callTable() const {
    static const CallTable table = CallTable::of<Minimap>(
        Behaviour::callTable(), {},
        {{"unitsPerMeter", &Minimap::unitsPerMeter, {0.001, 100000}},
         {"rotateWithTarget", &Minimap::rotateWithTarget},
         {"playerIcon", &Minimap::playerIcon},
         {"playerColor", &Minimap::playerColor},
         {"round", &Minimap::round},
         {"target",
          [](const Minimap& m) {
              return Handle<GameObject>(m.target() ? &m.target()->gameObject() : nullptr);
          },
          [](Minimap& m, const Handle<GameObject>& h) {
              // Goes through setTarget, so a target set by name also refreshes the map.
              m.setTarget(h ? &h->transform() : nullptr);
          }}});
    return table;
}

// Reading the target by name gives the marker's own object when none is set, since target() falls
// back to it.
const CallTable& MinimapMarker::callTable() const {
    static const CallTable table = CallTable::of<MinimapMarker>(
        Behaviour::callTable(), {},
        {{"sprite", &MinimapMarker::sprite},
         {"color", &MinimapMarker::color},
         {"shape", &MinimapMarker::shape},
         {"size", &MinimapMarker::size},
         {"keepOnEdge", &MinimapMarker::keepOnEdge},
         {"target",
          [](const MinimapMarker& m) { return Handle<GameObject>(m.target().gameObject()); },
          [](MinimapMarker& m, const Handle<GameObject>& h) {
              m.setTarget(h ? &h->transform() : nullptr);
          }}});
    return table;
}

}  // namespace engine
