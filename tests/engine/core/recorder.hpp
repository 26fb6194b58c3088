/*
 * The hooks of a Recorder append lines of the form "id.hook" to a Journal that the test owns, so
 * one list holds the order of events across objects and scenes. A test adds recorders with
 * addRecorder, drives the engine with runFrames and then asks the journal for counts or first
 * positions.
 */
#pragma once
// A behaviour that writes every hook it hears into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine::test {

struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    int count(const std::string& s) const {
        int n = 0;
        for (const auto& l : lines) n += l == s;
        return n;
    }
    bool has(const std::string& s) const { return count(s) > 0; }
    // Index of the first occurrence, or -1.
    int at(const std::string& s) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class Recorder : public Behaviour {
  public:
    // The journal is held by pointer and not owned, so it must outlive the recorder, whose last
    // hooks may run while the engine is torn down.
    Recorder(Journal* j, std::string name) : journal(j), id(std::move(name)) {}
    Journal* journal = nullptr;
    std::string id;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void ping() { note("ping"); }
    void pong() { note("pong"); }

    // Gives ping and pong names, so that invoke("ping", 0.1f) can find the method by its string.
    // The table is built once, on the first call, and takes the base class's table as its starting
    // point.
    const CallTable& callTable() const override {
        static const CallTable table = CallTable::of<Recorder>(
            Behaviour::callTable(), {{"ping", &Recorder::ping}, {"pong", &Recorder::pong}});
        return table;
    }

  private:
    void note(const char* what) {
        if (journal) journal->add(id + "." + what);
    }
};

// Adds a recorder with the given id to a new object of the scene.
inline Recorder& addRecorder(Scene& scene, Journal& j, const std::string& id,
                             GameObject* parent = nullptr) {
    return scene.createObject(id, parent).addComponent<Recorder>(&j, id);
}

inline constexpr float kFrame = 1.0f / 60.0f;

inline void runFrames(Engine& e, int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) e.frame(dt);
}

}  // namespace engine::test
