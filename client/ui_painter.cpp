/*
 * Turns UI shapes, text and pictures into one list of coloured triangles and draws it with OpenGL.
 * Each public paint call goes through begin, adds its vertices and finishes with end, which draws
 * what is still waiting and returns the number of draws. Depth testing is off and blending is on,
 * so what is added later covers what came before. Vertices waiting in the list belong to the
 * texture in use, so they are drawn before another one is bound; picture_ must therefore agree
 * with the bound program and texture. Picture textures are uploaded at first use and kept until
 * the destructor.
 */
#include "client/ui_painter.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "client/gl_program.hpp"
#include "client/text_layout.hpp"

namespace client {

namespace {

// Two programs of one texture read each: solid shapes and text read the font's coverage (solid
// ones a block of full coverage kept below the glyphs), pictures their own texture. One program
// that chose per pixel would pay for both reads everywhere on the software renderer, which runs
// both sides of a branch.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       0.0, 1.0);
}
)";

// Coverage scales only the alpha, so glyph edges fade out without darkening: coverage 0.5 on a
// colour of alpha 0.6 gives alpha 0.3.
const char* kCoverageFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
}
)";

// All four channels are multiplied, so a white vertex colour shows the picture unchanged and any
// other colour tints it.
const char* kPictureFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Rows of full coverage under the font's glyphs: a bilinear read in their middle is exactly 1.
constexpr int kSolidRows = 4;

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Needs a current GL context, as does every method here that draws.
UiPainter::UiPainter(FontAtlas font) : font_(std::move(font)) {
    coverageProgram_ = buildProgram("ui", kVertex, kCoverageFragment);
    pictureProgram_ = buildProgram("ui pictures", kVertex, kPictureFragment);
    // The sampler's unit belongs to each program, and glUniform1i writes to the program in use, so
    // each is made current once here and its unit never needs setting again.
    for (const GLuint program : {coverageProgram_, pictureProgram_}) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    }
    coverageScreenAt_ = glGetUniformLocation(coverageProgram_, "uScreen");
    pictureScreenAt_ = glGetUniformLocation(pictureProgram_, "uScreen");

    const int w = font_.width(), h = font_.height();
    // A copy, so the rows added below do not change the font's own pixels.
    std::vector<std::uint8_t> pixels = font_.pixels();
    // The new rows come after the glyph rows at the same width, so no glyph moves. This relies on
    // the font holding exactly w * h bytes.
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h + kSolidRows), 255);
    // With h = 512 the texture is 516 rows high: glyphs take 512/516 of it, and solid shapes read
    // at 514/516, the border between the second and third full rows.
    glyphV_ = static_cast<float>(h) / static_cast<float>(h + kSolidRows);
    solidUv_ = {0.5f,
                (static_cast<float>(h) + 0.5f * kSolidRows) / static_cast<float>(h + kSolidRows)};
    glGenTextures(1, &fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // Rows are tightly packed single bytes. The default alignment of 4 would skew the image
    // whenever the width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h + kSolidRows, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter wants mipmaps; with only level 0 uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // Must be bound before the attribute pointers are set, since each pointer records the buffer
    // bound at that moment. After that, binding the vertex array is enough to draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0..255 to 0..1 in the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    glBindVertexArray(0);
}

// The GL context that made these objects must still be current.
UiPainter::~UiPainter() {
    for (auto& [key, picture] : pictures_) glDeleteTextures(1, &picture.texture);
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(coverageProgram_);
    glDeleteProgram(pictureProgram_);
}

