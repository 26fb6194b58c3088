/*
 * Starts SDL, opens a window with a GL context and shuts both down again. A Window comes only from
 * open, and its destructor calls SDL_Quit, so it must outlive everything else that uses SDL or the
 * context.
 */
#include "client/window.hpp"

#include <epoxy/gl.h>

#include "engine/core/log.hpp"

namespace client {

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here on, an early return lets the destructor undo whatever was already made.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    // Creating the context also makes it current, which setting the swap interval below needs.
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Not every driver lets us choose; the game runs either way.
    if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0)
        engine::log().debug("the swap interval cannot be set ({}); running without it",
                            SDL_GetError());
    return w;
}

// The context goes before its window, and SDL itself last; the checks cover an open that stopped
// halfway.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

std::string Window::renderer() const {
    // The name can be null, for instance without a current context, and a std::string must not be
    // built from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? std::string(name) : std::string();
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace client
