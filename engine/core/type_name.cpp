/*
 * Turns type_info and type_index names into readable text with the C++ ABI demangler, falling back
 * to the raw name when demangling fails.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

std::string demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

std::string typeName(const std::type_info& type) {
    return demangle(type.name());
}

std::string typeName(std::type_index type) {
    return demangle(type.name());
}

}  // namespace engine
