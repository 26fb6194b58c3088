#pragma once
// The level content holders of the three families.
#include "engine/core/static_reset.hpp"
#include "game/missions/family_content_holder.hpp"

namespace game {

// Dinosaurs: keys::CurrentLevel, the session's dinosaur, indices 0 to 11.
class ScriptHolder : public FamilyContentHolder {
  public:
    static inline Handle<ScriptHolder> instance;
    static inline engine::StaticReset staticReset{instance};
    ScriptHolder();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

// Gorillas: keys::CurrentLevel_Two, the session's gorilla, indices 0 to 9.
class ScriptHolder_Two : public FamilyContentHolder {
  public:
    static inline Handle<ScriptHolder_Two> instance;
    static inline engine::StaticReset staticReset{instance};
    ScriptHolder_Two();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

// Snakes: keys::CurrentLevel_Three, the session's snake, indices 0 to 9.
class ScriptHolder_Three : public FamilyContentHolder {
  public:
    static inline Handle<ScriptHolder_Three> instance;
    static inline engine::StaticReset staticReset{instance};
    ScriptHolder_Three();
    void awake() override { publish(); }

  protected:
    void publish() override;
};

}  // namespace game
