/*
 * Bakes a range of characters from a TrueType file into one greyscale texture and turns UTF-8 text
 * into the code points used to look them up. FontAtlas::load does all the font work once and
 * throws FontError if a step fails, so a returned atlas is complete. At draw time decodeUtf8 and
 * glyph replace what they cannot handle with a question mark instead of failing.
 */
#include "client/font_atlas.hpp"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace client {

FontAtlas FontAtlas::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FontError("the UI font " + file.string() +
                        " is missing; install the package fonts-dejavu-core");
    // The font info points into these bytes instead of copying them, so they must live until the
    // metrics have been read at the end of this function.
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw FontError("the UI font " + file.string() +
                        " is not a TrueType font; reinstall the package fonts-dejavu-core");

    FontAtlas a;
    a.width_ = 1024;
    a.height_ = 1024;
    a.pixels_.assign(static_cast<std::size_t>(a.width_ * a.height_), 0);
    const int count = static_cast<int>(kLast - kFirst + 1);
    std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(count));
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, a.pixels_.data(), a.width_, a.height_, 0, 2, nullptr))
        throw FontError("cannot pack the UI font " + file.string());
    // Must be set before packing. Glyphs are rasterised at twice the size in both directions, so
    // their rectangles in the atlas are larger than the quads they are drawn on.
    stbtt_PackSetOversampling(&pc, 2, 2);
    const bool ok = stbtt_PackFontRange(&pc, data.data(), 0, kBakeSize, static_cast<int>(kFirst),
                                        count, packed.data()) != 0;
    // Ends the packing before the result is checked, so its working memory is freed even when the
    // glyphs did not fit and the next line throws.
    stbtt_PackEnd(&pc);
    if (!ok) throw FontError("cannot pack the UI font " + file.string());

    a.glyphs_.resize(packed.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph& g = a.glyphs_[i];
        // The offsets place the quad relative to the pen on the baseline, in pixels at the bake
        // size. The texture coordinates come from the atlas rectangle instead: x0 = 512 in a width
        // of 1024 gives 0.5.
        g.x0 = p.xoff;
        g.y0 = p.yoff;
        g.x1 = p.xoff2;
        g.y1 = p.yoff2;
        g.u0 = static_cast<float>(p.x0) / static_cast<float>(a.width_);
        g.v0 = static_cast<float>(p.y0) / static_cast<float>(a.height_);
        g.u1 = static_cast<float>(p.x1) / static_cast<float>(a.width_);
        g.v1 = static_cast<float>(p.y1) / static_cast<float>(a.height_);
        g.advance = p.xadvance;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Metrics come in font units. This scale makes ascent minus descent equal to the bake size;
    // descent is normally negative.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    a.ascent_ = static_cast<float>(ascent) * scale;
    a.descent_ = static_cast<float>(descent) * scale;
    a.lineGap_ = static_cast<float>(gap) * scale;
    return a;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t c) const {
    // Codes 127 to 159 are control characters without a picture. The question mark must itself lie
    // between kFirst and kLast, or the index below would be out of range.
    if (c < kFirst || c > kLast || (c >= 127 && c < 160)) c = U'?';
    return glyphs_[c - kFirst];
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow, with -1 for a byte that cannot
        // start a character. For C3 A9, C3 >> 5 is 6, so one follows; the mask 0x1F leaves 3, and
        // (3 << 6) | 0x29 gives 233, which is é.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below could read
        // past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) good = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!good) {
            out.push_back(U'?');
            // Skips just the lead byte, so a valid character right after it survives: C3 41
            // decodes to a question mark and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace client
