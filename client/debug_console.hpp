#pragma once
// The window's debug console on Dear ImGui, opened and closed by F1: the object tree with the
// active flags, each component's fields (read and edited in place) and methods (called by name
// with their argument), the time scale, the scenes of the build list, the saved keys and the
// log, with a command line taking the headless console's commands. Every change goes through
// those commands. Nothing of ImGui is made before the first F1, and nothing is built or drawn
// while the console is closed.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "client/log_history.hpp"
#include "engine/console/console.hpp"
#include "engine/core/handle.hpp"

namespace client {

class DebugConsole {
  public:
    // `log`: lines kept from before the window opened (null: from now on).
    DebugConsole(engine::Engine& engine, engine::ConsoleSettings settings, bool glEs,
                 std::shared_ptr<LogHistory> log);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    bool isOpen() const { return open_; }
    // Opens (starting ImGui the first time) or closes the console.
    void toggle(SDL_Window* window);
    // While open, ImGui sees every event; true when it keeps this one from the game (the mouse
    // over the console, typing into it).
    bool takes(const SDL_Event& event);
    // Builds and draws the console over the frame, then runs the commands its widgets gave.
    void draw();
    // `quit` was typed.
    bool quitAsked() const { return console_.quitAsked(); }

  private:
    void drawScenes();
    void drawRoots(const std::vector<engine::GameObject*>& roots);
    void drawObject(engine::GameObject& object);
    void drawInspector();
    void drawComponent(engine::Component& component, const std::string& path, int index);
    void drawKeys();
    void drawLog();
    // Run after the frame is built: a command may switch scenes or destroy what is drawn.
    void queue(std::string command) { pending_.push_back(std::move(command)); }
    // The buffer of an input, refreshed from `live` unless the input is being edited.
    std::string& buffer(const std::string& id, const std::string& live);

    engine::Engine& engine_;
    engine::Console console_;
    std::shared_ptr<LogHistory> log_;
    bool glEs_;
    bool started_ = false;
    bool open_ = false;
    engine::Handle<engine::GameObject> selected_;
    std::map<std::string, std::string> buffers_;
    // The input being typed into (kept from the live value), this frame's and the last's.
    std::string editing_, editingNow_;
    std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> activeChanges_;
    std::string commandLine_;
    std::vector<std::string> pending_;
    // The commands run and their answers, newest last.
    std::vector<std::string> answers_;
    // This ImGui reads a key's state once a frame: a key let go in the frame it went down (a
    // quick tap while frames are slow) is let go for it in the next frame instead.
    std::vector<int> downThisFrame_;
    std::vector<SDL_Event> lateKeyUps_;
    float timeScale_ = 1.0f;
    int sceneChoice_ = 0;
};

}  // namespace client
