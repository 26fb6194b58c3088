#pragma once
// The engine's one log. Game diagnostics ("point is:", "value is:") go here too.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/logger.h>

namespace engine {

// The shared logger (name "engine"); writes to standard error unless silenced.
spdlog::logger& log();

// Turns the standard-error output on or off (tests and the headless runner keep it quiet).
void setLogToStderr(bool on);

// Standard error shows info and up: what a player or tester needs (scene changes, refused
// saves and files). Verbose adds the debug lines the game's classes log as they work.
void setLogVerbose(bool on);

// Every line from debug up also goes to `file` (kept under about 1 MiB, with one older copy
// beside it as `<file>.1`). False, with the reason in `error`, when the file cannot be opened;
// a write that fails later (a full disk) is dropped without a word.
bool setLogFile(const std::filesystem::path& file, std::string& error);

// Collects every line logged while it lives, so tests can read what was said.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // True when some line contains the given text.
    bool contains(const std::string& text) const;
    // Number of lines that contain the given text.
    int count(const std::string& text) const;
    void clear();

    class Sink;

  private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
