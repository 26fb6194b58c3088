/*
 * Turns the live canvases into a flat list of paint items that hold copied values and shared
 * pictures. build() walks the canvases in registry order, lays each one out and passes its nodes
 * to addElement, which appends an item for each part that shows. A stick's knob offset travels
 * from parent to child through a per-canvas table, so a parent's node has to come before its
 * children's.
 */
#include "engine/ui/ui_snapshot.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace engine {

// Being unusable wins over being pressed. White at full alpha becomes 0.75 grey at alpha 0.6 when
// unusable, and 0.65 grey at unchanged alpha while held.
Color buttonTint(const Color& c, bool pressed, bool usable) {
    if (!usable) {
        // The three weights add up to 1, so colours within 0 to 1 give a grey in that range, and
        // the next line squeezes it into 0.25 to 0.75.
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float g = 0.5f * grey + 0.25f;
        return {g, g, g, c.a * 0.6f};
    }
    if (pressed) return {c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, c.a};
    return c;
}

namespace {

// Guards the painter against a picture whose buffer is shorter than its size claims: 2 by 3 pixels
// need 24 entries. Widening before the multiplication keeps large sizes from overflowing int.
bool hasPixels(const Sprite* s) {
    return s && s->width > 0 && s->height > 0 &&
           s->rgba.size() >=
               static_cast<std::size_t>(s->width) * static_cast<std::size_t>(s->height) * 4;
}

UiSnapshot::Shape imageShape(const Image& image, const Rect& r, const Button* button,
                             const Minimap* map) {
    UiSnapshot::Shape out;
    out.color = button ? buttonTint(image.color, button->pressed(), button->usable()) : image.color;
    if (hasPixels(image.sprite.get())) out.picture = image.sprite;
    // A map picture that turns with the player turns counter-clockwise about its centre.
    float turn = 0.0f;
    if (out.picture && map && map->isActiveAndEnabled()) turn = glm::radians(map->mapRotation());
    const float cs = std::cos(turn), sn = std::sin(turn);
    const Vec2 mid = r.center();
    for (const Vec2& u : image.fillPolygon()) {
        const Vec2 d = pointInRect(r, u) - mid;
        // Window y grows downward, hence these signs: at 90 degrees a point to the right of the
        // centre, (1, 0), moves to (0, -1), which is above it.
        out.points.push_back(mid + Vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs));
        // Flips v because the picture's origin is its top-left: a polygon point with y 1 samples v
        // 0.
        out.uvs.push_back({u.x, 1.0f - u.y});
    }
    return out;
}

// Works in map coordinates and sends every outline point through both screen() and groundUv(),
// which keeps edge and edgeUv the same length and in step.
UiSnapshot::Map groundMap(const Minimap& map, float scale, Vec2 offset) {
    UiSnapshot::Map out;
    auto screen = [&](Vec2 mapPosition) { return map.screenPosition(mapPosition) + offset; };
    const Vec2 half = map.halfSize();
    out.ground = map.groundPicture;
    out.centre = screen(Vec2{0.0f});
    out.centreUv = map.groundUv(Vec2{0.0f});
    out.rimWidth = 4.0f * scale;
    out.dot = 6.0f * scale;
    std::vector<Vec2> edge;
    if (map.round) {
        constexpr int kSegments = 48;
        for (int i = 0; i < kSegments; ++i) {
            // Steps of 7.5 degrees, ending at 352.5, so the first point is not repeated. Unequal
            // half sizes give an ellipse.
            const float a = 6.2831853f * static_cast<float>(i) / kSegments;
            edge.push_back({half.x * std::cos(a), half.y * std::sin(a)});
        }
    } else {
        edge = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    }
    for (const Vec2& e : edge) {
        out.edge.push_back(screen(e));
        out.edgeUv.push_back(map.groundUv(e));
    }
    const std::vector<MinimapBlip> blips = map.blips();
    // Markers of what the level asks for are drawn last, over the rest.
    for (const bool onTop : {false, true})
        for (const MinimapBlip& b : blips) {
            // Each blip with a marker passes this test in exactly one of the two rounds, so none
            // is drawn twice.
            if (!b.marker || b.marker->keepOnEdge != onTop) continue;
            if (!b.inside && !b.marker->keepOnEdge) continue;
            out.blips.push_back({screen(b.edgePosition), b.marker->shape, b.marker->size, b.heading,
                                 b.marker->color});
        }
    out.playerHeading = map.playerHeading();
    out.playerColor = map.playerColor;
    return out;
}

