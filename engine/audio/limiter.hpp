#pragma once
// Keeps a stereo mix inside [-1, 1] without look-ahead. Levels up to the knee pass untouched;
// a louder frame gets at once the gain that bends its peak smoothly (tanh) towards full scale,
// and the gain then recovers exponentially, so loud bursts do not pump and the release time does
// not grow with how loud the burst was. The gain is never above the one the current frame
// needs, which bounds every output sample.
namespace engine {

class Limiter {
  public:
    explicit Limiter(float knee = 0.8f, float releaseSeconds = 0.05f, int sampleRate = 48000);

    // Scales `frames` interleaved stereo frames in place. Non-finite samples become silence.
    void process(float* interleaved, int frames);

    // The gain applied to the last frame (1 when the mix was below the knee).
    float gain() const { return gain_; }
    float knee() const { return knee_; }
    void reset();

  private:
    float curve(float level) const;

    float knee_;
    float release_;
    float gain_ = 1.0f;
};

}  // namespace engine
