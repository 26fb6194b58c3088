#pragma once
// What the UI paints in one frame, copied out of the canvases where the draw snapshot is taken:
// the window's painter draws from this list and never reads a component. Items are in paint
// order (bottom canvas first, each canvas in its layout's draw order, and per element: image,
// slider fill, map, arrow, text). Positions are window pixels from the top-left, y down, with a
// stick's knob already moving its children.
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"

namespace engine {

class UiRegistry;

// The colour a button's image shows: darker while held, greyed when it cannot be used.
Color buttonTint(const Color& color, bool pressed, bool usable);

struct UiSnapshot {
    // The shown part of an image: a convex polygon listed round its edge, drawn as a fan from
    // its first point.
    struct Shape {
        std::vector<Vec2> points;
        std::vector<Vec2> uvs;  // where each point samples the picture (0, 0 its top-left)
        Color color;
        std::shared_ptr<const Sprite> picture;  // empty: plain colour
    };
    // A plain rectangle (a slider's filled part).
    struct Box {
        Rect rect;
        Color color;
    };
    struct Dot {
        Vec2 centre{0.0f};
        float radius = 0.0f;
        Color color;
    };
    struct Label {
        std::vector<TextRun> runs;
        float scale = 1.0f;  // window pixels per reference pixel
        Rect rect;
        TextAlignment alignment = TextAlignment::UpperLeft;
        Color color;
    };
    struct Blip {
        Vec2 at{0.0f};
        MarkerShape shape = MarkerShape::Dot;
        float size = 1.0f;     // times the map's dot
        float heading = 0.0f;  // degrees clockwise from up
        Color color;
    };
    // A minimap over its ground picture (a map without one is a few `Dot`s).
    struct Map {
        std::shared_ptr<const Sprite> ground;
        Vec2 centre{0.0f}, centreUv{0.0f};
        // The map's outline, counter-clockwise, with where each point samples the ground.
        std::vector<Vec2> edge, edgeUv;
        float rimWidth = 0.0f;
        float dot = 0.0f;
        std::vector<Blip> blips;  // in drawing order
        float playerHeading = 0.0f;
        Color playerColor;
    };
    struct Arrow {
        Vec2 tip{0.0f}, direction{0.0f, 1.0f};
        float length = 0.0f;
        Color color;
    };
    using Item = std::variant<Shape, Box, Dot, Label, Map, Arrow>;

    std::vector<Item> items;

    // Refills from the live canvases (after the frame, when their layout is final).
    void build(const UiRegistry& ui);
};

}  // namespace engine
