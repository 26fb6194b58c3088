/*
 * Sums frame times and publishes the mean rate once the window reaches 0.5 s: 30 frames in 0.5 s
 * give 60.
 */
#include "client/frame_stats.hpp"

namespace client {

void FrameStats::frame(double realSeconds, int drawCalls) {
    drawCalls_ = drawCalls;
    ++frames_;
    total_ += realSeconds;
    window_ += realSeconds;
    ++windowFrames_;
    if (window_ >= 0.5) {
        fps_ = windowFrames_ / window_;
        window_ = 0.0;
        windowFrames_ = 0;
    }
}

}  // namespace client
