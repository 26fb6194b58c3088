#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour.
//
//   Sequence Enemy::catchSequence() {
//       engine().setTimeScale(0.5f);
//       co_await seconds(1.5f);   // scaled time, counted from the end of this frame
//       co_await nextFrame();
//   }
//   startSequence(catchSequence());  // runs up to the first wait at once
//
// A sequence ends when its body returns, when its behaviour calls stopAllSequences(), or when
// its object is deactivated or destroyed; disabling the behaviour alone does not stop it.
#include <coroutine>
#include <memory>

namespace engine {

class Behaviour;

// Book-keeping shared by the owner and the scheduler while a sequence lives.
struct SequenceState : std::enable_shared_from_this<SequenceState> {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
    // Frees the coroutine frame unless it is executing right now (then the resumer frees it).
    void stop();
    ~SequenceState();
};

class Sequence {
  public:
    struct promise_type {
        // Raw: the state owns the coroutine frame, never the other way round.
        SequenceState* state = nullptr;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to its owner (used by Behaviour::startSequence).
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Waits a number of seconds of scaled time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds seconds(float s) {
    return WaitSeconds{s};
}
inline WaitNextFrame nextFrame() {
    return WaitNextFrame{};
}

}  // namespace engine
