/*
 * Adds services to an engine by type and checks the order in which frames call them, how they are
 * looked up and which additions are refused. Services derived from Service carry their order as a
 * constant of the type and note each pass in a shared journal; a plain struct can be a service
 * too, but takes no part in frames. Misuse is reported with std::logic_error, and the tests then
 * check that the engine's set of services is as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "recorder.hpp"

namespace engine::test {
namespace {

// Frame services that note each pass into a shared journal.
template <int Order>
struct Probe : Service {
    // The order is part of the type, so each instantiation with another order is a separate
    // service type.
    static constexpr int kServiceOrder = Order;
    explicit Probe(Journal& j, std::string id) : journal(&j), name(std::move(id)) {}
    Journal* journal;
    std::string name;
    void fixedStep(float) override { journal->add(name + ".step"); }
    void advance(float) override { journal->add(name + ".advance"); }
};
using Early = Probe<serviceOrder::kInput>;
using Middle = Probe<serviceOrder::kPhysics>;
using Late = Probe<serviceOrder::kAnimation>;
// A type of its own with the same order as Middle, so adding it next to Middle can clash over the
// order alone and not over the type.
struct AlsoPhysics : Probe<serviceOrder::kPhysics> {
    using Probe::Probe;
};

// Does not derive from Service, so it can be found by type but is absent from frameServices().
struct PlainService {
    int value = 7;
};

TEST(Services, FrameServicesRunInTheirDeclaredOrderNotTheOrderOfAdding) {
    Journal j;
    Engine e;
    auto& late = e.addService<Late>(j, "late");
    auto& early = e.addService<Early>(j, "early");
    e.addService<PlainService>();
    auto& middle = e.addService<Middle>(j, "middle");
    EXPECT_EQ(e.frameServices(), (std::vector<Service*>{&early, &middle, &late}));
    // A frame exactly one fixed step long, so each probe notes one step and one advance. The steps
    // of all three come before the first advance.
    e.frame(e.fixedDeltaTime());
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"early.step", "middle.step", "late.step", "early.advance",
                                        "middle.advance", "late.advance"}));
}

TEST(Services, LookingUpNeverAddsAndRequireNamesWhatIsMissing) {
    Engine e;
    EXPECT_EQ(e.service<PlainService>(), nullptr);
    EXPECT_EQ(e.service<PlainService>(), nullptr) << "a look-up adds nothing";
    try {
        e.require<PlainService>();
        FAIL() << "require of a missing service must throw";
    } catch (const std::logic_error& err) {
        // The message has to name the missing type, so that a failed require says what was not set
        // up.
        EXPECT_NE(std::string(err.what()).find("PlainService"), std::string::npos) << err.what();
    }
    EXPECT_EQ(e.addService<PlainService>().value, 7);
    EXPECT_EQ(e.require<PlainService>().value, 7);
}

TEST(Services, MistakesInSettingUpAreRefusedAndChangeNothing) {
    Journal j;
    Engine e;
    auto& first = e.addService<Middle>(j, "first");
    // Each case pairs an addition that must throw with a piece of text its message must contain.
    const struct {
        const char* what;
        std::function<void()> attempt;
        const char* named;
    } cases[] = {
        {"a second service of one type", [&] { e.addService<Middle>(j, "second"); }, "already"},
        {"two services with one order", [&] { e.addService<AlsoPhysics>(j, "other"); },
         "AlsoPhysics"},
    };
    for (const auto& c : cases) {
        try {
            c.attempt();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::logic_error& err) {
            EXPECT_NE(std::string(err.what()).find(c.named), std::string::npos) << err.what();
        }
        // Checked after each refusal: the first service must still be the only one, so a failed
        // addition may not leave a half-registered service behind.
        EXPECT_EQ(e.frameServices(), std::vector<Service*>{&first}) << c.what;
        EXPECT_EQ(e.service<Middle>(), &first) << c.what;
        EXPECT_EQ(e.service<AlsoPhysics>(), nullptr) << c.what;
    }
}

TEST(Services, AreNotAddedDuringAFrameButCanBeReplacedBetweenFrames) {
    struct AddsInUpdate : Behaviour {
        bool refused = false;
        // Runs inside a frame, where addService must throw; the exception is caught here so the
        // test can read the flag afterwards.
        void update() override {
            try {
                engine().addService<PlainService>();
            } catch (const std::logic_error&) {
                refused = true;
            }
        }
    };
    Journal j;
    Engine e;
    auto& adder = e.activeScene().createObject("adder").addComponent<AddsInUpdate>();
    e.frame(kFrame);
    EXPECT_TRUE(adder.refused);
    EXPECT_EQ(e.service<PlainService>(), nullptr);

    e.addService<Middle>(j, "old");
    e.removeService<Middle>();
    EXPECT_TRUE(e.frameServices().empty());
    // Works only because the removal has freed both the type and its order, either of which would
    // otherwise refuse the addition.
    auto& fresh = e.addService<Middle>(j, "new");
    EXPECT_EQ(e.frameServices(), std::vector<Service*>{&fresh});
}

}  // namespace
}  // namespace engine::test
