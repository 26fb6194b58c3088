#pragma once
// The frame service that gives the saved-progress store its retries: changes a failed write
// left in memory are tried again every few seconds of real play time, paused or not.
#include "engine/core/engine.hpp"
#include "engine/core/service.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine {

class SaveRetry : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kSaveRetry;

    // Both outlive the service (the store is the engine's own service).
    SaveRetry(const Engine& engine, PrefsStore& store) : engine_(engine), store_(store) {}

    void advance(float /*deltaTime*/) override { store_.advance(engine_.unscaledDeltaTime()); }

  private:
    const Engine& engine_;
    PrefsStore& store_;
};

}  // namespace engine
