#pragma once
// A text label. Game code writes `text` directly; the runs are parsed again only when it (or
// the font size) changed since the last read.
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
const EnumNames& enumNames(TextAlignment);

class Text : public Graphic {
  public:
    const CallTable& callTable() const override;
    std::string text;
    // In reference pixels (the canvas scales them to the screen like every other UI size).
    float fontSize = 14.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Off: tags are shown as written.
    bool richText = true;

    // What the painter draws, one size per run.
    const std::vector<TextRun>& runs() const;
    // The text as the player reads it, without tags.
    std::string plainText() const;

  private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable float parsedSize_ = -1.0f;
    mutable bool parsedRich_ = false;
};

}  // namespace engine
