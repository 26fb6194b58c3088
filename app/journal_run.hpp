#pragma once
// The journal's part of a run, the same in the window and headless:
//  --record FILE  the run's start (seed, scene, saved progress, date...) and every input it
//                 takes between frames, with each frame's seconds, go to FILE;
//  --replay FILE  the journal is read and checked whole before anything starts, the run starts
//                 as the recorded one did and each frame gets the recorded input and seconds.
// Both end by printing "state hash <16 hex digits>"; a replay that ends elsewhere than its
// recording says so and fails.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "app/command_line.hpp"
#include "app/game_setup.hpp"
#include "engine/journal/journal.hpp"

namespace engine {
class Engine;
class JournalPlayer;
class JournalRecorder;
}  // namespace engine

namespace app {

// What a journal says made it.
extern const char* const kGameVersion;

class RunJournal {
  public:
    RunJournal();
    ~RunJournal();
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    // Before anything else: reads the journal to replay and turns the options into the
    // recorded run's (scene, seed, ads, a folder of its own for the saved progress). On
    // failure it prints one line and returns the exit code (1 for a journal refused).
    std::optional<int> prepare(Options& options, std::ostream& err);
    // After the game is set up, before the first scene is built.
    void beforeStartScene(engine::Engine& engine);
    // Once the first scene is built: recording starts. The exit code on failure.
    std::optional<int> afterStartScene(engine::Engine& engine, const Options& options,
                                       const GameSetup& setup, std::ostream& err);

    bool replaying() const { return journal_.has_value(); }
    // A replay's next frame: its recorded input given, its seconds; nothing after the last.
    std::optional<float> nextReplayFrame();
    // A recording notes each frame's seconds just before the engine runs it.
    void noteFrame(float seconds);
    std::size_t replayFrames() const;
    // The screen size the recording's first frame had (the window's), if it had one.
    std::optional<std::pair<int, int>> recordedScreen() const;

    // Prints the state hash; a replay that ended elsewhere than its recording, or a journal
    // that could not be written, turns `exitCode` into 1.
    int finish(engine::Engine& engine, int exitCode, std::ostream& out, std::ostream& err);

  private:
    std::optional<engine::Journal> journal_;
    std::unique_ptr<engine::JournalPlayer> player_;
    std::unique_ptr<engine::JournalRecorder> recorder_;
    std::optional<engine::JournalStart> start_;
    std::filesystem::path recordFile_;
    // A replay's saved progress when no folder was given, removed afterwards.
    std::filesystem::path scratch_;
};

}  // namespace app