// Puts GL and the painter into a known state, so nothing is carried over from the scene or an
// earlier paint. It leaves the coverage program and the font texture in use, which is what a null
// picture_ stands for.
void UiPainter::begin(int width, int height, engine::Vec2 layout) {
    calls_ = 0;
    vertices_.clear();
    picture_ = nullptr;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Points are placed on a screen of the layout's size, which the viewport stretches over
    // the window's.
    const bool laidOut = layout.x > 0.0f && layout.y > 0.0f;
    // Without a layout the window's own size is used, at least 1 because the shader divides by it.
    // With a 1280 wide layout on a 1920 wide window, x = 640 maps to the centre, pixel 960.
    const float w = laidOut ? layout.x : static_cast<float>(std::max(width, 1)),
                h = laidOut ? layout.y : static_cast<float>(std::max(height, 1));
    // Uniforms are kept per program, so both get the size now and later switches need not set it.
    // The coverage program comes last so that it stays in use.
    glUseProgram(pictureProgram_);
    glUniform2f(pictureScreenAt_, w, h);
    glUseProgram(coverageProgram_);
    glUniform2f(coverageScreenAt_, w, h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glBindVertexArray(vao_);
}

// Draws the last batch before reading the count. Depth testing and face culling stay off, so
// whatever draws next must enable what it needs.
int UiPainter::end() {
    flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return calls_;
}

void UiPainter::flush() {
    // An empty list costs no draw and is not counted, so switching textures before anything was
    // added is free.
    if (vertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The whole store is replaced on each flush, so the driver can hand out fresh memory while an
    // earlier draw still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++calls_;
    vertices_.clear();
}

void UiPainter::useCoverage() {
    if (!picture_) return;
    // The waiting vertices were made for the picture, so they go out while its program and texture
    // are still bound.
    flush();
    picture_ = nullptr;
    glUseProgram(coverageProgram_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
}

// The sprite must not be null: a null address is how picture_ marks the font, and the sprite is
// read below.
void UiPainter::usePicture(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (sprite.get() == picture_) return;
    flush();
    // Going from one picture to another changes only the texture; the program changes only when
    // coming from the font.
    if (!picture_) glUseProgram(pictureProgram_);
    picture_ = sprite.get();
    // Looked up by address, so a sprite object is uploaded once, and a second object with equal
    // pixels gets its own texture.
    auto [it, fresh] = pictures_.try_emplace(sprite.get());
    if (fresh) {
        it->second.sprite = sprite;
        glGenTextures(1, &it->second.texture);
        glBindTexture(GL_TEXTURE_2D, it->second.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, sprite->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, it->second.texture);
    }
}

void UiPainter::vertex(engine::Vec2 p, engine::Vec2 uv, const engine::Color& c, float kind) {
    // A picture's vertices come after its usePicture; anything else goes back to the font.
    if (kind < 1.5f) {
        useCoverage();
        // Glyph coordinates span the atlas alone, so v is scaled to the taller texture: with 512
        // glyph rows, v = 0.5 becomes about 0.496. Solid shapes ignore the uv they are given.
        uv = kind < 0.5f ? solidUv_ : engine::Vec2{uv.x, uv.y * glyphV_};
    }
    vertices_.push_back(
        {p.x, p.y, uv.x, uv.y, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}});
}

void UiPainter::quad(const engine::Rect& r, const engine::Color& c, float kind, engine::Vec2 uv0,
                     engine::Vec2 uv1) {
    // With y down, a is top left, b top right, d bottom left and e bottom right. The two triangles
    // share the diagonal a to e, and uv0 belongs to a, uv1 to e.
    const engine::Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, d{r.x, r.yMax()}, e{r.xMax(), r.yMax()};
    vertex(a, uv0, c, kind);
    vertex(b, {uv1.x, uv0.y}, c, kind);
    vertex(e, uv1, c, kind);
    vertex(a, uv0, c, kind);
    vertex(e, uv1, c, kind);
    vertex(d, {uv0.x, uv1.y}, c, kind);
}

// Draws a polygon of 12 wedges of 30 degrees, 36 vertices in all. Its sides run slightly inside
// the true circle, at about 0.97 of the radius at their middles.
void UiPainter::disc(engine::Vec2 centre, float radius, const engine::Color& c) {
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        vertex(centre, {0, 0}, c, 0);
        vertex(centre + radius * engine::Vec2(std::cos(a0), std::sin(a0)), {0, 0}, c, 0);
        vertex(centre + radius * engine::Vec2(std::cos(a1), std::sin(a1)), {0, 0}, c, 0);
    }
}

void UiPainter::pointer(engine::Vec2 tip, engine::Vec2 direction, float length,
                        const engine::Color& c) {
    // A direction of almost no length cannot be normalised, so it points down the screen instead.
    const engine::Vec2 d =
        glm::length(direction) > 1e-6f ? glm::normalize(direction) : engine::Vec2{0.0f, 1.0f};
    const engine::Vec2 side{-d.y, d.x};
    const engine::Vec2 back = tip - d * length;
    // An arrowhead with a notch in its back: two triangles from the tip.
    const engine::Vec2 notch = tip - d * (length * 0.7f);
    // For a tip at (100, 100) pointing up with length 10, the back corners lie at (105, 110) and
    // (95, 110) and the notch at (100, 107).
    const engine::Vec2 left = back + side * (length * 0.5f), right = back - side * (length * 0.5f);
    for (const engine::Vec2& p : {tip, left, notch, tip, notch, right}) vertex(p, {0, 0}, c, 0);
}

void UiPainter::paintBlip(const engine::UiSnapshot::Blip& blip, float dot) {
    const engine::Vec2 at = blip.at;
    const float r = dot * blip.size;
    // The rim's alpha follows the blip's, so both fade together. In each shape the larger rim is
    // added first and the blip's colour covers its middle.
    const engine::Color rim{0.02f, 0.03f, 0.05f, 0.9f * blip.color.a};
    switch (blip.shape) {
        case engine::MarkerShape::Dot:
            disc(at, r + 1.5f, rim);
            disc(at, r, blip.color);
            break;
        case engine::MarkerShape::Diamond:
            for (const auto& [grow, c] :
                 {std::pair{r * 1.35f + 2.0f, rim}, {r * 1.35f, blip.color}}) {
                // With r = 4 the coloured diamond reaches 5.4 from its centre and the rim 7.4.
                const engine::Vec2 n{at.x, at.y - grow}, e{at.x + grow, at.y},
                    so{at.x, at.y + grow}, w{at.x - grow, at.y};
                for (const engine::Vec2& p : {n, e, so, n, so, w}) vertex(p, {0, 0}, c, 0);
            }
            break;
        case engine::MarkerShape::Triangle: {
            const float a = glm::radians(blip.heading);
            // Heading 0 points up the screen and 90 to the right, growing clockwise because y runs
            // down.
            const engine::Vec2 d{std::sin(a), -std::cos(a)};
            // The tip is half the length ahead, which centres the arrowhead on the blip. The rim
            // adds 1.5 at each end: with r = 4 it runs from 6.7 ahead to 6.7 behind.
            pointer(at + d * (r * 1.3f + 1.5f), d, r * 2.6f + 3.0f, rim);
            pointer(at + d * (r * 1.3f), d, r * 2.6f, blip.color);
            break;
        }
    }
}

// Paints from the bottom up: rim, ground, blips, then the player. The edge points must go round in
// order, none of them at the centre, with one edgeUv for each.
void UiPainter::paintMap(const engine::UiSnapshot::Map& map) {
    const engine::Color rimColor{0.04f, 0.05f, 0.08f, 0.9f};
    const engine::Vec2 centre = map.centre;
    const std::vector<engine::Vec2>& edge = map.edge;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const engine::Vec2 ga = edge[i], gb = edge[(i + 1) % edge.size()];
        // Pushes the edge point outwards along its line from the centre: a point 50 away with a
        // rim of 5 is scaled by 1.1 and lands 55 away.
        const engine::Vec2 oa =
            centre + (ga - centre) * (1.0f + map.rimWidth / glm::length(ga - centre));
        const engine::Vec2 ob =
            centre + (gb - centre) * (1.0f + map.rimWidth / glm::length(gb - centre));
        for (const engine::Vec2& p : {ga, oa, ob, ga, ob, gb}) vertex(p, {0, 0}, rimColor, 0);
    }
    // The ground, sampled through the map's own turn and scale: exact at every corner.
    usePicture(map.ground);
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const std::size_t j = (i + 1) % edge.size();
        vertex(centre, map.centreUv, white, 2.0f);
        vertex(edge[i], map.edgeUv[i], white, 2.0f);
        vertex(edge[j], map.edgeUv[j], white, 2.0f);
    }
    for (const engine::UiSnapshot::Blip& b : map.blips) paintBlip(b, map.dot);
    const float dot = map.dot;
    const float a = glm::radians(map.playerHeading);
    const engine::Vec2 d{std::sin(a), -std::cos(a)};
    // Centred on the map like a triangle blip: with a dot of 3 the coloured arrow spans 5.1 ahead
    // to 5.1 behind, and the rim reaches 2 further at each end.
    pointer(centre + d * (dot * 1.7f + 2.0f), d, dot * 3.4f + 4.0f, rimColor);
    pointer(centre + d * (dot * 1.7f), d, dot * 3.4f, map.playerColor);
}

