#pragma once
// Readable C++ type names for log lines and error messages.
#include <string>
#include <typeinfo>

namespace engine {

std::string typeName(const std::type_info& type);

}  // namespace engine