void addElement(std::vector<UiSnapshot::Item>& items, const UiNode& node, Vec2 offset) {
    const GameObject& o = *node.object;
    Rect r = node.rect;
    r.x += offset.x;
    r.y += offset.y;

    const auto* map = o.getComponent<Minimap>();
    const bool liveMap = map && map->isActiveAndEnabled();
    // A ground picture without area counts as none, and the map then falls back to its image and
    // dots.
    const bool groundDrawn = liveMap && map->groundPicture && map->groundPicture->width > 0 &&
                             map->groundPicture->height > 0;
    if (const auto* image = o.getComponent<Image>(); image && image->visible() && !groundDrawn)
        items.emplace_back(imageShape(*image, r, o.getComponent<Button>(), map));
    if (const auto* slider = o.getComponent<Slider>();
        slider && slider->isActiveAndEnabled() && !slider->fillRect())
        items.emplace_back(UiSnapshot::Box{slider->fillArea(r), {1, 1, 1, 0.85f}});
    if (groundDrawn) {
        items.emplace_back(groundMap(*map, node.scale.y, offset));
    } else if (liveMap) {
        // Without a ground picture, markers outside the map are dropped, even those with
        // keepOnEdge. The player's dot is added last to lie on top: at scale 2 the markers have
        // radius 12 and the player 16.8.
        const float dot = 6.0f * node.scale.y;
        for (const MinimapBlip& b : map->blips()) {
            if (!b.inside || !b.marker) continue;
            items.emplace_back(
                UiSnapshot::Dot{map->screenPosition(b.mapPosition) + offset, dot, b.marker->color});
        }
        items.emplace_back(UiSnapshot::Dot{r.center(), dot * 1.4f, map->playerColor});
    }
    if (const auto* arrow = o.getComponent<EdgeArrow>(); arrow && arrow->shown())
        items.emplace_back(UiSnapshot::Arrow{arrow->tip(), arrow->direction(),
                                             arrow->size * node.scale.y, arrow->color});
    if (const auto* label = o.getComponent<Text>(); label && label->visible())
        items.emplace_back(
            UiSnapshot::Label{label->runs(), node.scale.y, r, label->alignment, label->color});
}

}  // namespace

void UiSnapshot::build(const UiRegistry& ui) {
    items.clear();
    std::vector<UiNode> nodes;
    // Children of a stick move with its knob.
    std::unordered_map<const GameObject*, Vec2> offsets;
    for (const Canvas* canvas : ui.canvases()) {
        layoutCanvas(*canvas, nodes);
        offsets.clear();
        for (const UiNode& node : nodes) {
            Vec2 offset{0.0f};
            // A node inherits its parent's offset and adds the parent's own knob movement, so
            // nested sticks add up while a stick's own rectangle ignores its knob.
            if (const Transform* parent = node.object->transform().parent()) {
                const GameObject& p = parent->gameObject();
                if (auto it = offsets.find(&p); it != offsets.end()) offset = it->second;
                if (const auto* stick = p.getComponent<Joystick>();
                    stick && stick->isActiveAndEnabled()) {
                    if (const auto* rt = p.getComponent<RectTransform>()) {
                        const Rect sr = rt->screenRect();
                        const float radius = 0.5f * std::min(sr.width, sr.height);
                        const Vec2 k = stick->knobOffset();
                        // The knob's y points up and the window's down, hence the minus. In a 200
                        // by 100 stick the radius is 50, so a knob at (0, 1) lifts the children by
                        // 50 pixels.
                        offset += Vec2(k.x, -k.y) * radius;
                    }
                }
            }
            // Only non-zero offsets are stored; a parent missing from the table means no offset.
            if (offset != Vec2(0.0f)) offsets[node.object] = offset;
            addElement(items, node, offset);
        }
    }
}

}  // namespace engine
