// The state hash tells apart any two states that differ in what it covers, and only those.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/journal/state_hash.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine {
namespace {

// A fresh folder for one world's saved keys, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "state-hash-XXXXXX").string();
        // Throws because a fatal gtest check cannot be used in a constructor.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The same small world each time: a still crate, a ball with a body, two saved keys.
struct HashedWorld {
    // Every world gets the same steps in the same order; only the folder differs.
    explicit HashedWorld(const std::filesystem::path& folder) {
        engine.addService<PhysicsWorld>();
        engine.addService<PrefsStore>(PrefsStore::open(folder));
        Scene& scene = engine.activeScene();
        crate = &scene.createObject("Crate");
        crate->transform().setPosition(Vec3(1.0f, 2.0f, 3.0f));
        ball = &scene.createObject("Ball");
        ball->transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
        ball->addComponent<SphereCollider>(0.5f);
        body = &ball->addComponent<Rigidbody>();
        // Without gravity the ball stays at rest, so a velocity set by a test is the only one it
        // has.
        body->setUseGravity(false);
        store().setInt("Score", 40);
        store().setInt("ENV1", 1);
        // One frame runs before a test makes its change.
        engine.frame(0.02f);
    }
    PrefsStore& store() { return engine.require<PrefsStore>(); }

    Engine engine;
    // These point at objects that the engine's scene owns, so they are good only while the engine
    // lives.
    GameObject* crate = nullptr;
    GameObject* ball = nullptr;
    Rigidbody* body = nullptr;
};

TEST(StateHash, LineIsSixteenHexDigits) {
    // The value starts with a zero byte, so this also checks that leading zeros are printed.
    EXPECT_EQ(stateHashLine(0x00ab'cdef'0123'4567ull), "state hash 00abcdef01234567");
}

TEST(StateHash, SameStateSameHashAndEachCoveredChangeShows) {
    struct Case {
        const char* what;
        std::function<void(HashedWorld&)> change;
    };
    // Each case changes one thing. The new key is stored with the value 0, so the presence of a
    // key has to count and not just its number.
    const std::vector<Case> cases = {
        {"position",
         [](HashedWorld& w) { w.crate->transform().setPosition(Vec3(1.0f, 2.0f, 3.5f)); }},
        {"rotation",
         [](HashedWorld& w) { w.crate->transform().setRotation(Quat(Vec3(0.0f, 0.3f, 0.0f))); }},
        {"scale", [](HashedWorld& w) { w.crate->transform().setLocalScale(Vec3(2.0f)); }},
        {"active flag", [](HashedWorld& w) { w.crate->setActive(false); }},
        {"velocity", [](HashedWorld& w) { w.body->setVelocity(Vec3(0.0f, 0.0f, 1.0f)); }},
        {"angular velocity",
         [](HashedWorld& w) { w.body->setAngularVelocity(Vec3(0.0f, 1.0f, 0.0f)); }},
        {"saved value", [](HashedWorld& w) { w.store().setInt("Score", 41); }},
        {"new saved key", [](HashedWorld& w) { w.store().setInt("FreeMode", 0); }},
        {"new object", [](HashedWorld& w) { w.engine.activeScene().createObject("Extra"); }},
    };
    // The folders are declared before the worlds, so each world and its store are gone before its
    // folder is removed.
    ScratchDir firstDir, secondDir;
    HashedWorld first(firstDir.path());
    HashedWorld second(secondDir.path());
    const std::uint64_t reference = stateHash(first.engine);
    // Fatal, because if equal worlds hashed differently the checks below would pass without
    // meaning anything. The two folders have different names, so this also shows that the path
    // stays out of the hash.
    ASSERT_EQ(stateHash(second.engine), reference) << "two identical worlds";
    for (const Case& c : cases) {
        ScratchDir dir;
        HashedWorld changed(dir.path());
        // No frame runs between the change and the hash. A new velocity has not yet moved the
        // ball, so the hash must differ through the velocity itself.
        c.change(changed);
        EXPECT_NE(stateHash(changed.engine), reference) << c.what;
    }
}

// 0.0f and -0.0f compare equal but differ in their sign bit, so a hash over the raw bytes would
// tell these two worlds apart.
TEST(StateHash, SignOfZeroIsNotAChange) {
    ScratchDir firstDir, secondDir;
    HashedWorld plus(firstDir.path()), minus(secondDir.path());
    plus.crate->transform().setPosition(Vec3(0.0f, 2.0f, 3.0f));
    minus.crate->transform().setPosition(Vec3(-0.0f, 2.0f, 3.0f));
    EXPECT_EQ(stateHash(plus.engine), stateHash(minus.engine));
}

}  // namespace
}  // namespace engine
