/*
 * Copies the finished frame out of OpenGL into tightly packed RGBA bytes, four per pixel, and
 * encodes such a buffer as PNG. readBackBuffer() already calls flipRows() and makes the pixels
 * opaque, so its result goes to writePng() as it is; a second flip would turn the image upside
 * down again.
 */
#include "client/screenshot.hpp"

#include <algorithm>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace client {

void flipRows(std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Stopping at half the height swaps each pair once: of 5 rows, 0 and 4 then 1 and 3 trade
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        auto top = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        auto bottom = rgba.begin() +
                      static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y));
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
    }
}

std::vector<std::uint8_t> readBackBuffer(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    flipRows(pixels, width, height);
    // The window has no use for alpha; a PNG viewer would show the blend residue.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height) {
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace client
