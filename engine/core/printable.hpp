#pragma once
// Outside text (file lines, environment values) made safe to print on one terminal line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Printable ASCII and well-formed UTF-8 stay; control characters, stray bytes and broken
// sequences become \xNN. Longer text is cut at about `maxLength` bytes with "..." after it.
std::string printable(std::string_view text, std::size_t maxLength = 160);

}  // namespace engine
