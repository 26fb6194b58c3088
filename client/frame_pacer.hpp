#pragma once
// Holds the window loop to a frame rate by sleeping after the swap, whatever the swap interval
// does: without vertical sync (refused by the driver, or a compositor that ignores it) the loop
// would otherwise run flat out on every core it can get.
#include <functional>

struct SDL_Window;

namespace client {

class FramePacer {
  public:
    // Seconds on a steady clock; sleeps for the given seconds. Injected so the pacing can be
    // tested without a real clock.
    using Now = std::function<double()>;
    using Sleep = std::function<void(double)>;

    // The rate to hold: the settings' frame-rate target when it is set (above 0), else the
    // display's refresh rate when known (above 0), else 60.
    static double chooseRate(int targetFrameRate, int displayRefreshRate);

    // On the steady clock and the thread's sleep.
    FramePacer();
    FramePacer(Now now, Sleep sleep);

    // Frames per second; 0 or less stops pacing.
    void setRate(double fps);
    double rate() const { return rate_; }

    // Once per frame, after the swap: sleeps until the frame's turn is over. Deadlines follow
    // each other at the interval, so short sleeps do not drift; after a stall of more than a
    // frame the schedule starts again from now instead of rushing frames to catch up.
    void wait();

  private:
    Now now_;
    Sleep sleep_;
    double rate_ = 0.0;
    double interval_ = 0.0;
    double deadline_ = -1.0;
};

// The refresh rate of the display the window is on, in hertz; 0 when SDL does not know it.
int displayRefreshRate(SDL_Window* window);

}  // namespace client
