#include "client/ui_painter.hpp"

#include <algorithm>
#include <cmath>

#include "client/gl_program.hpp"
#include "client/text_layout.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/widgets.hpp"

namespace client {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vKind;
void main() {
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vKind;
uniform sampler2D uFont;
uniform sampler2D uPicture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (vKind > 1.5) c *= texture(uPicture, vUv);
    else if (vKind > 0.5) c.a *= texture(uFont, vUv).r;
    fragColor = c;
}
)";

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::Color buttonTint(const engine::Color& c, bool pressed, bool usable) {
    if (!usable) {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float g = 0.5f * grey + 0.25f;
        return {g, g, g, c.a * 0.6f};
    }
    if (pressed) return {c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, c.a};
    return c;
}

UiPainter::UiPainter(FontAtlas font) : font_(std::move(font)) {
    program_ = buildProgram("ui", kVertex, kFragment);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uFont"), 0);
    glUniform1i(glGetUniformLocation(program_, "uPicture"), 1);
    screenAt_ = glGetUniformLocation(program_, "uScreen");

    glGenTextures(1, &fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_.width(), font_.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font_.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, kind)));
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    for (auto& [key, picture] : pictures_) glDeleteTextures(1, &picture.texture);
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void UiPainter::begin(int width, int height) {
    calls_ = 0;
    vertices_.clear();
    picture_ = nullptr;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenAt_, static_cast<float>(std::max(width, 1)),
                static_cast<float>(std::max(height, 1)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glBindVertexArray(vao_);
}

int UiPainter::end() {
    flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return calls_;
}

void UiPainter::flush() {
    if (vertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++calls_;
    vertices_.clear();
}

void UiPainter::usePicture(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (sprite.get() == picture_) return;
    flush();
    picture_ = sprite.get();
    auto [it, fresh] = pictures_.try_emplace(sprite.get());
    glActiveTexture(GL_TEXTURE1);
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
    glActiveTexture(GL_TEXTURE0);
}

void UiPainter::vertex(engine::Vec2 p, engine::Vec2 uv, const engine::Color& c, float kind) {
    vertices_.push_back(
        {p.x, p.y, uv.x, uv.y, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, kind});
}

void UiPainter::quad(const engine::Rect& r, const engine::Color& c, float kind, engine::Vec2 uv0,
                     engine::Vec2 uv1) {
    const engine::Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, d{r.x, r.yMax()}, e{r.xMax(), r.yMax()};
    vertex(a, uv0, c, kind);
    vertex(b, {uv1.x, uv0.y}, c, kind);
    vertex(e, uv1, c, kind);
    vertex(a, uv0, c, kind);
    vertex(e, uv1, c, kind);
    vertex(d, {uv0.x, uv1.y}, c, kind);
}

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
    const engine::Vec2 d =
        glm::length(direction) > 1e-6f ? glm::normalize(direction) : engine::Vec2{0.0f, 1.0f};
    const engine::Vec2 side{-d.y, d.x};
    const engine::Vec2 back = tip - d * length;
    // An arrowhead with a notch in its back: two triangles from the tip.
    const engine::Vec2 notch = tip - d * (length * 0.7f);
    const engine::Vec2 left = back + side * (length * 0.5f), right = back - side * (length * 0.5f);
    for (const engine::Vec2& p : {tip, left, notch, tip, notch, right}) vertex(p, {0, 0}, c, 0);
}

void UiPainter::paintBlip(const engine::MinimapBlip& blip, engine::Vec2 at, float dot) {
    const engine::MinimapMarker& m = *blip.marker;
    const float r = dot * m.size;
    const engine::Color rim{0.02f, 0.03f, 0.05f, 0.9f * m.color.a};
    switch (m.shape) {
        case engine::MarkerShape::Dot:
            disc(at, r + 1.5f, rim);
            disc(at, r, m.color);
            break;
        case engine::MarkerShape::Diamond:
            for (const auto& [grow, c] : {std::pair{r * 1.35f + 2.0f, rim}, {r * 1.35f, m.color}}) {
                const engine::Vec2 n{at.x, at.y - grow}, e{at.x + grow, at.y},
                    so{at.x, at.y + grow}, w{at.x - grow, at.y};
                for (const engine::Vec2& p : {n, e, so, n, so, w}) vertex(p, {0, 0}, c, 0);
            }
            break;
        case engine::MarkerShape::Triangle: {
            const float a = glm::radians(blip.heading);
            const engine::Vec2 d{std::sin(a), -std::cos(a)};
            pointer(at + d * (r * 1.3f + 1.5f), d, r * 2.6f + 3.0f, rim);
            pointer(at + d * (r * 1.3f), d, r * 2.6f, m.color);
            break;
        }
    }
}

void UiPainter::paintMap(const engine::Minimap& map, const engine::UiNode& node,
                         engine::Vec2 offset) {
    const engine::Vec2 half = map.halfSize();
    auto screen = [&](engine::Vec2 mapPosition) {
        return map.screenPosition(mapPosition) + offset;
    };
    const float rimWidth = 4.0f * node.scale.y;
    const engine::Color rimColor{0.04f, 0.05f, 0.08f, 0.9f};
    const engine::Vec2 centre = screen(engine::Vec2{0.0f});
    // The outline of the map as map positions around its edge, counter-clockwise.
    std::vector<engine::Vec2> edge;
    if (map.round) {
        constexpr int kSegments = 48;
        for (int i = 0; i < kSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSegments;
            edge.push_back({half.x * std::cos(a), half.y * std::sin(a)});
        }
    } else {
        edge = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    }
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const engine::Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
        const engine::Vec2 ga = screen(a), gb = screen(b);
        const engine::Vec2 oa =
            centre + (ga - centre) * (1.0f + rimWidth / glm::length(ga - centre));
        const engine::Vec2 ob =
            centre + (gb - centre) * (1.0f + rimWidth / glm::length(gb - centre));
        for (const engine::Vec2& p : {ga, oa, ob, ga, ob, gb}) vertex(p, {0, 0}, rimColor, 0);
    }
    // The ground, sampled through the map's own turn and scale: exact at every corner.
    usePicture(map.groundPicture);
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const engine::Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
        vertex(centre, map.groundUv(engine::Vec2{0.0f}), white, 2.0f);
        vertex(screen(a), map.groundUv(a), white, 2.0f);
        vertex(screen(b), map.groundUv(b), white, 2.0f);
    }
    const float dot = 6.0f * node.scale.y;
    const std::vector<engine::MinimapBlip> blips = map.blips();
    // Markers of what the level asks for are drawn last, over the rest.
    for (const bool onTop : {false, true})
        for (const engine::MinimapBlip& b : blips) {
            if (!b.marker || b.marker->keepOnEdge != onTop) continue;
            if (!b.inside && !b.marker->keepOnEdge) continue;
            paintBlip(b, screen(b.edgePosition), dot);
        }
    const float a = glm::radians(map.playerHeading());
    const engine::Vec2 d{std::sin(a), -std::cos(a)};
    pointer(centre + d * (dot * 1.7f + 2.0f), d, dot * 3.4f + 4.0f, rimColor);
    pointer(centre + d * (dot * 1.7f), d, dot * 3.4f, map.playerColor);
}

