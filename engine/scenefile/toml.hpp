#pragma once
// toml++ as this module uses it: compiled once, in toml_impl.cpp, with exceptions.
#define TOML_HEADER_ONLY 0
#define TOML_EXCEPTIONS 1
#include <toml++/toml.h>

#include <string>

namespace engine::toml_util {

inline int lineOf(const toml::node& n) {
    return static_cast<int>(n.source().begin.line);
}

// What a value is, for error messages.
inline std::string describe(const toml::node& n) {
    switch (n.type()) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::string:
            return "a string";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "a bool";
        default:
            return "a date or time";
    }
}

}  // namespace engine::toml_util
