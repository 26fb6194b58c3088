#pragma once
// The game's window with its OpenGL 3.3 core context.
#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace client {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Wait for the screen's refresh between frames (off for timed and automated runs).
    bool vsync = true;
    std::string title = "Stomptown";
};

class Window {
  public:
    // Null, with the reason in `error`, when SDL's video or the GL context cannot start.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    // Size in window units (mouse positions) and in pixels (drawing).
    void size(int& width, int& height) const;
    void drawableSize(int& width, int& height) const;
    void swap();
    // The OpenGL renderer's name (GL_RENDERER), e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string renderer() const;

  private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace client