void UiPainter::text(const std::vector<engine::TextRun>& runs, float scale, const engine::Rect& r,
                     int alignment, const engine::Color& c) {
    for (const GlyphQuad& q :
         layoutText(font_, runs, scale, r, static_cast<engine::TextAlignment>(alignment)))
        quad(q.rect, c, 1.0f, q.uv0, q.uv1);
}

void UiPainter::paintNode(const engine::UiNode& node, engine::Vec2 offset) {
    engine::GameObject& o = *node.object;
    engine::Rect r = node.rect;
    r.x += offset.x;
    r.y += offset.y;

    auto* map = o.getComponent<engine::Minimap>();
    const bool drawnMap = map && map->isActiveAndEnabled() && map->groundPicture &&
                          map->groundPicture->width > 0 && map->groundPicture->height > 0;
    if (auto* image = o.getComponent<engine::Image>(); image && image->visible() && !drawnMap) {
        engine::Color c = image->color;
        if (auto* button = o.getComponent<engine::Button>())
            c = buttonTint(c, button->pressed(), button->usable());
        const std::vector<engine::Vec2> shape = image->fillPolygon();
        const engine::Sprite* sprite = image->sprite.get();
        const bool picture = sprite && sprite->width > 0 && sprite->height > 0 &&
                             sprite->rgba.size() >= static_cast<std::size_t>(sprite->width) *
                                                        static_cast<std::size_t>(sprite->height) *
                                                        4;
        if (picture) usePicture(image->sprite);
        const float kind = picture ? 2.0f : 0.0f;
        // A map picture that turns with the player turns counter-clockwise about its centre.
        float turn = 0.0f;
        if (picture && map && map->isActiveAndEnabled()) turn = glm::radians(map->mapRotation());
        const float cs = std::cos(turn), sn = std::sin(turn);
        const engine::Vec2 mid = r.center();
        auto place = [&](const engine::Vec2& u) {
            const engine::Vec2 d = engine::pointInRect(r, u) - mid;
            return mid + engine::Vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
        };
        // Fill shapes are convex and listed around their edge: a fan from the first point.
        for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
            for (const engine::Vec2& u : {shape[0], shape[i], shape[i + 1]})
                vertex(place(u), {u.x, 1.0f - u.y}, c, kind);
        }
    }
    if (auto* slider = o.getComponent<engine::Slider>();
        slider && slider->isActiveAndEnabled() && !slider->fillRect())
        quad(slider->fillArea(r), {1, 1, 1, 0.85f});
    if (drawnMap) {
        paintMap(*map, node, offset);
    } else if (map && map->isActiveAndEnabled()) {
        const float dot = 6.0f * node.scale.y;
        for (const engine::MinimapBlip& b : map->blips()) {
            if (!b.inside || !b.marker) continue;
            disc(map->screenPosition(b.mapPosition) + offset, dot, b.marker->color);
        }
        disc(r.center(), dot * 1.4f, map->playerColor);
    }
    if (auto* arrow = o.getComponent<engine::EdgeArrow>(); arrow && arrow->shown()) {
        const float length = arrow->size * node.scale.y;
        const engine::Vec2 d = arrow->direction();
        pointer(arrow->tip() + d * 2.5f, d, length + 5.0f, {0.02f, 0.03f, 0.05f, 0.85f});
        pointer(arrow->tip(), d, length, arrow->color);
    }
    if (auto* label = o.getComponent<engine::Text>(); label && label->visible())
        text(label->runs(), node.scale.y, r, static_cast<int>(label->alignment), label->color);
}

