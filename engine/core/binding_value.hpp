#pragma once
// The values a binding table moves in and out of components: the arguments of methods called by
// name, and the kinds of fields a scene file can set.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/prefab.hpp"

namespace engine {

class Component;
class Event;
class GameObject;

// What a method called by name takes.
enum class ArgKind { None, Int, Float, String };
using CallArgument = std::variant<std::monostate, int, float, std::string>;

ArgKind argKindOf(const CallArgument& a);
std::string_view argKindName(ArgKind k);

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Color,
    Enum,
    // A Handle<GameObject>.
    Object,
    // A Handle<T> of a component type T.
    Component,
    // An engine::Prefab.
    Prefab,
    // A shared, read-only asset (std::shared_ptr<const T>): clips, meshes, sprites.
    Asset,
    // An engine::Event: calls wired to methods by name.
    Event,
};

std::string_view fieldKindName(FieldKind k);

// References travel wrapped, so that the variant never compares the handle types.
struct ObjectRef {
    Handle<GameObject> handle;
};
struct ComponentRef {
    Handle<Component> handle;
};
struct AssetRef {
    std::shared_ptr<const void> asset;
};

// One value of a field (a list field holds several). Enums travel as their int value, assets
// as type-erased pointers (the field knows their type).
using FieldScalar = std::variant<int, float, bool, std::string, Vec2, Vec3, Color, ObjectRef,
                                 ComponentRef, Prefab, AssetRef>;
// A plain field has exactly one item; a list field any number.
using FieldValue = std::vector<FieldScalar>;

struct EnumName {
    const char* name;
    int value;
};
using EnumNames = std::vector<EnumName>;

struct MethodBinding {
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const CallArgument&)> call;

    // A call without an argument (the argument kind was checked by the caller).
    void operator()(Component& c) const { call(c, CallArgument{}); }
    void operator()(Component& c, const CallArgument& a) const { call(c, a); }
};

// The range every number of a field must lie in (each part of a vector or colour, each item
// of a list), both ends included. A number field without its own limits has kDefaultLimits:
// finite, and far from where a float loses whole units.
struct FieldLimits {
    double low;
    double high;
    bool contains(double x) const { return x >= low && x <= high; }
};
inline constexpr FieldLimits kDefaultLimits{-1e9, 1e9};

struct FieldBinding {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool list = false;
    // Number fields (int, float, vectors, colours): the limits the table gives, if any.
    std::optional<FieldLimits> limits;
    // Enums: their names.
    const EnumNames* enumNames = nullptr;
    // Component references and assets: the C++ type they point at.
    std::type_index target = typeid(void);
    // Component references: whether a component can go into this field.
    std::function<bool(const Component&)> accepts;
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;
    // Event fields only.
    std::function<Event&(Component&)> event;
};

}  // namespace engine