// Each laid out glyph becomes one quad of kind 1. The alignment arrives as an int and must be a
// value of TextAlignment.
void UiPainter::text(const std::vector<engine::TextRun>& runs, float scale, const engine::Rect& r,
                     int alignment, const engine::Color& c) {
    for (const GlyphQuad& q :
         layoutText(font_, runs, scale, r, static_cast<engine::TextAlignment>(alignment)))
        quad(q.rect, c, 1.0f, q.uv0, q.uv1);
}

void UiPainter::paintItem(const engine::UiSnapshot::Item& item) {
    using S = engine::UiSnapshot;
    // A shape of five points gives three triangles, and one of fewer than three gives none. Each
    // point needs its own entry in uvs.
    if (const auto* shape = std::get_if<S::Shape>(&item)) {
        if (shape->picture) usePicture(shape->picture);
        const float kind = shape->picture ? 2.0f : 0.0f;
        // Fill shapes are convex and listed around their edge: a fan from the first point.
        for (std::size_t i = 1; i + 1 < shape->points.size(); ++i)
            for (const std::size_t k : {std::size_t{0}, i, i + 1})
                vertex(shape->points[k], shape->uvs[k], shape->color, kind);
    } else if (const auto* box = std::get_if<S::Box>(&item)) {
        quad(box->rect, box->color);
    } else if (const auto* dot = std::get_if<S::Dot>(&item)) {
        disc(dot->centre, dot->radius, dot->color);
    } else if (const auto* label = std::get_if<S::Label>(&item)) {
        text(label->runs, label->scale, label->rect, static_cast<int>(label->alignment),
             label->color);
    } else if (const auto* map = std::get_if<S::Map>(&item)) {
        paintMap(*map);
    } else if (const auto* arrow = std::get_if<S::Arrow>(&item)) {
        // Moving the tip by 2.5 and adding 5 to the length gives an even rim at both ends, as long
        // as the direction has length 1; only pointer normalises it.
        pointer(arrow->tip + arrow->direction * 2.5f, arrow->direction, arrow->length + 5.0f,
                {0.02f, 0.03f, 0.05f, 0.85f});
        pointer(arrow->tip, arrow->direction, arrow->length, arrow->color);
    }
}

