/*
 * Judges a link in stages that stop at the first failure: characters and percent escapes over the
 * whole text, then the scheme, then the host and port. Each stage after the first works on a slice
 * of the same string_view, and each refusal carries its reason back to the caller. printableUrl
 * stands apart from these checks and accepts any bytes, so it can show a link that was refused.
 */
#include "engine/platform/url_check.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {

bool isHex(char c) {
    // The cast is needed because isxdigit is undefined for negative values, which a plain char
    // above 0x7f can have.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The characters a link may hold unescaped: letters, digits and the delimiters of RFC 3986.
bool isUrlChar(char c) {
    if (isAlnum(c)) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':  // unreserved
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':  // gen-delims
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':  // sub-delims
        case '+':
        case ',':
        case ';':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

// Only `a` is lowered, so `b` must be passed in lower case: "HTTP" matches "http", but not the
// other way round.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

UrlVerdict refuse(std::string reason) {
    return UrlVerdict{false, std::move(reason)};
}

UrlVerdict checkPort(std::string_view port) {
    if (port.empty()) return refuse("empty port");
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first non-digit without an error, so the end test is what refuses
    // "80x". A number too big for int sets ec, and "-1" parses but fails the range.
    if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
        return refuse("bad port");
    return UrlVerdict{true, {}};
}

UrlVerdict checkAuthority(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos)
        // "https://store.example@evil.example" reads as the first host but opens the second.
        return refuse("user name before the host");
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    // Brackets are handled first because the colons inside an IPv6 address would otherwise be
    // taken for the start of the port.
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return refuse("unclosed IPv6 address");
        const std::string_view rest = host.substr(close + 1);
        // `rest` is cut before this line overwrites `host`. For "[::1]:8080" close is 4, so host
        // becomes "::1" and rest is ":8080".
        host = host.substr(1, close - 1);
        if (host.empty()) return refuse("no host");
        for (char c : host)
            if (!isHex(c) && c != ':' && c != '.') return refuse("bad IPv6 address");
        if (!rest.empty()) {
            if (rest.front() != ':') return refuse("text after the IPv6 address");
            hasPort = true;
            port = rest.substr(1);
        }
    } else {
        // Splits at the first colon, so "a:b:1" leaves "b:1" as the port, which checkPort refuses.
        const auto colon = host.find(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty()) return refuse("no host");
        for (char c : host)
            if (!isAlnum(c) && c != '-' && c != '.' && c != '_')
                return refuse("bad character in the host");
    }
    // hasPort tells "host:" from "host": both leave port empty, but only the first is refused for
    // it.
    if (hasPort) return checkPort(port);
    return UrlVerdict{true, {}};
}

}  // namespace

UrlVerdict checkBrowserUrl(std::string_view url) {
    if (url.empty()) return refuse("empty link");
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            return refuse("space, control character or non-ASCII byte at position " +
                          std::to_string(i));
        if (!isUrlChar(c)) return refuse(std::string("character '") + c + "' is not allowed");
        // The size test comes first so that the two reads after it stay inside the view: a link
        // ending in "%4" is refused there.
        if (c == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return refuse("bad percent escape at position " + std::to_string(i));
    }

    const auto colon = url.find(':');
    const auto firstDelimiter = url.find_first_of("/?#");
    // A colon after the first delimiter belongs to the path or query: in "page?t=1:2" it is at 8,
    // behind the '?' at 4, so there is no scheme.
    if (colon == std::string_view::npos || colon == 0 ||
        (firstDelimiter != std::string_view::npos && firstDelimiter < colon))
        return refuse("relative link (no scheme)");
    const std::string_view scheme = url.substr(0, colon);
    if (!equalsNoCase(scheme, "http") && !equalsNoCase(scheme, "https"))
        return refuse("scheme '" + std::string(scheme) + "' is not http or https");

    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return refuse("no host");
    rest.remove_prefix(2);
    // With no delimiter find_first_of returns npos, and substr then takes all that is left.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return checkAuthority(authority);
}

std::string printableUrl(std::string_view url) {
    constexpr std::size_t kMaxShown = 200;
    std::string out;
    // The limit counts input bytes, and each may grow to four characters, so the result can reach
    // 4 * 200 + 3 = 803.
    for (std::size_t i = 0; i < url.size() && i < kMaxShown; ++i) {
        const auto byte = static_cast<unsigned char>(url[i]);
        // The backslash is escaped too, so a link that spells out "\x0a" cannot be confused with
        // one holding a real newline.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += url[i];
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", byte);
            out += buf;
        }
    }
    if (url.size() > kMaxShown) out += "...";
    return out;
}

}  // namespace engine
