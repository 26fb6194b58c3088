// The autoplay bot plays the real game from its first screen, headless at a fixed frame time
// and seed: it clears a level of each kind, and a level it cannot clear ends the run with exit
// 1 and why.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/headless_runner.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/family.hpp"
#include "game/state/saved_keys.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

struct Played {
    int code;
    std::string out, err;
};

Options autoplay(const std::filesystem::path& dataDir, int level) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.scene = kWindowStartScene;
    o.seed = 1;
    o.dataDir = dataDir;
    o.autoplayFamilies = {"dinosaur"};
    o.firstLevel = o.lastLevel = level;
    // A try that takes longer than this has gone wrong; the levels here take well under it.
    o.levelSeconds = 150.0;
    o.levelTries = 1;
    return o;
}

Played play(const Options& o) {
    std::ostringstream out, err;
    const int code = runHeadless(o, out, err);
    return {code, out.str(), err.str()};
}

// A returning player's progress: the dinosaurs' levels up to `level` open.
void unlockUpTo(const std::filesystem::path& dataDir, int level) {
    engine::PrefsStore store = engine::PrefsStore::open(dataDir);
    const auto& dino = game::keys::forFamily(game::Family::Dino);
    store.setInt(dino.levelLock, level);
    store.setInt(dino.currentLevel, 1);
}

TEST(Autoplay, ClearsALevelOfEachKindFromTheFirstScreen) {
    const struct {
        int level;
        const char* kind;
    } cases[] = {{1, "eating"}, {4, "signal bus"}, {6, "signal building"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        game::test::TempDir dir("autoplay");
        if (c.level > 1) unlockUpTo(dir.path(), c.level);
        const Played r = play(autoplay(dir.path(), c.level));
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        const std::string line =
            "dinosaur level  " + std::to_string(c.level) + "  first  city  cleared";
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("autoplay: 1 of 1 levels cleared"), std::string::npos) << r.out;
        // The level's coins came in through the game's own ending.
        engine::PrefsStore store = engine::PrefsStore::open(dir.path());
        EXPECT_GT(store.getInt(game::keys::Score), 0);
        EXPECT_EQ(store.getInt(game::keys::forFamily(game::Family::Dino).levelLock), c.level + 1);
    }
}

TEST(Autoplay, ALevelNotClearedEndsTheRunWithWhy) {
    const struct {
        const char* what;
        int level;
        double levelSeconds;
        const char* why;
    } cases[] = {
        // Too little time for the walk to the animals.
        {"out of time", 1, 2.0, "failed at dinosaur level 1 (first city): timed out after 2 s"},
        // A first run has only level 1 open.
        {"locked", 5, 150.0, "failed at dinosaur level 5 (first city): the level is locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::test::TempDir dir("autoplay");
        Options o = autoplay(dir.path(), c.level);
        o.levelSeconds = c.levelSeconds;
        const Played r = play(o);
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find(c.why), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("autoplay: 0 of 1 levels cleared"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace app
