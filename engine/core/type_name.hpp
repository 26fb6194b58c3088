#pragma once
// Readable C++ type names for log lines and error messages.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

std::string typeName(const std::type_info& type);
std::string typeName(std::type_index type);

}  // namespace engine
