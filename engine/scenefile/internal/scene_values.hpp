#pragma once
// Reading plain values and the small text forms of scene files: paths, references
// (`@Canvas/Panel#Button`) and calls (`@Canvas/Panel#Button.click()`). Internal to the module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/binding_value.hpp"
#include "engine/scenefile/internal/toml.hpp"

namespace engine {

class GameObject;
class Scene;

// "A/B/C" into its names; false (with why) for an empty name or a name with '#' or '@'.
bool splitPath(std::string_view path, std::vector<std::string>& names, std::string& error);
// The object of the scene at a path of names from a root, or null.
GameObject* findLive(const Scene& scene, std::string_view path);

bool readInt(const toml::node& n, int& out, std::string& error);
bool readFloat(const toml::node& n, float& out, std::string& error);
bool readVec2(const toml::node& n, Vec2& out, std::string& error);
bool readVec3(const toml::node& n, Vec3& out, std::string& error);
// Two numbers (z takes `z`) or three.
bool readVec2or3(const toml::node& n, Vec3& out, float z, std::string& error);
// Three numbers (alpha 1) or four.
bool readColor(const toml::node& n, Color& out, std::string& error);

// The limits that hold for a field: its table's, else kDefaultLimits for the float kinds;
// none for the others.
std::optional<FieldLimits> limitsOf(const FieldBinding& f);
// False, with "<name> must be between A and B" in `error`, when a number of `v` lies outside
// `limits` (NaN lies outside every range).
bool checkLimits(std::string_view name, const FieldLimits& limits, const FieldScalar& v,
                 std::string& error);

// A reference: "@path" or "@path#Type".
struct ReferenceText {
    std::string path;
    std::string type;
};
bool parseReference(std::string_view text, ReferenceText& out, std::string& error);

// A call: "@path#Type.Method(argument)" (the '@' and '#Type' may be left out). The argument
// is kept as written (a string's quotes removed); `quoted` tells a string from a number.
struct CallText {
    ReferenceText target;
    std::string method;
    std::string argument;
    bool hasArgument = false;
    bool quoted = false;
};
bool parseCall(std::string_view text, CallText& out, std::string& error);
// The argument converted for a method taking `kind`.
bool convertArgument(const CallText& call, ArgKind kind, CallArgument& out, std::string& error);

}  // namespace engine
