#pragma once
// The window client's main loop: events into the engine's input, one engine frame of measured
// time, the scene and the UI drawn, the buffers swapped; until the window closes or the
// platform asks to quit.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "client/font_atlas.hpp"
#include "client/log_history.hpp"
#include "client/window.hpp"
#include "engine/console/console.hpp"
#include "engine/core/engine.hpp"

namespace client {

struct AppOptions {
    WindowOptions window;
    // Automated runs: stop after this many frames (saving the last one when a file is given).
    // They step the engine at a fixed 1/60 s so that the picture does not depend on speed.
    std::optional<long long> frames;
    std::optional<std::filesystem::path> screenshot;
    // F12 screenshots go here.
    std::filesystem::path dataDir = ".";
    std::filesystem::path fontFile = kDefaultFontFile;
    // The F3 overlay from the first frame.
    bool overlay = false;
    // The interface over the world; off for pictures of the world alone.
    bool drawUi = true;
    // The 3D view at this share of the window (0.5 to 1); unset: adapted to the frame time in
    // play, the full window in automated runs.
    std::optional<float> renderScale;
    // Called before each frame's events are read, with the number of frames run so far
    // (automated walks push their clicks here).
    std::function<void(long long frame)> beforeFrame;
    // What F1's debug console knows of the game (its saved keys).
    engine::ConsoleSettings console;
    // The log lines its Log page shows, kept since the run began (null: since the window opened).
    std::shared_ptr<LogHistory> log;
    // Called once the window's OpenGL context is up, with its renderer string (GL_RENDERER).
    std::function<void(const std::string& renderer)> onRenderer;
    // A recording: called with each frame's seconds just before the engine runs it.
    std::function<void(float seconds)> onFrame;
    // A replay: gives each frame's recorded input to the engine and returns its seconds, or
    // nothing after the last frame (the loop ends). While set, the player's keys, pointer and
    // window size do not reach the game (the window still closes, F3 and F12 still work).
    std::function<std::optional<float>()> replayFrame;
};

class App {
  public:
    App(engine::Engine& engine, AppOptions options)
        : engine_(engine), options_(std::move(options)) {}

    // The exit code: 0 when the window closed (or the frames ran), 1 without a display, a
    // font or a GL context. Problems go to `err` as one line.
    int run(std::ostream& out, std::ostream& err);

  private:
    engine::Engine& engine_;
    AppOptions options_;
};

}  // namespace client
