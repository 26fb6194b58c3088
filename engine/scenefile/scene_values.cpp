/*
 * Turns TOML values and the short texts for paths, references and calls into engine values, and
 * checks numbers against a field's limits. The functions keep no state between calls; the readers
 * and parsers return false and fill the error text when input is refused, and the caller adds the
 * field and line. Vectors and colors are read through one number reader, and references and calls
 * share one path splitter, so their rules stay alike. Reading does not apply a field's limits:
 * limitsOf and checkLimits do that as a separate step afterwards. An argument is likewise
 * converted only after its call is parsed, once the method's kind is known.
 */
#include "engine/scenefile/internal/scene_values.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/scene.hpp"

namespace engine {

namespace {

// Accepts ASCII letters, digits and '_' with no digit in front, whatever the locale: "Door2"
// passes, "2Door" and the empty text do not.
bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Reads an array of minCount to maxCount numbers. On failure out may hold the numbers before the
// bad one, so callers use it only after true.
bool readNumbers(const toml::node& n, std::size_t minCount, std::size_t maxCount,
                 std::vector<float>& out, std::string& error) {
    const toml::array* a = n.as_array();
    const auto want = [&] {
        return minCount == maxCount
                   ? std::to_string(minCount) + " numbers"
                   : std::to_string(minCount) + " or " + std::to_string(maxCount) + " numbers";
    };
    // A value that is no array and an array of the wrong length share one message; only the array
    // adds its length, such as " of 2".
    if (!a || a->size() < minCount || a->size() > maxCount) {
        error = "expected " + want() + ", not " + toml_util::describe(n) +
                (a ? " of " + std::to_string(a->size()) : "");
        return false;
    }
    out.clear();
    for (const toml::node& x : *a) {
        float f = 0;
        if (!readFloat(x, f, error)) return false;
        out.push_back(f);
    }
    return true;
}

// Whole limits as plain digits ("between 0 and 1000"), others as few digits as they need.
std::string limitText(double x) {
    // The size test comes before the cast because a long long cannot hold every double, infinity
    // included. 1000 prints as "1000", while 0.5 goes on to %g and prints as "0.5".
    if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

}  // namespace

// A field's own limits come first. Without them the float kinds still get the default range, while
// an Int or any other kind has none.
std::optional<FieldLimits> limitsOf(const FieldBinding& f) {
    if (f.limits) return f.limits;
    switch (f.kind) {
        case FieldKind::Float:
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Color:
            return kDefaultLimits;
        default:
            return std::nullopt;
    }
}

bool checkLimits(std::string_view name, const FieldLimits& limits, const FieldScalar& v,
                 std::string& error) {
    bool inside = true;
    // Results add up, so a single component out of range refuses the whole vector or color.
    const auto check = [&](double x) { inside = inside && limits.contains(x); };
    // At most one of these tests finds its type in the variant. Values without numbers, such as
    // strings, match none and pass.
    if (const int* i = std::get_if<int>(&v)) check(*i);
    if (const float* f = std::get_if<float>(&v)) check(*f);
    if (const Vec2* p = std::get_if<Vec2>(&v)) check(p->x), check(p->y);
    if (const Vec3* p = std::get_if<Vec3>(&v)) check(p->x), check(p->y), check(p->z);
    if (const Color* c = std::get_if<Color>(&v)) check(c->r), check(c->g), check(c->b), check(c->a);
    if (inside) return true;
    error = std::string(name) + " must be between " + limitText(limits.low) + " and " +
            limitText(limits.high);
    return false;
}

// Splits at '/' and refuses empty names, so "", "/A", "A/" and "A//B" all fail. On failure names
// may hold the parts before the bad one.
bool splitPath(std::string_view path, std::vector<std::string>& names, std::string& error) {
    names.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For the last name slash is npos and the length is far too large, which substr cuts to
        // the end of the text. In "Canvas/Panel" the first round takes 6 characters, the second
        // starts at 7 and takes the rest.
        const std::string_view name = path.substr(start, slash - start);
        if (name.empty()) {
            error = "path '" + std::string(path) + "' has an empty name";
            return false;
        }
        // '#' and '@' mark the type and the start of a reference, so a name holding one could not
        // be told apart from them.
        if (name.find_first_of("#@") != std::string_view::npos) {
            error = "name '" + std::string(name) + "' in path '" + std::string(path) +
                    "' may not hold '#' or '@'";
            return false;
        }
        names.emplace_back(name);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

GameObject* findLive(const Scene& scene, std::string_view path) {
    std::vector<std::string> names;
    std::string error;
    // A malformed path counts as not found, and its error text is dropped.
    if (!splitPath(path, names, error)) return nullptr;
    GameObject* at = nullptr;
    // If several roots share the name, the first in the scene's order is taken, and the search
    // does not go back to the others when a child is missing.
    for (GameObject* r : scene.rootObjects())
        if (r->name() == names.front()) {
            at = r;
            break;
        }
    // Each step looks for the next name from the object reached so far; a missing child sets at to
    // null, which ends the loop and is the result.
    for (std::size_t i = 1; at && i < names.size(); ++i) {
        Transform* child = at->transform().find(names[i]);
        at = child ? &child->gameObject() : nullptr;
    }
    return at;
}

// A number written as 3.0 is refused, as it is a float in TOML.
bool readInt(const toml::node& n, int& out, std::string& error) {
    const auto* i = n.as_integer();
    if (!i) {
        error = "expected an integer, not " + toml_util::describe(n);
        return false;
    }
    const std::int64_t v = i->get();
    // TOML integers have 64 bits. Without this test the cast could turn a large number into an
    // unrelated small one.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error = "integer " + std::to_string(v) + " is out of range";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool readFloat(const toml::node& n, float& out, std::string& error) {
    // Whole numbers may be written without a point. Large ones are rounded to the nearest float:
    // 16777217 becomes 16777216.
    if (const auto* i = n.as_integer()) {
        out = static_cast<float>(i->get());
        return true;
    }
    if (const auto* f = n.as_floating_point()) {
        // Out of a float's range stays out of every field's limits (a plain cast is undefined).
        const double d = f->get();
        constexpr double kMax = std::numeric_limits<float>::max();
        constexpr float kInf = std::numeric_limits<float>::infinity();
        out = std::isnan(d) ? std::numeric_limits<float>::quiet_NaN()
              : d > kMax    ? kInf
              : d < -kMax   ? -kInf
                            : static_cast<float>(d);
        return true;
    }
    error = "expected a number, not " + toml_util::describe(n);
    return false;
}

bool readVec2(const toml::node& n, Vec2& out, std::string& error) {
    std::vector<float> v;
    if (!readNumbers(n, 2, 2, v, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool readVec3(const toml::node& n, Vec3& out, std::string& error) {
    std::vector<float> v;
    if (!readNumbers(n, 3, 3, v, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Takes two or three numbers; z is used only when the third is left out.
bool readVec2or3(const toml::node& n, Vec3& out, float z, std::string& error) {
    std::vector<float> v;
    if (!readNumbers(n, 2, 3, v, error)) return false;
    out = {v[0], v[1], v.size() == 3 ? v[2] : z};
    return true;
}

bool readColor(const toml::node& n, Color& out, std::string& error) {
    std::vector<float> v;
    if (!readNumbers(n, 3, 4, v, error)) return false;
    // Three numbers make an opaque color, as alpha is then 1.
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    return true;
}

// Splits "@Canvas/Panel#Button" into the path "Canvas/Panel" and the type "Button". Only the form
// is checked here, not whether such an object or type exists.
bool parseReference(std::string_view text, ReferenceText& out, std::string& error) {
    if (!text.starts_with('@')) {
        error = "a reference starts with '@' (\"@Canvas/Panel\"), not '" + std::string(text) + "'";
        return false;
    }
    text.remove_prefix(1);
    // The last '#' starts the type. In "@A#B#C" the path would be "A#B", which splitPath then
    // refuses.
    const std::size_t hash = text.rfind('#');
    out.path = std::string(text.substr(0, hash));
    out.type = hash == std::string_view::npos ? "" : std::string(text.substr(hash + 1));
    std::vector<std::string> names;
    if (!splitPath(out.path, names, error)) return false;
    // "@Panel#" fails here: a '#' needs a name after it, while leaving out both is fine.
    if (hash != std::string_view::npos && !isIdentifier(out.type)) {
        error = "'" + out.type + "' after '#' is not a type name";
        return false;
    }
    return true;
}

// Splits a call such as "@Door#Lock.Open(5)" into target, method and argument text. The argument
// stays text, as the kind it needs depends on the method.
bool parseCall(std::string_view text, CallText& out, std::string& error) {
    const auto bad = [&](const std::string& why) {
        error =
            "call '" + std::string(text) + "' " + why + " (write \"@Path#Type.Method(argument)\")";
        return false;
    };
    if (!text.ends_with(')')) return bad("does not end with ')'");
    // The target ends at the first '.' after the type (or, without one, at the first '.'
    // followed by a name and '(').
    const std::size_t hash = text.rfind('#', text.find('('));
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = hash == std::string_view::npos ? 0 : hash; i < text.size(); ++i) {
        if (text[i] != '.') continue;
        const std::size_t open = text.find('(', i);
        // Requiring a plain name up to '(' lets a path contain dots. In "Door.v2.Open()" the first
        // dot gives "v2.Open", which is no name, so the second one is used.
        if (open != std::string_view::npos && isIdentifier(text.substr(i + 1, open - i - 1))) {
            dot = i;
            break;
        }
    }
    // A dot at position 0 would leave the target empty.
    if (dot == std::string_view::npos || dot == 0) return bad("names no Target.Method");
    const std::size_t open = text.find('(', dot);
    out.method = std::string(text.substr(dot + 1, open - dot - 1));
    std::string target(text.substr(0, dot));
    // A call may leave out the '@', which a field's reference may not; it is added so that
    // parseReference can read both.
    if (!target.starts_with('@')) target.insert(target.begin(), '@');
    if (!parseReference(target, out.target, error)) return false;
    // Leaves out both brackets. In "@Door.Open(5)" the size is 13 and '(' is at 10, so one
    // character is taken. The closing ')' checked above keeps the length from going below zero.
    std::string_view arg = text.substr(open + 1, text.size() - open - 2);
    while (!arg.empty() && arg.front() == ' ') arg.remove_prefix(1);
    while (!arg.empty() && arg.back() == ' ') arg.remove_suffix(1);
    // Set before the quotes are removed, so ("") counts as an argument that is empty, while ()
    // counts as none.
    out.hasArgument = !arg.empty();
    out.quoted = false;
    out.argument.clear();
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') {
        out.quoted = true;
        for (std::size_t i = 1; i + 1 < arg.size(); ++i) {
            char c = arg[i];
            if (c == '\\') {
                // A backslash just before the closing quote would take that quote as its character
                // and leave the string open.
                if (i + 2 >= arg.size()) return bad("ends inside an escape");
                c = arg[++i];
            } else if (c == '"') {
                return bad("has a quote inside its string argument (write \\\")");
            }
            out.argument += c;
        }
    } else {
        out.argument = std::string(arg);
    }
    return true;
}

// Converts the argument text to the kind the method takes. The errors read on from the method's
// name, which the caller puts in front.
bool convertArgument(const CallText& call, ArgKind kind, CallArgument& out, std::string& error) {
    const std::string& a = call.argument;
    const char* first = a.data();
    const char* last = a.data() + a.size();
    switch (kind) {
        case ArgKind::None:
            if (call.hasArgument) {
                error = "takes no argument";
                return false;
            }
            out = std::monostate{};
            return true;
        case ArgKind::Int: {
            int v = 0;
            auto [p, ec] = std::from_chars(first, last, v);
            // Text left over counts as a failure, so "5x" is refused, as are numbers too large for
            // an int. Quotes mark a string, so "5" in quotes is not taken as a number.
            if (call.quoted || !call.hasArgument || ec != std::errc{} || p != last) {
                error = "takes an int, not '" + a + "'";
                return false;
            }
            out = v;
            return true;
        }
        case ArgKind::Float: {
            float v = 0;
            auto [p, ec] = std::from_chars(first, last, v);
            // from_chars also reads "inf" and "nan", so the value itself has to be tested as well.
            if (call.quoted || !call.hasArgument || ec != std::errc{} || p != last ||
                !std::isfinite(v)) {
                error = "takes a number, not '" + a + "'";
                return false;
            }
            out = v;
            return true;
        }
        case ArgKind::String:
            // A string may be written without quotes, so Play(jump) passes "jump". An empty one
            // needs them: Play("") is accepted and Play() is not.
            if (!call.hasArgument && !call.quoted) {
                error = "takes a string";
                return false;
            }
            out = a;
            return true;
    }
    return false;
}

}  // namespace engine
