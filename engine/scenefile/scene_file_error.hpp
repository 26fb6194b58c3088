#pragma once
// A scene or prefab file that cannot be used: what is wrong, and where.
#include <stdexcept>
#include <string>

namespace engine {

class SceneFileError : public std::runtime_error {
  public:
    // Line 0: the file as a whole (missing, unreadable).
    SceneFileError(std::string file, int line, const std::string& message)
        : std::runtime_error(format(file, line, message)),
          file_(std::move(file)),
          line_(line),
          message_(message) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

  private:
    static std::string format(const std::string& file, int line, const std::string& message) {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message
                        : file + ": " + message;
    }

    std::string file_;
    int line_;
    std::string message_;
};

}  // namespace engine
