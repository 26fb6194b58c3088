// The engine's own components as a scene file sets them: each case read, its values checked,
// written out and read again to the same tree. Assets made on demand come from catalogues.
#include <memory>

#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/render_types.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "engine/tween/tween_types.hpp"
#include "scene_compare.hpp"
#include "scene_fixture.hpp"

namespace engine::test {
namespace {

// Adds the engine's component types and two named assets to the base fixture's services, so that
// the scene texts below can refer to both by name.
class EngineTypesTest : public SceneFileTest {
  protected:
    // Member initialisers run before this body, so the controller and the mesh declared further
    // down already exist when they are registered here.
    EngineTypesTest() {
        auto& types = *engine.service<TypeRegistry>();
        registerPhysicsTypes(types);
        registerAnimationTypes(types);
        registerTweenTypes(types);
        registerRenderTypes(types);
        registerAudioTypes(types);
        auto& assets = *engine.service<AssetLibrary>();
        assets.add<AnimatorController>("Walk", walk);
        // A catalogue knows its own assets only, by a name of its own.
        assets.addCatalogue<TriangleMesh>(
            {[this](std::string_view name) {
                 // Reading goes from name to asset. An unknown name gives null, which is how a
                 // lookup learns that this catalogue has nothing to offer.
                 return std::shared_ptr<const void>(name == "Shell" ? shell : nullptr);
             },
             [this](const void* mesh) {
                 // Writing goes the other way, from asset to name. The address is compared, not
                 // the contents, so an equal mesh built elsewhere gets an empty name.
                 return mesh == shell.get() ? std::string("Shell") : std::string();
             }});
    }

