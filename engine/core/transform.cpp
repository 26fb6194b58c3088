/*
 * Keeps only the local pose and works out world values by walking up the parent chain. World
 * setters convert their argument into the parent's space and store a local value. Pose and parent
 * changes end in touch(), which gives the whole subtree a new version and puts its watched
 * transforms on their change list, to be collected with take().
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

Vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}

void Transform::setLocalEulerAngles(const Vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

void Transform::setLocalPositionAndRotation(const Vec3& p, const Quat& q) {
    // Normalised before the comparison because the stored rotation is a normalised one; a scaled
    // copy of the same quaternion would otherwise tend to count as a change.
    const Quat n = glm::normalize(q);
    if (p == localPosition_ && n == localRotation_) return;
    localPosition_ = p;
    localRotation_ = n;
    touch();
}

void Transform::touch() {
    // Handed down to the whole subtree, so that asking costs one read: services ask for
    // thousands of still objects every step, while only a few objects move, with few children.
    static std::uint64_t counter = 0;
    // One counter serves all transforms, so a new stamp differs from every earlier one, even after
    // a move to another parent.
    stamp(++counter);
}

void Transform::stamp(std::uint64_t v) {
    version_ = v;
    // A transform that is already listed is not added again, but the stamp still goes down to its
    // children, which may be watched on their own.
    if (changes_ && !listed_) {
        listed_ = true;
        changes_->changed_.push_back(this);
    }
    for (Transform* c : children_) c->stamp(v);
}

std::uint64_t Transform::worldVersion() const {
    return version_;
}

// Runs the watch count down to zero, so that the change list does not keep a pointer to a dead
// transform.
Transform::~Transform() {
    while (watchers_ > 0) unwatchChanges();
}

void Transform::watchChanges(TransformChangeList& list) {
    changes_ = &list;
    ++watchers_;
}

void Transform::unwatchChanges() {
    // The zero test comes first, so a surplus call returns before the unsigned count can wrap.
    if (watchers_ == 0 || --watchers_ > 0) return;
    if (listed_) std::erase(changes_->changed_, this);
    listed_ = false;
    changes_ = nullptr;
}

std::vector<Transform*> TransformChangeList::take() {
    std::vector<Transform*> out;
    out.swap(changed_);
    // Clearing the flag lets the next change list the transform again. From here on the returned
    // pointers are the caller's concern: a transform destroyed later is not removed from them.
    for (Transform* t : out) t->listed_ = false;
    return out;
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    // Each ancestor multiplies on the left, giving root * ... * parent * local; quaternion
    // products do not commute, so the order matters.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplied per axis without regard to rotation, so under a rotated, unevenly scaled parent
    // this is only an approximation.
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
             glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
    const Quat n = glm::normalize(q);
    // World rotation is parent * local, so local is inverse(parent) * world: under a parent turned
    // 90 degrees about Y, a world turn of 120 about Y is stored as 30.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * n : n);
}

Vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(const Vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    // One change handed down the subtree, not two.
    const Quat n = glm::normalize(q);
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * n : n);
    touch();
}

void Transform::setForward(const Vec3& direction) {
    setRotation(lookRotation(direction, kUp));
}

// Point by point up the chain, as the matrices would do it: asked thousands of times a frame,
// and a rotation of a point costs far less than building and multiplying 4x4 matrices.
Vec3 Transform::transformPoint(const Vec3& local) const {
    // Each level scales, then rotates, then moves. With position x 1, scale 2 and no rotation,
    // local x 3 becomes 1 + 2 * 3 = 7.
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
    return p;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // The recursion undoes the root first and this transform last, reversing each step: x 7 goes
    // back to (7 - 1) / 2 = 3. Scale components must not be zero.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = quatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    const Quat r = angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat r = angleAxis(degrees, axis);
    // The offset from the point is turned, then the object itself: a half turn about Y around x 1
    // takes an object from x 3 to x -1.
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 d = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(d) < 1e-8f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::translate(const Vec3& delta, Space space) {
    // The delta is turned but not scaled, so its length is in world units in both spaces.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // A cycle would make the loops that climb the parent chain run forever.
    if (parent && (parent == this || parent->isChildOf(*this))) return false;
    // Read before the links change, since world values depend on the current parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // World scale 2 under a parent scale of 4 is stored as 0.5. Where the parent's scale is
        // almost zero, the world scale is stored undivided.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = std::abs(ps[i]) > 1e-8f ? worldScale[i] / ps[i] : worldScale[i];
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays nothing has been stamped yet.
    touch();
    owner_->parentChanged();
    return true;
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::detachChild(Transform* child) {
    // Keeps the order of the remaining siblings. The child's own parent link is left for the
    // caller to change.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Mat4 Transform::smoothing(float fraction) const {
    for (const Transform* t = this; t; t = t->parent_) {
        const StepPose* p = t->stepPose_;
        if (!p) continue;
        // A body at rest ends the search here, without looking at bodies further up.
        if (!p->moving) return Mat4(1.0f);
        const float f = std::clamp(fraction, 0.0f, 1.0f);
        const Mat4 drawn =
            glm::translate(Mat4(1.0f), glm::mix(p->previousPosition, p->position, f)) *
            glm::mat4_cast(glm::slerp(p->previousRotation, p->rotation, f));
        const Mat4 stepped = glm::translate(Mat4(1.0f), p->position) * glm::mat4_cast(p->rotation);
        // Takes away the last step's pose, then applies the blended one. Moving from x 0 to x 2
        // with fraction 0.25, the blend is at 0.5 and the correction is -1.5.
        return drawn * glm::inverse(stepped);
    }
    return Mat4(1.0f);
}

Vec3 Transform::smoothedPosition(float fraction) const {
    return Vec3(smoothing(fraction) * Vec4(position(), 1.0f));
}

}  // namespace engine
