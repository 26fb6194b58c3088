#pragma once
// Paints the UI canvases over the scene, bottom canvas first and each canvas in its layout's
// draw order: images (colour, picture, fill shape), texts, slider fills, buttons' pressed and
// greyed looks, the minimap (its ground picture, turned with the player, and its blips), the
// edge arrows and the on-screen stick's knob. Everything goes through
// one vertex stream, flushed only when the picture changes, so a HUD is a few draws.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "client/font_atlas.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {
class Button;
class Minimap;
struct MinimapBlip;
}  // namespace engine

namespace client {

// The colour a button's image shows: darker while held, greyed when it cannot be used.
engine::Color buttonTint(const engine::Color& color, bool pressed, bool usable);

class UiPainter {
  public:
    explicit UiPainter(FontAtlas font);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Every canvas of the engine's UI for a screen of this size. Returns the draw calls.
    int paint(engine::Engine& engine, int width, int height);
    // Lines of text in the top-left corner on a dark plate (the F3 overlay).
    int paintOverlay(const std::vector<std::string>& lines, int width, int height);
    // One line at the bottom centre on a dark plate, over every scene (a lasting notice such
    // as saves that cannot be written); its size follows the window's height.
    int paintNotice(const std::string& line, int width, int height);

    const FontAtlas& font() const { return font_; }

  private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
        float kind;  // 0 solid, 1 font coverage, 2 picture
    };

    void begin(int width, int height);
    int end();
    void flush();
    void usePicture(const std::shared_ptr<const engine::Sprite>& sprite);
    void vertex(engine::Vec2 p, engine::Vec2 uv, const engine::Color& c, float kind);
    void quad(const engine::Rect& r, const engine::Color& c, float kind = 0.0f,
              engine::Vec2 uv0 = {0, 0}, engine::Vec2 uv1 = {1, 1});
    void disc(engine::Vec2 centre, float radius, const engine::Color& c);
    // A triangle pointing along `direction` (y down) with its tip at `tip`, `length` long.
    void pointer(engine::Vec2 tip, engine::Vec2 direction, float length, const engine::Color& c);
    // A map with a ground picture: the picture in its disc or rectangle, a rim, the blips.
    void paintMap(const engine::Minimap& map, const engine::UiNode& node, engine::Vec2 offset);
    void paintBlip(const engine::MinimapBlip& blip, engine::Vec2 at, float dot);
    void text(const std::vector<engine::TextRun>& runs, float scale, const engine::Rect& r,
              int alignment, const engine::Color& c);
    void paintNode(const engine::UiNode& node, engine::Vec2 offset);
    float lineWidth(const std::string& line, float size) const;
    float lineHeight(float size) const;

    FontAtlas font_;
    GLuint program_ = 0, vao_ = 0, buffer_ = 0, fontTexture_ = 0;
    GLint screenAt_ = -1;
    struct Picture {
        std::shared_ptr<const engine::Sprite> sprite;  // keeps the key's address from reuse
        GLuint texture = 0;
    };
    std::unordered_map<const engine::Sprite*, Picture> pictures_;
    const engine::Sprite* picture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<engine::UiNode> nodes_;
    int calls_ = 0;
};

}  // namespace client
