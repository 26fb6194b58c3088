/*
 * Builds the streets seen behind the menus and keeps the cameras that show them in step with the
 * window. addStreetModels takes one city's plan, finds its most central street along x, shifts the
 * plan so that street lies at kStreetZ, and creates objects only for what falls within the cut.
 * ChosenCityInView then swaps two such streets between the origin and kAside as the saved choice
 * changes. LiveView and KeepSceneWidth refit their cameras in lateUpdate, and do nothing until the
 * UI registry knows the screen size.
 */
#include "content/menus/menu_backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/city/city_plan.hpp"
#include "content/city/city_scenes.hpp"
#include "content/city/prop_looks.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/state/session.hpp"

namespace content::menus {

namespace {

using city::CityPlan;
using city::PlacedProp;
using city::Slab;
using engine::GameObject;
using engine::Vec3;

// What of the city is cut out, around the street (in the street's own frame): its far side
// deep enough for a skyline, its near side only beyond the showroom.
constexpr float kHalfWidth = 80.0f;
// Compared with z after the shift, where the street lies at 20: props stay from 13 in front of its
// middle line to 65 behind it.
constexpr float kNearest = 7.0f, kFarthest = 85.0f;

// The street along x nearest the city's middle: the one the menus show.
float shownStreetZ(const CityPlan& plan) {
    // Without a matching slab the result stays 0, so the plan's own middle is moved to kStreetZ.
    // Of two streets equally far from the middle the first in the plan wins, as the comparison is
    // strict.
    float best = 0.0f, bestDistance = std::numeric_limits<float>::max();
    for (const Slab& slab : plan.slabs)
        if (slab.use == Slab::Use::Street && slab.size.x > slab.size.z &&
            std::abs(slab.centre.z) < bestDistance) {
            bestDistance = std::abs(slab.centre.z);
            best = slab.centre.z;
        }
    return best;
}

// Tests the slab's whole box, not its centre: a slab at x = 100 that is 60 wide begins at 70 and
// is kept. Slabs are never trimmed, so they may reach past the cut, and on the near side they
// count down to -kFarthest, unlike props.
bool overlapsCut(const Vec3& centre, const Vec3& size, float shift) {
    const float z = centre.z + shift;
    return centre.x + size.x * 0.5f > -kHalfWidth && centre.x - size.x * 0.5f < kHalfWidth &&
           z + size.z * 0.5f > -kFarthest && z - size.z * 0.5f < kFarthest;
}

void fillStreet(engine::Scene& s, GameObject& root, const CityPlan& plan) {
    // The plan's street moved to z = kStreetZ.
    const float shift = kStreetZ - shownStreetZ(plan);
    // Counts the props kept, across all kinds, so the number makes each prop's name unique but is
    // not its index in the plan.
    int n = 0;
    for (const Slab& slab : plan.slabs) {
        if (!overlapsCut(slab.centre, slab.size, shift)) continue;
        GameObject& o = s.createObject(slab.name, &root);
        o.transform().setLocalPosition(slab.centre + Vec3(0, 0, shift));
        o.transform().setLocalScale(slab.size);
        auto& look =
            o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box),
                                                 city::slabColor(slab.use, plan.brightTown));
        if (slab.use == Slab::Use::Street) look.setSurface(engine::Surface::Street);
    }
    for (const PlacedProp& p : plan.props) {
        const Vec3 at = p.position + Vec3(0, 0, shift);
        if (std::abs(at.x) > kHalfWidth || at.z < kNearest || at.z > kFarthest) continue;
        GameObject& o =
            s.createObject(std::string(city::kindName(p.kind)) + std::to_string(n++), &root);
        o.transform().setLocalPosition(at);
        o.transform().setLocalEulerAngles({0.0f, p.yaw, 0.0f});
        city::applyLook(s, o, city::lookOf(p));
        // Has to follow applyLook, which gives the building its parts; only direct children with a
        // renderer get the window surface.
        if (p.kind == city::PropKind::Building)
            for (engine::Transform* part : o.transform().children())
                if (auto* r = part->gameObject().getComponent<engine::MeshRenderer>())
                    r->setSurface(engine::Surface::Windows);
    }
}

}  // namespace

void addStreetModels(engine::Scene& s, GameObject& root, bool brightTown) {
    fillStreet(s, root, brightTown ? city::firstCityPlan() : city::secondCityPlan());
}

