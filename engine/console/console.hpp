#pragma once
// The debug console's commands, one line in and one line out, for the headless --console run
// and the window's console alike:
//
//   tree [PATH]                     an object's children (the scenes' roots without PATH)
//   get @Path#Type.field            a field's value, as a scene file writes it
//   set @Path#Type.field VALUE      sets it through the field's binding
//   call @Path#Type.Method(arg)     calls a method by name, as a control's event does
//   key get|set|reset NAME [VALUE]  a saved key (reset: removed, so it reads as absent)
//   timescale X                     the engine's time scale
//   scene N|NAME                    switches scenes now
//   frames N                        runs N frames (where the host lets the console step)
//   hash                            the state's hash, as a recorded run ends with it
//   quit                            asks the host to stop
//
// A command that cannot be done answers "error: ..." and changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {

struct ConsoleSettings {
    // The saved keys the game knows; `key` refuses other names. Empty: any name.
    std::vector<std::string> keys;
    // `frames N` steps the engine at this frame time; unset where the host runs the frames.
    std::optional<float> frameTime;
};

class Console {
  public:
    // Most frames `frames` runs at once: a day at 60 frames a second.
    static constexpr long long kMaxFrames = 86400LL * 60;
    static constexpr float kMaxTimeScale = 100.0f;

    Console(Engine& engine, ConsoleSettings settings)
        : engine_(engine), settings_(std::move(settings)) {}

    // The answer to one command line; empty for a blank line or a "#" comment.
    std::string run(std::string_view line);
    bool quitAsked() const { return quit_; }
    const ConsoleSettings& settings() const { return settings_; }

  private:
    std::string tree(std::string_view path);
    std::string get(std::string_view reference);
    std::string set(std::string_view rest);
    std::string call(std::string_view text);
    std::string key(std::string_view rest);
    std::string timeScale(std::string_view rest);
    std::string scene(std::string_view rest);
    std::string frames(std::string_view rest);
    std::string hash();

    Engine& engine_;
    ConsoleSettings settings_;
    bool quit_ = false;
};

}  // namespace engine
