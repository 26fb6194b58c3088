#pragma once
// A scene builder that can be spread over several frames. A builder is a coroutine that
// yields its progress (0 to 1) between slices of work:
//
//   BuildTask buildCity(Scene& s) {
//       for (int block = 0; block < 40; ++block) {
//           makeBlock(s, block);
//           co_yield (block + 1) / 40.0f;
//       }
//   }
//
// A synchronous load runs every slice at once; a background load runs one slice per frame.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class BuildTask {
  public:
    struct promise_type {
        float progress = 0.0f;
        std::exception_ptr error;
        BuildTask get_return_object() {
            return BuildTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float p) noexcept {
            progress = p;
            return {};
        }
        void return_void() noexcept { progress = 1.0f; }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    BuildTask() = default;
    BuildTask(BuildTask&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    BuildTask& operator=(BuildTask&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    ~BuildTask() {
        if (h_) h_.destroy();
    }

    // Runs one slice; returns true while more slices remain. Rethrows a builder's exception.
    bool step() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        if (h_.promise().error) std::rethrow_exception(h_.promise().error);
        return !h_.done();
    }
    bool done() const { return !h_ || h_.done(); }
    float progress() const { return h_ ? h_.promise().progress : 1.0f; }

  private:
    explicit BuildTask(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

}  // namespace engine