void ChosenCityInView::update() {
    const auto* run = engine().service<game::Session>();
    GameObject* toon = toonCity.get();
    GameObject* urban = urbanCity.get();
    // Leaves before shown_ is written, so the placing is tried again on the next update once
    // everything is there.
    if (!run || !toon || !urban) return;
    const bool urbanChosen = run->secondCity();
    // Both stay up: the one aside is out of the main camera's reach, and its card's camera
    // still needs it when the city screen shows again.
    if (!toon->activeSelf()) toon->setActive(true);
    if (!urban->activeSelf()) urban->setActive(true);
    // Moving a whole street touches every object in it: only when the choice changes.
    if (shown_ == static_cast<int>(urbanChosen)) return;
    // shown_ starts at -1, which equals neither choice, so the first complete update places both
    // streets. With the second city chosen it becomes 1, the toon town goes to x = 1000 and the
    // urban one to the origin.
    shown_ = static_cast<int>(urbanChosen);
    toon->transform().setLocalPosition(urbanChosen ? kAside : Vec3(0.0f));
    urban->transform().setLocalPosition(urbanChosen ? Vec3(0.0f) : kAside);
}

const engine::CallTable& ChosenCityInView::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ChosenCityInView>(
        Behaviour::callTable(), {},
        {{"toonCity", &ChosenCityInView::toonCity}, {"urbanCity", &ChosenCityInView::urbanCity}});
    return table;
}

void LiveView::onEnable() {
    if (engine::Camera* c = camera.get()) c->setEnabled(true);
    // Fits the viewport at once, so the camera does not draw with an old rectangle before the next
    // lateUpdate.
    lateUpdate();
}

void LiveView::onDisable() {
    if (engine::Camera* c = camera.get()) c->setEnabled(false);
}

void LiveView::lateUpdate() {
    engine::Camera* c = camera.get();
    const auto* rt = getComponent<engine::RectTransform>();
    const auto* ui = engine().service<engine::UiRegistry>();
    if (!c || !rt || !ui || !ui->hasScreenSize()) return;
    const float w = static_cast<float>(std::max(1, ui->screenWidth()));
    const float h = static_cast<float>(std::max(1, ui->screenHeight()));
    // On a 1920 by 1080 screen, an element at x 480, y 270 that is 480 wide and 540 high ends at y
    // 810. Its viewport starts at (0.25, 1 - 0.75 = 0.25) and measures 0.25 by 0.5.
    const engine::Rect r = rt->screenRect();
    // Screen rectangles count from the top; viewports from the bottom.
    c->viewportPosition = {r.x / w, 1.0f - r.yMax() / h};
    c->viewportSize = {r.width / w, r.height / h};
}

const engine::CallTable& LiveView::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LiveView>(
        Behaviour::callTable(), {}, {{"camera", &LiveView::camera}});
    return table;
}

void KeepSceneWidth::start() {
    // Replaces any value set before with the camera's own. lateUpdate works from this stored
    // angle, so the widening does not build up from frame to frame.
    if (auto* c = getComponent<engine::Camera>()) wideFieldOfView = c->fieldOfView;
}

const engine::CallTable& KeepSceneWidth::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<KeepSceneWidth>(
        Behaviour::callTable(), {},
        {{"wideFieldOfView", &KeepSceneWidth::wideFieldOfView, {1, 179}}});
    return table;
}

void KeepSceneWidth::lateUpdate() {
    auto* c = getComponent<engine::Camera>();
    const auto* ui = engine().service<engine::UiRegistry>();
    if (!c || !ui || !ui->hasScreenSize()) return;
    const float aspect = static_cast<float>(std::max(1, ui->screenWidth())) /
                         static_cast<float>(std::max(1, ui->screenHeight()));
    constexpr float kWide = 16.0f / 9.0f;
    if (aspect >= kWide) {
        c->fieldOfView = wideFieldOfView;
        return;
    }
    // The visible width goes with tan(half angle) times the aspect, so the tangent grows as the
    // aspect shrinks. At 4:3 and 60 degrees: 0.577 * 1.333 = 0.770, which gives about 75.2
    // degrees.
    const float half = std::tan(glm::radians(wideFieldOfView) * 0.5f) * kWide / aspect;
    c->fieldOfView = glm::degrees(2.0f * std::atan(half));
}

}  // namespace content::menus
