#pragma once
// Motion of the city's figures, with no animator: a walk or run cycle from how fast the
// figure's parent moves, a searchlight's sweep, a beacon's pulse.
#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class RenderWorld;
class UiRegistry;
}  // namespace engine

namespace content::figures {

enum class Gait { TwoLegs, FourLegs, ThreeLegs };
const engine::EnumNames& enumNames(Gait);

class WalkCycle : public engine::Behaviour {
  public:
    enum Limb { LegLeft, LegRight, ArmLeft, ArmRight, BackLeft, BackRight, Head, Tail, Body };
    static constexpr int kLimbs = 9;

    Gait gait = Gait::TwoLegs;
    // Metres a stride carries the figure; sets how fast the legs go for a speed.
    float stride = 1.4f;
    // Speed from which the walk becomes a run (leaning in, swinging wider).
    float runSpeed = 3.0f;
    // A fixed speed instead of the parent's measured one (negative: measure).
    float fixedSpeed = -1.0f;

    void setLimb(Limb limb, engine::GameObject& joint);
    const engine::CallTable& callTable() const override;

    float speed() const { return speed_; }
    float phase() const { return phase_; }
    // Whether the last frame set the limbs' pose. Posing is most of a figure's cost, so a
    // figure no enabled camera can show, far from each camera and from what it follows, only
    // steps its cycle; the frame it may show it is posed from the cycle as it stands.
    bool posed() const { return posed_; }

    void start() override;
    void lateUpdate() override;

  private:
    struct Joint {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 position{0.0f};
    };
    void turn(Limb limb, const engine::Vec3& degrees,
              const engine::Vec3& offset = engine::Vec3(0.0f));
    void pose();
    bool mayBeSeen(const engine::Vec3& at);

    std::array<Joint, kLimbs> limbs_{};
    engine::Vec3 last_{0.0f};
    bool measured_ = false;
    bool posed_ = false;
    const engine::RenderWorld* renderWorld_ = nullptr;
    const engine::UiRegistry* ui_ = nullptr;
    float speed_ = 0.0f, phase_ = 0.0f, clock_ = 0.0f;
};

// Sweeps its object from side to side about the vertical axis.
class Sweep : public engine::Behaviour {
  public:
    float degrees = 35.0f;
    float secondsPerSweep = 4.0f;
    const engine::CallTable& callTable() const override;
    void start() override;
    void lateUpdate() override;

  private:
    float clock_ = 0.0f;
    engine::Quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Grows and shrinks its object (a halo), and spins its `spinner` child about y.
class Pulse : public engine::Behaviour {
  public:
    float minScale = 0.8f, maxScale = 1.5f;
    float secondsPerPulse = 1.2f;
    engine::Handle<engine::GameObject> spinner;
    float spinDegreesPerSecond = 90.0f;
    const engine::CallTable& callTable() const override;
    void lateUpdate() override;

  private:
    float clock_ = 0.0f;
};

// The figures' motions as scene files name them.
void registerFigureTypes(engine::TypeRegistry& types);

}  // namespace content::figures
