/*
 * Adds a ring buffer sink to the engine logger for as long as the object lives, and hands back its
 * lines as text.
 */
#include "client/log_history.hpp"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "engine/core/log.hpp"

namespace client {

LogHistory::LogHistory() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines)) {
    sink_->set_pattern("[%l] %v");
    engine::log().sinks().push_back(sink_);
}

LogHistory::~LogHistory() {
    auto& sinks = engine::log().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogHistory::lines() const {
    std::vector<std::string> lines = sink_->last_formatted();
    // Formatted lines carry the sink's line ending; stripping it leaves one plain string per
    // entry.
    for (std::string& l : lines)
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    return lines;
}

}  // namespace client
