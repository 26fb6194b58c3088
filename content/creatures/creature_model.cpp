/*
 * Builds a creature as a tree of objects: a Model under the body that carries the CreaturePose, a
 * Skeleton scaled by the look's size, and below it the joints of one family. Each joint is placed,
 * given its mesh and then registered with the pose, which takes the placement it finds as the rest
 * position. The snake adds a row of loose segments, registered front to back. The family's head
 * goes back to the caller through `mouth`.
 */
#include "content/creatures/creature_model.hpp"

#include "content/creatures/creature_parts.hpp"
#include "content/creatures/creature_pose.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace parts = creature_parts;
using J = CreatureJoint;

class ModelBuilder {
  public:
    ModelBuilder(engine::Scene& s, CreaturePose& pose) : scene_(s), pose_(pose) {}

    // The position must be set before setJoint, which copies the local position and rotation as
    // the rest pose; a later move would be undone by the next pose. Scale is not copied, so
    // callers may still set it on the returned object. A null mesh gives a bare joint with no
    // renderer.
    GameObject& joint(GameObject& parent, const char* name, const Vec3& at,
                      const parts::MeshPtr& mesh, std::optional<J> as = std::nullopt) {
        GameObject& o = scene_.createObject(name, &parent);
        o.transform().setLocalPosition(at);
        if (mesh) o.addComponent<engine::MeshRenderer>(mesh);
        if (as) pose_.setJoint(*as, o);
        return o;
    }

  private:
    engine::Scene& scene_;
    CreaturePose& pose_;
};

GameObject& buildDino(ModelBuilder& m, GameObject& root, const CreatureLook& look) {
    GameObject& pelvis =
        m.joint(root, "Pelvis", {0, 1.08f, -0.1f}, parts::dinoBody(look), J::Pelvis);
    GameObject& neck = m.joint(pelvis, "Neck", {0, 0.42f, 0.85f}, parts::dinoNeck(look), J::Neck);
    GameObject& head = m.joint(neck, "HeadModel", {0, 0.34f, 0.3f}, parts::dinoHead(look), J::Head);
    m.joint(head, "Jaw", {0, -0.1f, 0.06f}, parts::dinoJaw(look), J::Jaw);
    GameObject* at = &pelvis;
    Vec3 offset{0, 0.02f, -0.58f};
    const J tail[] = {J::Tail0, J::Tail1, J::Tail2, J::Tail3};
    for (int i = 0; i < 4; ++i) {
        at = &m.joint(*at, ("Tail" + std::to_string(i)).c_str(), offset, parts::dinoTail(look, i),
                      tail[i]);
        // The first tail segment hangs from the pelvis, each later one from the segment before it,
        // so their turns add up. The step of 0.5 is a little shorter than the tail mesh, which
        // reaches back to 0.52, so the pieces overlap.
        offset = {0, 0, -0.5f};
    }
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        m.joint(pelvis, left ? "ArmLeft" : "ArmRight", {side * 0.27f, 0.14f, 0.62f},
                parts::dinoArm(look), left ? J::ArmLeft : J::ArmRight);
        GameObject& hip =
            m.joint(pelvis, left ? "HipLeft" : "HipRight", {side * 0.34f, -0.12f, -0.05f},
                    parts::dinoThigh(look), left ? J::HipLeft : J::HipRight);
        // The knee sits where the thigh's tube ends, at {0, -0.5, 0.12}; change one and the other
        // must follow.
        m.joint(hip, left ? "KneeLeft" : "KneeRight", {0, -0.5f, 0.12f}, parts::dinoShin(look),
                left ? J::KneeLeft : J::KneeRight);
    }
    return head;
}

