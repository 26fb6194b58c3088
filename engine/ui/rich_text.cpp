/*
 * Splits tagged text into runs of one size in three steps: tokenize() cuts it into literals and
 * tags, parseSizeTags() pairs the tags, and a last walk applies the sizes with a stack. Pairing
 * has to finish before the walk, because whether an opening tag counts depends on a close that
 * comes later. Tokens are views into the caller's text, and characters are copied only when
 * append() builds the runs.
 */
#include "engine/ui/rich_text.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

struct Token {
    enum Kind { Literal, Open, Close } kind;
    std::string_view text;  // the characters, for literals and for tags that end up unmatched
    float size = 0.0f;
    bool matched = false;
};

// The size of a well-formed opening tag at the start of `s`, and its length.
std::optional<std::pair<float, std::size_t>> openTagAt(std::string_view s) {
    if (!s.starts_with(kOpen)) return std::nullopt;
    const std::size_t close = s.find('>', kOpen.size());
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view number = s.substr(kOpen.size(), close - kOpen.size());
    int digits = 0, points = 0;
    // Checked by hand because from_chars alone would also take a minus sign, an exponent such as
    // 1e3, or inf. A second point, as in 1.2.3, or no digit at all makes the whole tag plain text.
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    float value = 0.0f;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits alone do not guarantee a usable float: a number too long for the range comes back as
    // an error here.
    if (err != std::errc() || end != number.data() + number.size()) return std::nullopt;
    // Zero passes the digit check, so it is turned away here and the tag stays in the text.
    if (!(value > 0.0f) || !std::isfinite(value)) return std::nullopt;
    return std::pair{value, close + 1};
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    // Emits the literal waiting before `end`; two tags that touch leave nothing between them and
    // add no token.
    auto flush = [&](std::size_t end) {
        if (end > literalStart)
            tokens.push_back({Token::Literal, text.substr(literalStart, end - literalStart)});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (auto open = openTagAt(rest)) {
            flush(i);
            tokens.push_back({Token::Open, rest.substr(0, open->second), open->first});
            i += open->second;
            literalStart = i;
        } else if (rest.starts_with(kClose)) {
            flush(i);
            tokens.push_back({Token::Close, rest.substr(0, kClose.size())});
            i += kClose.size();
            literalStart = i;
        } else {
            // A '<' that starts no tag stays in the current literal, since literalStart does not
            // move.
            ++i;
        }
    }
    flush(text.size());
    return tokens;
}

void append(std::vector<TextRun>& runs, std::string_view text, float size) {
    if (text.empty()) return;
    // Merging on equal size joins an unmatched tag with the text around it, so a stray tag does
    // not split a run.
    if (!runs.empty() && runs.back().size == size) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), size});
    }
}

}  // namespace

std::vector<TextRun> parseSizeTags(std::string_view text, float baseSize) {
    std::vector<Token> tokens = tokenize(text);

    // Pair the tags first: a close without an open, or an open never closed, is plain text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            // A close takes the latest open still waiting. With an open of 20, an open of 30 and a
            // single close, the 30 is matched and the 20 is shown as text.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    // The base size sits at the bottom. Matched tags come in pairs with the open first, so
    // pop_back() cannot remove it and back() stays valid. With base 14, "a", open 20, "b", close,
    // "c" gives a at 14, b at 20 and c at 14.
    std::vector<float> sizes{baseSize};
    for (const Token& t : tokens) {
        if (t.kind == Token::Literal || !t.matched) {
            append(runs, t.text, sizes.back());
        } else if (t.kind == Token::Open) {
            sizes.push_back(t.size);
        } else {
            sizes.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
