#pragma once
// Paints a frame's UI snapshot over the scene, item by item: images (colour, picture, fill
// shape), texts, slider fills, the minimap (its ground picture, turned with the player, and its
// blips) and the edge arrows. It reads no component: what to paint and where was settled when
// the snapshot was taken. Everything goes through one vertex stream, flushed only when the
// picture changes, so a HUD is a few draws.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "client/font_atlas.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_snapshot.hpp"

namespace client {

using engine::buttonTint;

class UiPainter {
  public:
    explicit UiPainter(FontAtlas font);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // The UI of one frame for a screen of this size. Returns the draw calls.
    int paint(const engine::UiSnapshot& ui, int width, int height);
    // The same for a UI laid out for a screen of `layout` size, scaled to fill this one (a
    // replay's UI keeps the recorded screen whatever the window).
    int paint(const engine::UiSnapshot& ui, int width, int height, engine::Vec2 layout);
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
    };

    void begin(int width, int height, engine::Vec2 layout = engine::Vec2(0.0f));
    int end();
    void flush();
    // Pictures and the rest (solid shapes, text) are drawn by programs of their own.
    void usePicture(const std::shared_ptr<const engine::Sprite>& sprite);
    void useCoverage();
    // `kind`: 0 solid, 1 font coverage at a glyph's `uv`, 2 the picture in use at `uv`.
    void vertex(engine::Vec2 p, engine::Vec2 uv, const engine::Color& c, float kind);
    void quad(const engine::Rect& r, const engine::Color& c, float kind = 0.0f,
              engine::Vec2 uv0 = {0, 0}, engine::Vec2 uv1 = {1, 1});
    void disc(engine::Vec2 centre, float radius, const engine::Color& c);
    // A triangle pointing along `direction` (y down) with its tip at `tip`, `length` long.
    void pointer(engine::Vec2 tip, engine::Vec2 direction, float length, const engine::Color& c);
    // A map with a ground picture: the picture in its disc or rectangle, a rim, the blips.
    void paintMap(const engine::UiSnapshot::Map& map);
    void paintBlip(const engine::UiSnapshot::Blip& blip, float dot);
    void text(const std::vector<engine::TextRun>& runs, float scale, const engine::Rect& r,
              int alignment, const engine::Color& c);
    void paintItem(const engine::UiSnapshot::Item& item);
    float lineWidth(const std::string& line, float size) const;
    float lineHeight(float size) const;

    FontAtlas font_;
    GLuint coverageProgram_ = 0, pictureProgram_ = 0, vao_ = 0, buffer_ = 0, fontTexture_ = 0;
    GLint coverageScreenAt_ = -1, pictureScreenAt_ = -1;
    // Glyph rows take this share of the font texture's height; solid shapes read at solidUv_.
    float glyphV_ = 1.0f;
    engine::Vec2 solidUv_{0.5f, 1.0f};
    struct Picture {
        std::shared_ptr<const engine::Sprite> sprite;  // keeps the key's address from reuse
        GLuint texture = 0;
    };
    std::unordered_map<const engine::Sprite*, Picture> pictures_;
    const engine::Sprite* picture_ = nullptr;  // null while solid shapes and text are drawn
    std::vector<Vertex> vertices_;
    int calls_ = 0;
};

}  // namespace client