int UiPainter::paint(engine::Engine& engine, int width, int height) {
    begin(width, height);
    // Children of a stick move with its knob.
    std::unordered_map<const engine::GameObject*, engine::Vec2> offsets;
    for (engine::Canvas* canvas : engine.require<engine::UiRegistry>().canvases()) {
        engine::layoutCanvas(*canvas, nodes_);
        offsets.clear();
        for (const engine::UiNode& node : nodes_) {
            engine::Vec2 offset{0.0f};
            if (engine::Transform* parent = node.object->transform().parent()) {
                const engine::GameObject& p = parent->gameObject();
                if (auto it = offsets.find(&p); it != offsets.end()) offset = it->second;
                if (auto* stick = p.getComponent<engine::Joystick>();
                    stick && stick->isActiveAndEnabled()) {
                    if (auto* rt = p.getComponent<engine::RectTransform>()) {
                        const engine::Rect sr = rt->screenRect();
                        const float radius = 0.5f * std::min(sr.width, sr.height);
                        const engine::Vec2 k = stick->knobOffset();
                        offset += engine::Vec2(k.x, -k.y) * radius;
                    }
                }
            }
            if (offset != engine::Vec2(0.0f)) offsets[node.object] = offset;
            paintNode(node, offset);
        }
    }
    return end();
}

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
    for (const std::string& l : lines) w = std::max(w, lineWidth(l, size));
    const engine::Rect plate{8, 8, w + 16, lh * static_cast<float>(lines.size()) + 12};
    quad(plate, {0, 0, 0, 0.6f});
    float y = plate.y + 6;
    for (const std::string& l : lines) {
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
    const engine::Rect plate{(static_cast<float>(width) - w) * 0.5f - pad,
                             static_cast<float>(height) - lh - 3 * pad, w + 2 * pad, lh + pad};
    quad(plate, {0.35f, 0.05f, 0.05f, 0.85f});
    text({{line, size * fit}}, 1.0f, {plate.x + pad, plate.y + pad * 0.5f, w + 4, lh}, 0,
         {1, 0.95f, 0.85f, 1});
    return end();
}

}  // namespace client