    std::shared_ptr<const AnimatorController> walk = std::make_shared<AnimatorController>();
    std::shared_ptr<const TriangleMesh> shell = std::make_shared<TriangleMesh>(
        std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, std::vector<std::uint32_t>{0, 1, 2});
};

// Hand must stay the last node: in TOML a following [[node.component]] belongs to the latest
// [[node]], and that is where each case's component is appended. Arm carries a body so that a
// joint has something to connect to.
const char* kBodies = R"x(
[[node]]
path = "Arm"
component = [{ type = "Rigidbody" }]

[[node]]
path = "Hand"
)x";

TEST_F(EngineTypesTest, TheirFieldsAreReadAndWrittenBack) {
    struct Case {
        const char* component;
        // Takes both objects because a joint on the hand has to be compared with the body on the
        // arm of the same scene.
        std::function<bool(const GameObject& hand, const GameObject& arm)> check;
    };
    const Case cases[] = {
        {R"(type = "HingeJoint"
connectedBody = "@Arm"
anchor = [0, 1, 0]
axis = [0, 0, 1]
enableCollision = true
useLimits = true
lowerLimit = -30
upperLimit = 60)",
         [](const GameObject& h, const GameObject& a) {
             // The text names only the node, "@Arm", yet the joint must end up holding that node's
             // Rigidbody component. The limits are written as whole numbers and must still fill
             // float fields.
             const auto* j = h.getComponent<HingeJoint>();
             return j && j->connectedBody().get() == a.getComponent<Rigidbody>() &&
                    j->anchor() == Vec3(0, 1, 0) && j->axis() == Vec3(0, 0, 1) &&
                    j->enableCollision() && j->useLimits() && j->lowerLimit() == -30.0f &&
                    j->upperLimit() == 60.0f;
         }},
        // The upper limit first: each limit is kept as given, not swapped with the other.
        {R"(type = "HingeJoint"
upperLimit = 10
lowerLimit = 5)",
         [](const GameObject& h, const GameObject&) {
             // The text leaves out useLimits, so this also shows that giving limits does not
             // switch them on.
             const auto* j = h.getComponent<HingeJoint>();
             return j && !j->useLimits() && j->lowerLimit() == 5.0f && j->upperLimit() == 10.0f;
         }},
        {R"(type = "ConeTwistJoint"
swingSpan1 = 20
swingSpan2 = 30
twistSpan = 5)",
         [](const GameObject& h, const GameObject&) {
             const auto* j = h.getComponent<ConeTwistJoint>();
             return j && j->swingSpan1() == 20.0f && j->swingSpan2() == 30.0f &&
                    j->twistSpan() == 5.0f;
         }},
        {R"(type = "MeshCollider"
mesh = "Shell"
isTrigger = true)",
         [this](const GameObject& h, const GameObject&) {
             // Compares pointers: the collider must share the catalogue's mesh, not hold one with
             // equal vertices.
             const auto* c = h.getComponent<MeshCollider>();
             return c && c->mesh() == shell && c->isTrigger();
         }},
        {R"(type = "Animator"
controller = "Walk"
speed = 2
applyRootMotion = true)",
         [this](const GameObject& h, const GameObject&) {
             const auto* a = h.getComponent<Animator>();
             return a && a->controller() == walk && a->speed == 2.0f && a->applyRootMotion;
         }},
        {R"(type = "RotationTween"
axis = [1, 0, 0]
angle = 4
period = 0.5)",
         [](const GameObject& h, const GameObject&) {
             const auto* t = h.getComponent<RotationTween>();
             return t && t->axis == Vec3(1, 0, 0) && t->angle == 4.0f && t->period == 0.5f;
         }},
        {R"(type = "ParticleEmitter"
burst = 12
rate = 3
direction = [0, 0, 1]
colorEnd = [1, 0, 0, 0]
glows = true
shakeOnStart = 0.2)",
         [](const GameObject& h, const GameObject&) {
             // The keys stand side by side in the text but land in two places: most in the
             // emitter's effect, shakeOnStart on the component itself.
             const auto* p = h.getComponent<ParticleEmitter>();
             return p && p->effect.burst == 12 && p->effect.rate == 3.0f &&
                    p->effect.direction == Vec3(0, 0, 1) &&
                    p->effect.colorEnd == Color{1, 0, 0, 0} && p->effect.glows &&
                    p->shakeOnStart == 0.2f;
         }},
        {R"(type = "AudioListener")",
         [](const GameObject& h, const GameObject&) {
             // With no keys beyond the type, being created is all there is to check.
             return h.getComponent<AudioListener>() != nullptr;
         }},
    };
    // Each case goes from text to scene, back to text and into a second scene. Reading alone would
    // not show a field that the writer drops.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string text =
            std::string(kBodies) + "\n[[node.component]]\n" + c.component + "\n";
        Scene& first = engine.createEmptyScene("First");
        const LoadedNodes nodes = loadSceneText(first, text, "engine.toml");
        EXPECT_TRUE(c.check(nodes.at("Hand"), nodes.at("Arm")));
        const std::string written = writeScene(first);
        Scene& second = engine.createEmptyScene("Second");
        const LoadedNodes again = loadSceneText(second, written, "written.toml");
        // The same check runs on the second scene's own objects, so a joint still pointing at the
        // first scene's arm would fail here.
        EXPECT_TRUE(c.check(again.at("Hand"), again.at("Arm"))) << written;
        // Comparing the whole trees also catches differences in values that the case's check does
        // not look at.
        EXPECT_EQ(sceneDifferences(first, second), "") << written;
    }
}

TEST_F(EngineTypesTest, AnAssetNoOneNamedIsLeftOutWithANote) {
    Scene& s = engine.createEmptyScene("First");
    GameObject& o = s.createObject("Hand");
    // This mesh has the same corners and indices as the fixture's "Shell" but is another object,
    // so the catalogue does not recognise it.
    o.addComponent<MeshCollider>(std::make_shared<TriangleMesh>(
        std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, std::vector<std::uint32_t>{0, 1, 2}));
    const std::string written = writeScene(s);
    // The writer must neither fail nor borrow the name of the equal mesh: it puts a comment in the
    // text where the field would have been.
    EXPECT_NE(written.find("# mesh: its asset has no name"), std::string::npos) << written;
    // The opposite direction: a name that the catalogue does not know gives null.
    EXPECT_EQ(engine.service<AssetLibrary>()->find<TriangleMesh>("Other"), nullptr);
}

}  // namespace
}  // namespace engine::test
