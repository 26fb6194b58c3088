#pragma once
// The last lines of the engine's log, kept while the window runs, for the console's log view.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace spdlog::sinks {
template <typename Mutex>
class ringbuffer_sink;
}

namespace client {

class LogHistory {
  public:
    static constexpr std::size_t kLines = 400;

    // Joins the engine's log until destroyed.
    LogHistory();
    ~LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    // Oldest first, each "[level] text".
    std::vector<std::string> lines() const;

  private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink<std::mutex>> sink_;
};

}  // namespace client
