/*
 * Turns a frame rate into a chain of deadlines and sleeps up to each one. setRate derives the
 * interval and drops the running schedule, and the next wait starts a new one. Until setRate is
 * given a positive rate, wait returns at once.
 */
#include "client/frame_pacer.hpp"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace client {

double FramePacer::chooseRate(int targetFrameRate, int displayRefreshRate) {
    if (targetFrameRate > 0) return targetFrameRate;
    if (displayRefreshRate > 0) return displayRefreshRate;
    return 60.0;
}

FramePacer::FramePacer()
    : FramePacer(
          [] {
              return std::chrono::duration<double>(
                         std::chrono::steady_clock::now().time_since_epoch())
                  .count();
          },
          [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }) {}

FramePacer::FramePacer(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::setRate(double fps) {
    if (fps == rate_) return;
    rate_ = fps > 0.0 ? fps : 0.0;
    interval_ = rate_ > 0.0 ? 1.0 / rate_ : 0.0;
    // A negative deadline means no schedule yet, so the next wait only sets one and does not
    // sleep.
    deadline_ = -1.0;
}

void FramePacer::wait() {
    if (interval_ <= 0.0) return;
    const double now = now_();
    if (deadline_ < 0.0 || now > deadline_ + interval_) {
        // The first frame, or a stall: start the schedule from here.
        deadline_ = now + interval_;
        return;
    }
    if (deadline_ > now) sleep_(deadline_ - now);
    // Steps from the old deadline, not from the clock: a sleep that overshoots by 2 ms makes the
    // next one 2 ms shorter.
    deadline_ += interval_;
}

int displayRefreshRate(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace client
