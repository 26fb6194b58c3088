#pragma once
// The level's score pop-up spawner: a fixed pool of labels on the screen overlay, reused in
// round-robin order. Nothing is created or destroyed while playing; labels are only switched on
// (their ScorePopup switches them off again).
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ScorePopups : public engine::Behaviour {
  public:
    // The spawner of the current scene, set when it starts. Test it before use.

    // The pool, set up in the scene; each label's object carries a ScorePopup.
    std::vector<engine::Handle<engine::Text>> floatingText;

    const engine::CallTable& callTable() const override;

    void start() override;

    // Shows "+score" on the next label of the pool. An empty pool, or a label that is gone,
    // shows nothing.
    void showFloatingText(float score);

    int nextIndex() const { return index; }

    // "+3.5", "+0.1", "+1": at most 7 significant digits, no trailing zeros.
    static std::string label(float score);

  private:
    int index = 0;
};

}  // namespace game
