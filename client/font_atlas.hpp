#pragma once
// The UI font: DejaVu Sans packed once into a coverage atlas with stb_truetype. CPU side only,
// so text can be measured without a window; the painter uploads the pixels.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace client {

inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FontAtlas {
  public:
    // The pixel size the glyphs are packed at; drawn text scales from it.
    static constexpr float kBakeSize = 48.0f;

    struct Glyph {
        // The quad around the pen position at the bake size, y down.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Atlas coordinates, 0..1.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // Throws FontError naming the file (and the package that ships it) when it is missing or
    // not a font.
    static FontAtlas load(const std::filesystem::path& file);

    // Printable Latin-1; anything else shows as '?'.
    const Glyph& glyph(char32_t c) const;
    // At the bake size: above the baseline (positive) and below it (negative).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    static constexpr char32_t kFirst = 32, kLast = 255;

    std::vector<Glyph> glyphs_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Code points of UTF-8 text; broken bytes read as '?'.
std::u32string decodeUtf8(const std::string& text);

}  // namespace client
