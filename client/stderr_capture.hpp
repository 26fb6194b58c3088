#pragma once
// Catches what libraries write straight to standard error (ALSA's "ALSA lib ..." lines while
// SDL looks for a sound device), so the game decides what the player sees.
#include <string>
#include <vector>

namespace client {

class StderrCapture {
  public:
    // From here on, file descriptor 2 writes into a temporary file.
    StderrCapture();
    // Restores standard error if finish() was not called.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores standard error and returns the lines written meanwhile.
    std::vector<std::string> finish();

  private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace client
