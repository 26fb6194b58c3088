#pragma once
// Places a label's glyphs in its rectangle: runs of sizes on shared baselines, lines broken at
// newlines and between words that would pass the right edge, aligned as the label asks.
#include <vector>

#include "client/font_atlas.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text.hpp"

namespace client {

struct GlyphQuad {
    engine::Rect rect;  // screen pixels, y down
    engine::Vec2 uv0, uv1;
};

// `pixelsPerUnit` turns the runs' sizes (reference pixels) into screen pixels.
std::vector<GlyphQuad> layoutText(const FontAtlas& font, const std::vector<engine::TextRun>& runs,
                                  float pixelsPerUnit, const engine::Rect& rect,
                                  engine::TextAlignment alignment);

}  // namespace client