int UiPainter::paint(const engine::UiSnapshot& ui, int width, int height) {
    // A zero layout makes begin fall back to the window's size.
    return paint(ui, width, height, engine::Vec2(0.0f));
}

int UiPainter::paint(const engine::UiSnapshot& ui, int width, int height, engine::Vec2 layout) {
    begin(width, height, layout);
    for (const engine::UiSnapshot::Item& item : ui.items) paintItem(item);
    return end();
}

// Adds up the advances, scaled from the baked size: one of half kBakeSize takes 10 at size 20.
// Line breaks are not treated specially, so pass a single line.
float UiPainter::lineWidth(const std::string& line, float size) const {
    float w = 0;
    for (char32_t c : decodeUtf8(line)) w += font_.glyph(c).advance * size / FontAtlas::kBakeSize;
    return w;
}

float UiPainter::lineHeight(float size) const {
    return size * (font_.ascent() - font_.descent() + font_.lineGap()) / FontAtlas::kBakeSize;
}

int UiPainter::paintOverlay(const std::vector<std::string>& lines, int width, int height) {
    begin(width, height);
    const float size = 20.0f;
    const float lh = lineHeight(size);
    float w = 0;
    // The widest line is needed first, because the plate must be added before the text it lies
    // under.
    for (const std::string& l : lines) w = std::max(w, lineWidth(l, size));
    const engine::Rect plate{8, 8, w + 16, lh * static_cast<float>(lines.size()) + 12};
    quad(plate, {0, 0, 0, 0.6f});
    float y = plate.y + 6;
    for (const std::string& l : lines) {
        // The 4 extra units keep rounding from pushing the widest line past the right edge, where
        // the layout would break it.
        text({{l, size}}, 1.0f, {plate.x + 8, y, w + 4, lh}, 0, {1, 1, 0.6f, 1});
        y += lh;
    }
    return end();
}

int UiPainter::paintNotice(const std::string& line, int width, int height) {
    begin(width, height);
    const float size = std::clamp(static_cast<float>(height) * 0.03f, 14.0f, 40.0f);
    const float pad = size * 0.5f;
    // Narrow windows shrink the line rather than cut it.
    const float fit = std::min(
        1.0f, (static_cast<float>(width) - 4 * pad) / std::max(lineWidth(line, size), 1.0f));
    const float w = lineWidth(line, size * fit), lh = lineHeight(size * fit);
    // The plate ends two pads above the window's bottom, and half its extra height goes above the
    // text to centre it.
    const engine::Rect plate{(static_cast<float>(width) - w) * 0.5f - pad,
                             static_cast<float>(height) - lh - 3 * pad, w + 2 * pad, lh + pad};
    quad(plate, {0.35f, 0.05f, 0.05f, 0.85f});
    text({{line, size * fit}}, 1.0f, {plate.x + pad, plate.y + pad * 0.5f, w + 4, lh}, 0,
         {1, 0.95f, 0.85f, 1});
    return end();
}

}  // namespace client