GameObject& buildGorilla(ModelBuilder& m, GameObject& root, const CreatureLook& look) {
    GameObject& pelvis =
        m.joint(root, "Pelvis", {0, 0.85f, -0.3f}, parts::gorillaTorso(look), J::Pelvis);
    GameObject& head =
        m.joint(pelvis, "HeadModel", {0, 0.86f, 0.9f}, parts::gorillaHead(look), J::Head);
    // The jaw, a child of the head, takes on this scale too: its drop of 0.12 becomes 0.144.
    head.transform().setLocalScale(Vec3(1.2f));
    m.joint(head, "Jaw", {0, -0.12f, 0.22f}, parts::gorillaJaw(look), J::Jaw);
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        GameObject& arm = m.joint(pelvis, left ? "ArmLeft" : "ArmRight", {side * 0.62f, 0.7f, 0.5f},
                                  parts::gorillaUpperArm(look), left ? J::ArmLeft : J::ArmRight);
        m.joint(arm, left ? "ElbowLeft" : "ElbowRight", {0, -0.62f, 0.12f},
                parts::gorillaForearm(look), left ? J::ElbowLeft : J::ElbowRight);
        GameObject& hip =
            m.joint(pelvis, left ? "HipLeft" : "HipRight", {side * 0.28f, -0.05f, -0.05f},
                    parts::gorillaThigh(look), left ? J::HipLeft : J::HipRight);
        m.joint(hip, left ? "KneeLeft" : "KneeRight", {0, -0.4f, 0.12f}, parts::gorillaShin(look),
                left ? J::KneeLeft : J::KneeRight);
    }
    return head;
}

GameObject& buildSnake(engine::Scene& s, ModelBuilder& m, CreaturePose& pose, GameObject& root,
                       const CreatureLook& look) {
    GameObject& head =
        m.joint(root, "HeadModel", {0, 0.3f, 0.72f}, parts::snakeHead(look), J::Head);
    head.transform().setLocalScale(Vec3(1.35f));
    m.joint(head, "Jaw", {0, -0.05f, 0.02f}, parts::snakeJaw(look), J::Jaw);
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        // The segments are children of the root, not of each other, since the pose places each one
        // on its own along a wave.
        GameObject& seg = s.createObject("Segment" + std::to_string(i), &root);
        const bool tip = i == kSegments - 1;
        seg.addComponent<engine::MeshRenderer>(parts::snakeSegment(look, tip));
        // A thinner neck behind the head, the body thickest a third of the way back.
        const float t = float(i) / float(kSegments - 1);
        // Gives 0.256 for the first segment, about 0.318 for the second and 0.112 for the tip,
        // where t is 1.
        const float radius = 0.32f * (1.0f - 0.65f * t * t) * (i == 0 ? 0.8f : 1.0f);
        pose.addSegment(seg, radius);
        seg.transform().setLocalPosition({0, radius, 0.78f - pose.segmentSpacing * float(i + 1)});
        seg.transform().setLocalScale({radius, radius, pose.segmentSpacing * 1.6f});
    }
    return head;
}

}  // namespace

GameObject& buildCreatureModel(engine::Scene& s, GameObject& body, game::Family family,
                               const CreatureLook& look, GameObject*& mouth) {
    GameObject& model = s.createObject("Model", &body);
    // The pose looks for the animator on the parent of its own object, so the model must hang
    // directly under the body that has it.
    auto& pose = model.addComponent<CreaturePose>();
    pose.family = family;
    ModelBuilder m(s, pose);
    GameObject& root = m.joint(model, "Skeleton", Vec3(0.0f), nullptr, J::Root);
    // The scale sits on the skeleton, so offsets inside it grow with the creature, while the
    // root's own offset, measured in the model's space, does not.
    root.transform().setLocalScale(Vec3(look.size));
    switch (family) {
        case game::Family::Gorilla:
            mouth = &buildGorilla(m, root, look);
            break;
        case game::Family::Snake:
            mouth = &buildSnake(s, m, pose, root, look);
            break;
        case game::Family::Dino:
            mouth = &buildDino(m, root, look);
            break;
    }
    return model;
}

}  // namespace content
