#pragma once
// A file's text with one planted edit, for tests that break a content file on purpose.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace game::test {

// `text` with its first `from` replaced by `to`, and the line (from 1) that holds the edit.
inline std::pair<std::string, int> replacedFirst(const std::string& text, const std::string& from,
                                                 const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return {text, 0};
    std::string edited = text;
    edited.replace(at, from.size(), to);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    return {edited, line};
}

}  // namespace game::test
