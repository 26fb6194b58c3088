/*
 * Points file descriptor 2 at an unlinked temporary file, then puts it back and splits what
 * arrived into lines. saved_ is also the state: it is -1 when the capture could not start or has
 * ended, which makes a second finish() return nothing.
 */
#include "client/stderr_capture.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace client {

StderrCapture::StderrCapture() {
    // Text buffered earlier still goes to the real standard error, not into the capture.
    std::fflush(stderr);
    char name[] = "/tmp/stomptown-stderr-XXXXXX";
    file_ = mkstemp(name);
    if (file_ < 0) return;  // nothing caught, nothing lost
    ::unlink(name);
    saved_ = ::dup(2);
    if (saved_ < 0 || ::dup2(file_, 2) < 0) {
        if (saved_ >= 0) ::close(saved_);
        ::close(file_);
        saved_ = file_ = -1;
    }
}

StderrCapture::~StderrCapture() {
    finish();
}

std::vector<std::string> StderrCapture::finish() {
    std::vector<std::string> lines;
    if (saved_ < 0) return lines;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
    std::string text;
    char buf[1024];
    ::lseek(file_, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(file_, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(file_);
    file_ = -1;
    std::size_t start = 0;
    while (start < text.size()) {
        // Empty lines are dropped and a last line without a newline is kept.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace client
