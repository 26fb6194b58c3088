#pragma once
// How large the 3D view is drawn, as a share of the window: fixed when asked for, else adapted
// to how long frames take. Frames that run long (a slow machine, a software renderer) lower it
// a step at a time down to half the window's size; frames with time to spare raise it again.
// The interface is always drawn at full size.
#include <optional>

namespace client {

class RenderScale {
  public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kStep = 0.1f;
    // Frames are judged in groups of this many: one slow frame changes nothing.
    static constexpr int kFramesJudged = 30;
    // Slower than 30 frames a second on average: lower; faster than 45: raise.
    static constexpr double kTooSlow = 1.0 / 30.0;
    static constexpr double kSpare = 1.0 / 45.0;

    // A fixed share (clamped to kLowest..1), or nullopt to adapt; `adapt` false keeps 1 then
    // (automated runs, whose pictures must not depend on the machine's speed).
    RenderScale(std::optional<float> fixed, bool adapt);

    // One frame took `seconds` of real time.
    void frame(double seconds);
    float scale() const { return scale_; }

  private:
    bool adapt_;
    float scale_ = 1.0f;
    double sum_ = 0.0;
    int count_ = 0;
};

}  // namespace client
