/*
 * Works in two passes. The first breaks the runs into lines of items, each with its x from the
 * line's start; the second, knowing the width of each line and the total height, aligns them in
 * the rectangle and emits quads. Font metrics are in pixels at the bake size, so each use scales
 * them by size / kBakeSize.
 */
#include "client/text_layout.hpp"

#include <algorithm>

namespace client {

namespace {

struct Item {
    char32_t c;
    float size;  // screen pixels
    float x = 0;
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    float size = 0;  // the largest size on the line
};

float advanceOf(const FontAtlas& font, const Item& i) {
    return font.glyph(i.c).advance * i.size / FontAtlas::kBakeSize;
}

}  // namespace

std::vector<GlyphQuad> layoutText(const FontAtlas& font, const std::vector<engine::TextRun>& runs,
                                  float pixelsPerUnit, const engine::Rect& rect,
                                  engine::TextAlignment alignment) {
    std::vector<Line> lines(1);
    float lastSize = 0;
    // A line left without characters takes the size of the run being read, so an empty line still
    // takes up height.
    auto newLine = [&] {
        if (lines.back().size == 0) lines.back().size = lastSize;
        lines.emplace_back();
    };
    for (const engine::TextRun& run : runs) {
        const float size = run.size * pixelsPerUnit;
        lastSize = size;
        const std::u32string text = decodeUtf8(run.text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n') {
                newLine();
                continue;
            }
            Line* line = &lines.back();
            // Wrap before a word that would cross the right edge, unless it starts the line.
            if (c != U' ' && (i == 0 || text[i - 1] == U' ') && !line->items.empty()) {
                float word = 0;
                for (std::size_t k = i; k < text.size() && text[k] != U' ' && text[k] != U'\n'; ++k)
                    word += advanceOf(font, {text[k], size});
                // The half pixel absorbs rounding. In a rectangle 100 wide with 60 used, a word of
                // 40.4 stays and one of 40.6 wraps.
                if (line->width + word > rect.width + 0.5f) {
                    // The space that ended the line does not count towards its width.
                    while (!line->items.empty() && line->items.back().c == U' ') {
                        line->width -= advanceOf(font, line->items.back());
                        line->items.pop_back();
                    }
                    newLine();
                    // emplace_back() may have moved the lines, so the old pointer must not be
                    // used.
                    line = &lines.back();
                }
            }
            // Spaces at the start of a line are dropped, except on the first line.
            if (c == U' ' && line->items.empty() && lines.size() > 1) continue;
            Item item{c, size};
            item.x = line->width;
            line->width += advanceOf(font, item);
            line->size = std::max(line->size, size);
            line->items.push_back(item);
        }
    }
    if (lines.back().size == 0) lines.back().size = lastSize;

    const float lineFactor =
        (font.ascent() - font.descent() + font.lineGap()) / FontAtlas::kBakeSize;
    float total = 0;
    for (const Line& l : lines) total += l.size * lineFactor;
    // The nine alignments count row by row: 5 gives column 2 and row 1, the middle right.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    float y = rect.y;
    if (row == 1) y += 0.5f * (rect.height - total);
    if (row == 2) y += rect.height - total;

    std::vector<GlyphQuad> quads;
    for (const Line& l : lines) {
        float x = rect.x;
        if (column == 1) x += 0.5f * (rect.width - l.width);
        if (column == 2) x += rect.width - l.width;
        // The largest size on the line sets the baseline, so smaller runs stand on it too.
        const float baseline = y + l.size * font.ascent() / FontAtlas::kBakeSize;
        for (const Item& i : l.items) {
            const FontAtlas::Glyph& g = font.glyph(i.c);
            // A glyph without width needs no quad; its advance is already in the x of the items
            // after it.
            if (g.x1 <= g.x0) continue;
            const float k = i.size / FontAtlas::kBakeSize;
            GlyphQuad q;
            q.rect = {x + i.x + g.x0 * k, baseline + g.y0 * k, (g.x1 - g.x0) * k,
                      (g.y1 - g.y0) * k};
            q.uv0 = {g.u0, g.v0};
            q.uv1 = {g.u1, g.v1};
            quads.push_back(q);
        }
        y += l.size * lineFactor;
    }
    return quads;
}

}  // namespace client
