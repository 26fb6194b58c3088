#pragma once
// Small readers for the console's command lines.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::console_words {

std::string_view trimmed(std::string_view s);
// The first word and the rest, both trimmed.
std::pair<std::string_view, std::string_view> firstWord(std::string_view line);
// "@Path#Type.field VALUE" split after the field name (paths may hold spaces); nullopt when
// no field reference starts the text.
std::optional<std::pair<std::string_view, std::string_view>> fieldAndValue(std::string_view s);
std::optional<int> wholeNumber(std::string_view s);
std::optional<long long> count(std::string_view s, long long low, long long high);
std::optional<float> number(std::string_view s, float low, float high);

}  // namespace engine::console_words
