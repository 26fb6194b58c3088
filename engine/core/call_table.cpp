/*
 * Turns argument and field kinds into the wording used in messages, and keeps a binding table's
 * fields in a vector where a name occurs once. addField enforces that rule while a table is
 * assembled on top of its base's entries, and field relies on it when it returns the first match,
 * or null for an unknown name.
 */
#include "engine/core/call_table.hpp"

namespace engine {

// The case numbers are positions in CallArgument: monostate 0, int 1, float 2, string 3.
// Reordering the variant's alternatives means changing them here too.
ArgKind argKindOf(const CallArgument& a) {
    switch (a.index()) {
        case 1:
            return ArgKind::Int;
        case 2:
            return ArgKind::Float;
        case 3:
            return ArgKind::String;
        default:
            return ArgKind::None;
    }
}

std::string_view argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
    }
    return "?";
}

std::string_view fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Int:
            return "an int";
        case FieldKind::Float:
            return "a float";
        case FieldKind::Bool:
            return "a bool";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vec2:
            return "a 2-vector";
        case FieldKind::Vec3:
            return "a 3-vector";
        case FieldKind::Color:
            return "a colour";
        case FieldKind::Enum:
            return "an enum name";
        case FieldKind::Object:
            return "an object reference";
        case FieldKind::Component:
            return "a component reference";
        case FieldKind::Prefab:
            return "a prefab reference";
        case FieldKind::Asset:
            return "an asset name";
        case FieldKind::Event:
            return "a list of calls";
    }
    return "?";
}

const FieldBinding* CallTable::field(std::string_view name) const {
    for (const FieldBinding& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// Assigning over the old entry keeps its position: with base fields a, b, c, a derived b gives a,
// new b, c. Within one list, a repeated name leaves the later entry.
void CallTable::addField(const FieldBinding& f) {
    for (FieldBinding& old : fields_)
        if (old.name == f.name) {
            old = f;
            return;
        }
    fields_.push_back(f);
}

}  // namespace engine
