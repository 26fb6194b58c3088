/*
 * Splits and parses command text without copying it: the string_views handed back point into the
 * caller's text, which has to outlive them, and a number reader that cannot use the whole of its
 * text answers nullopt.
 */
#include "engine/console/console_words.hpp"

#include <charconv>
#include <cmath>

namespace engine::console_words {

namespace {

bool isNameChar(char c, bool first) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (!first && c >= '0' && c <= '9');
}

// Whether `ref` ends in ".name" after its path and type.
bool endsInField(std::string_view ref) {
    const std::size_t dot = ref.rfind('.');
    if (dot == std::string_view::npos) return false;
    // A dot before the last slash or hash belongs to the path, as in "@a.b/C#T", so it does not
    // start a field name.
    const std::size_t slash = ref.rfind('/'), hash = ref.rfind('#');
    if ((slash != std::string_view::npos && slash > dot) ||
        (hash != std::string_view::npos && hash > dot))
        return false;
    const std::string_view name = ref.substr(dot + 1);
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (!isNameChar(name[i], i == 0)) return false;
    return true;
}

}  // namespace

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::pair<std::string_view, std::string_view> firstWord(std::string_view line) {
    line = trimmed(line);
    const std::size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), trimmed(line.substr(space))};
}

std::optional<std::pair<std::string_view, std::string_view>> fieldAndValue(std::string_view s) {
    s = trimmed(s);
    // Each gap is tried in turn and the shortest prefix ending in a field name wins: "@A B#T.x 1
    // 2" fails at "@A" and splits into "@A B#T.x" and "1 2". Letting i reach s.size() accepts a
    // reference with nothing after it, giving an empty value.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != ' ' && s[i] != '\t') continue;
        const std::string_view ref = s.substr(0, i);
        if (endsInField(ref)) return std::pair{ref, trimmed(s.substr(i))};
    }
    return std::nullopt;
}

std::optional<int> wholeNumber(std::string_view s) {
    int n = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, n);
    // from_chars takes no leading space or plus sign; p != end refuses trailing text such as
    // "12x", and an overflow is reported in ec.
    if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
    return n;
}

std::optional<long long> count(std::string_view s, long long low, long long high) {
    long long n = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, n);
    if (s.empty() || ec != std::errc() || p != end || n < low || n > high) return std::nullopt;
    return n;
}

std::optional<float> number(std::string_view s, float low, float high) {
    float x = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, x);
    // from_chars also reads "inf" and "nan"; NaN is false in both range comparisons, so isfinite()
    // is what refuses it.
    if (s.empty() || ec != std::errc() || p != end || !std::isfinite(x) || x < low || x > high)
        return std::nullopt;
    return x;
}

}  // namespace engine::console_words
