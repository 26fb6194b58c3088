#pragma once
// An engine with the input service, and a behaviour that writes what each hook of each frame
// saw of one button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace engine::test {

// "d" down, "h" held, "u" up; "-" for nothing.
inline std::string edges(const ButtonView& v) {
    std::string s;
    if (v.down) s += 'd';
    if (v.held) s += 'h';
    if (v.up) s += 'u';
    return s.empty() ? "-" : s;
}

class ButtonWatcher : public Behaviour {
  public:
    ButtonWatcher(Input& input, std::string button) : input_(input), button_(std::move(button)) {}
    // Per frame: "fixed:<edges> update:<edges> late:<edges>" (fixed once per physics step).
    std::vector<std::string> frames;

    void fixedUpdate() override { line() += "fixed:" + look() + " "; }
    void update() override { line() += "update:" + look() + " "; }
    void lateUpdate() override { line() += "late:" + look(); }

  private:
    std::string look() {
        return edges({input_.getButton(button_), input_.getButtonDown(button_),
                      input_.getButtonUp(button_)});
    }
    std::string& line() {
        const auto f = static_cast<std::size_t>(engine().frameCount());
        if (frames.size() <= f) frames.resize(f + 1);
        return frames[f];
    }
    Input& input_;
    std::string button_;
};

class InputFixture : public ::testing::Test {
  protected:
    // One physics step per frame unless a test says otherwise.
    static constexpr float kFrame = 0.02f;
    Engine engine;
    Input& input = engine.addService<Input>(engine);
};

}  // namespace engine::test
