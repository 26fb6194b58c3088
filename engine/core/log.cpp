/*
 * Routes every log line through one logger into a fan-out sink, which passes it on to the console,
 * an optional file and any live captures. The logger drops what is below debug, then each sink
 * applies its own level. Outputs are switched by adding sinks to the fan-out or removing them, so
 * the logger itself stays the same. All of it hangs on one shared state, built on first use.
 */
#include "engine/core/log.hpp"

#include <algorithm>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> fanout =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> file;
    bool consoleOn = true;

    LogState() {
        console->set_pattern("[%l] %v");
        // Diagnostics stay in the log (captures see them); the terminal shows info and up.
        console->set_level(spdlog::level::info);
        fanout->add_sink(console);
        logger = std::make_shared<spdlog::logger>("engine", fanout);
        logger->set_level(spdlog::level::debug);
        // Lines below warn may wait in the file's buffer; a warning or worse pushes them out at
        // once.
        logger->flush_on(spdlog::level::warn);
        // A sink that cannot write (the log file on a full disk) must not fill the terminal.
        logger->set_error_handler([](const std::string&) {});
    }
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

// The base class holds mutex_ while it calls sink_it_, so the other methods take the same lock,
// and sink_it_ must not take it again.
class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void reset() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view that ends with the call, hence the copy; it carries no level
        // or time.
        lines_.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

  private:
    std::vector<std::string> lines_;
};

spdlog::logger& log() {
    return *state().logger;
}

void setLogToStderr(bool on) {
    auto& s = state();
    // Without this check, turning it on twice would add the console twice and print each line
    // double.
    if (on == s.consoleOn) return;
    s.consoleOn = on;
    if (on)
        s.fanout->add_sink(s.console);
    else
        s.fanout->remove_sink(s.console);
}

void setLogVerbose(bool on) {
    state().console->set_level(on ? spdlog::level::debug : spdlog::level::info);
}

bool setLogFile(const std::filesystem::path& file, std::string& error) {
    auto& s = state();
    constexpr std::size_t kMaxBytes = 1 << 20;
    std::shared_ptr<spdlog::sinks::sink> sink;
    // The new file is opened first, so a failure leaves the current one in use.
    try {
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxBytes, 1);
    } catch (const spdlog::spdlog_ex& e) {
        error = e.what();
        return false;
    }
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    sink->set_level(spdlog::level::debug);
    if (s.file) s.fanout->remove_sink(s.file);
    s.file = std::move(sink);
    s.fanout->add_sink(s.file);
    return true;
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    state().fanout->add_sink(sink_);
}

LogCapture::~LogCapture() {
    // The fan-out shares ownership of the sink and would go on filling it.
    state().fanout->remove_sink(sink_);
}

std::vector<std::string> LogCapture::lines() const {
    return sink_->snapshot();
}

bool LogCapture::contains(const std::string& text) const {
    return count(text) > 0;
}

int LogCapture::count(const std::string& text) const {
    auto all = lines();
    // Counts lines, not occurrences: "a" in the single line "a a" gives 1.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

void LogCapture::clear() {
    sink_->reset();
}

}  // namespace engine
