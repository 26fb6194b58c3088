#pragma once
// Frames per second averaged over about half a second of real time, and the last frame's draw
// calls, for the F3 overlay and the end-of-run summary.
#include <cstdint>

namespace client {

class FrameStats {
  public:
    void frame(double realSeconds, int drawCalls);

    double fps() const { return fps_; }
    int drawCalls() const { return drawCalls_; }
    std::uint64_t frames() const { return frames_; }
    double seconds() const { return total_; }

  private:
    double window_ = 0.0;
    int windowFrames_ = 0;
    double fps_ = 0.0;
    int drawCalls_ = 0;
    std::uint64_t frames_ = 0;
    double total_ = 0.0;
};

}  // namespace client
