#pragma once
// Position, rotation and scale of a game object, local to its parent, and the parent-child
// hierarchy. World values are derived from the chain of parents on each query.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class Transform;

enum class Space { Self, World };

// Hears which watched transforms may have moved since it was last read, so a service with
// thousands of still objects looks only at the few that moved. Each changed transform is listed
// once until take(). A transform is watched by at most one list.
class TransformChangeList {
  public:
    TransformChangeList() = default;
    TransformChangeList(const TransformChangeList&) = delete;
    TransformChangeList& operator=(const TransformChangeList&) = delete;
    // The transforms still watched must have been unwatched by now.
    ~TransformChangeList() = default;

    bool empty() const { return changed_.empty(); }
    // The transforms changed since the last take, in the order they first changed.
    std::vector<Transform*> take();

  private:
    friend class Transform;
    std::vector<Transform*> changed_;
};

// The pose a body had after the last two fixed steps, kept so that a frame can be drawn between
// them. Written by the physics. A pose the game sets between steps is corrected by the same
// amount: at worst one step's motion, for one step.
struct StepPose {
    Vec3 previousPosition{0.0f};
    Quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool moving = false;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return *owner_; }

    // Local pose.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        touch();
    }
    // Both at once, one change for watchers; nothing changes (and no watcher hears) when the
    // pose is the one it has. For poses set every frame that mostly stand still.
    void setLocalPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);

    // World pose.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    // Axes in world space.
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // Turns the object so that its forward axis points along `direction`.
    void setForward(const Vec3& direction);

    // Directions ignore position and scale; points use the whole transform.
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const {
        return glm::inverse(rotation()) * world;
    }
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    // Rotations in degrees, about axes of the object itself or of the world.
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void lookAt(const Vec3& worldPoint, const Vec3& worldUp = kUp);
    void lookAt(const Transform& target, const Vec3& worldUp = kUp) {
        lookAt(target.position(), worldUp);
    }
    void translate(const Vec3& delta, Space space = Space::Self);

    // Hierarchy. setParent keeps the world pose unless told otherwise; a null parent makes the
    // object a root. Refuses (returns false) to make an object its own ancestor.
    Transform* parent() const { return parent_; }
    bool setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    Transform* find(std::string_view childName) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // Changes whenever this transform's world pose may have changed (its own pose, an
    // ancestor's, or its parent); lets services skip objects that did not move.
    std::uint64_t worldVersion() const;

    // Counted: as many unwatch calls as watch calls end the watch. All watches of one transform
    // go to the same list.
    void watchChanges(TransformChangeList& list);
    void unwatchChanges();

    // The step poses of the body on this object, or null; the body owns them.
    const StepPose* stepPose() const { return stepPose_; }
    void setStepPose(const StepPose* pose) { stepPose_ = pose; }
    // World-space correction that moves this object from its pose at the last fixed step to
    // its pose `fraction` of the way from the step before (the nearest body on it or above
    // it); identity when nothing moves it.
    Mat4 smoothing(float fraction) const;
    // The world position drawn at `fraction` of a step.
    Vec3 smoothedPosition(float fraction) const;

  private:
    friend class TransformChangeList;
    friend class GameObject;
    friend class Engine;
    void detachChild(Transform* child);
    void touch();
    void stamp(std::uint64_t version);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint64_t version_ = 0;
    TransformChangeList* changes_ = nullptr;
    const StepPose* stepPose_ = nullptr;
    std::uint32_t watchers_ = 0;
    bool listed_ = false;
};

}  // namespace engine
