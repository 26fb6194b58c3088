#pragma once
// Screenshots: the back buffer read before the swap, turned upright and written as PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace client {

// OpenGL reads rows bottom first; images are stored top first.
void flipRows(std::vector<std::uint8_t>& rgba, int width, int height);

// Reads the bound framebuffer's back buffer (RGBA, top row first).
std::vector<std::uint8_t> readBackBuffer(int width, int height);

// False when the file cannot be written.
bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height);

}  // namespace client
