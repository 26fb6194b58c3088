#pragma once
// Fields that outlive scenes (a class's static `instance`, run counters, flags carried between
// menus) register how to go back to their start-up value, on one line beside the declaration:
//
//     static inline Handle<Player> instance;
//     static inline int lives = 3;
//     static inline engine::StaticReset staticReset{instance, lives};
//
// The registrar remembers the value each field holds when it is constructed (declare it after
// the fields) and StaticReset::resetAll() puts every registered field back, so a test starts as
// a fresh run of the game would and no list of statics has to be kept by hand. For a field that
// needs more than an assignment, pass a function instead: `StaticReset r{[] { cache.clear(); }};`
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

namespace engine {

class StaticReset {
  public:
    // Resets to the values the fields hold now.
    template <class... Fields>
    requires(sizeof...(Fields) > 0 &&
             (!std::is_invocable_v<Fields&> && ...)) explicit StaticReset(Fields&... fields)
        : StaticReset(std::function<void()>(
              [refs = std::tie(fields...), initial = std::tuple<Fields...>(fields...)]() mutable {
                  refs = initial;
              })) {}
    explicit StaticReset(std::function<void()> reset);
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;
    ~StaticReset();

    // Runs every registered reset, in registration order.
    static void resetAll();
    static std::size_t registeredCount();

  private:
    std::size_t slot_;
};

}  // namespace engine
