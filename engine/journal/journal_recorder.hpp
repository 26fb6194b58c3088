#pragma once
// Records a run's journal: hears every input call made on the Input service and the UI pointer
// layer, keeps those made between frames (the outside world's: the window's events, a script
// handed over, a player program) and writes them with each frame's seconds. Calls made during
// a frame come from the game itself, which makes them again when the journal is played.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input_tap.hpp"
#include "engine/journal/journal_file.hpp"

namespace engine {

class Input;
class UiInput;

class JournalRecorder : public InputTap {
  public:
    // What a run starts from, read from the engine's services now: the saved keys, the
    // quality level, the date and the network (the rest the caller fills in).
    static JournalStart startOf(const Engine& engine);

    // Opens the file and listens from now on; throws JournalError when it cannot be written.
    JournalRecorder(Engine& engine, const std::filesystem::path& file, JournalStart start);
    ~JournalRecorder() override;
    JournalRecorder(const JournalRecorder&) = delete;
    JournalRecorder& operator=(const JournalRecorder&) = delete;

    // Just before each Engine::frame, with the seconds it is given.
    void frame(float seconds);
    // Ends the journal with the state the run reached and returns its hash; throws
    // JournalError when the file could not be written whole.
    std::uint64_t finish();

    void key(Key key, bool down) override;
    void padButton(PadButton button, bool down) override;
    void padAxis(PadAxis axis, float value) override;
    void releaseAll() override;
    void onScreenLayer(bool active) override;
    void touch() override;
    void playScript(const InputScript& script) override;
    void stopScript() override;
    void pointerDown(int pointerId, float x, float y) override;
    void pointerMove(int pointerId, float x, float y) override;
    void pointerUp(int pointerId, float x, float y) override;
    void cancelPointers() override;
    void screenSize(int width, int height) override;

  private:
    void add(JournalEvent event);
    void detach();
    // What changed outside the game since the start or the last frame: saved keys the machine
    // set before the first frame (the quality chosen for the renderer), the quality level.
    void noteOutsideChanges(std::vector<JournalEvent>& into);

    Engine& engine_;
    Input* input_ = nullptr;
    UiInput* ui_ = nullptr;
    JournalWriter writer_;
    JournalStart start_;
    std::vector<JournalEvent> pending_;
    std::int32_t quality_ = 0;
    std::optional<std::pair<int, int>> screen_;
    bool finished_ = false;
};

}  // namespace engine
