#pragma once
// The one rich-text tag the game writes: <size=N>...</size>. Text is split into runs of one
// size each so the painter can draw them; anything that is not a well-formed, matched size tag
// stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    float size = 0.0f;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Runs in reading order; neighbours of the same size are merged and empty runs dropped.
// N is a positive number (digits, at most one decimal point); tags nest.
std::vector<TextRun> parseSizeTags(std::string_view text, float baseSize);

}  // namespace engine
