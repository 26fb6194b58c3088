/*
 * Lays models out on the ground in four parallel rows, each further along z than the last: moving
 * figures, street props, plants and buildings. A Row works as a cursor: an item is set down at the
 * current x, then the cursor moves right by that item's width plus the row's gap, so the order of
 * the calls is the order on the ground. Static meshes are measured by their own bounds, while
 * figures take a width from the caller. Nothing wraps, so a longer list makes a longer row.
 */
#include "content/gallery/gallery_props.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/figures/figure_motion.hpp"
#include "content/figures/figures.hpp"
#include "content/models/city_models.hpp"
#include "content/models/palette.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::gallery {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace m = models;

// Lays things out along x, each `gap` metres past the last one's right edge.
class Row {
  public:
    // `gap` is the free space between neighbours and `z` the line on which the origins of all
    // items stand.
    Row(engine::Scene& s, float z, float gap) : scene_(s), z_(z), gap_(gap) {}

    void mesh(const char* name, const m::MeshPtr& mesh, float yaw = 0.0f) {
        // Turned a quarter, the model's length lies along the row.
        const bool turned = std::abs(yaw) > 45.0f;
        // Subtracting `lo` puts the model's low edge, not its origin, at the cursor. An unturned
        // mesh from x = -2 to 2 at cursor -30 is placed at -28 and fills -30 to -26; with a gap of
        // 0.8 the next one starts at -25.2.
        const float lo = turned ? mesh->boundsMin.z : mesh->boundsMin.x;
        const float width = turned ? mesh->boundsMax.z - lo : mesh->boundsMax.x - lo;
        GameObject& o = scene_.createObject(numbered(name));
        o.transform().setPosition({x_ - lo, 0, z_});
        o.transform().setEulerAngles({0, yaw, 0});
        o.addComponent<engine::MeshRenderer>(mesh);
        x_ += width + gap_;
    }

    // The object made here stays still and `build` hangs the figure below it, so a gait has to be
    // given its speed by hand. A figure without a WalkCycle on the returned object ignores
    // `speed`. The origin goes to the middle of the slot, so `width` must suit a model centred on
    // it.
    void figure(const char* name, float width, float speed,
                const std::function<GameObject&(engine::Scene&, GameObject&)>& build) {
        GameObject& o = scene_.createObject(numbered(name));
        o.transform().setPosition({x_ + 0.5f * width, 0, z_});
        o.transform().setEulerAngles({0, -60, 0});
        GameObject& f = build(scene_, o);
        if (auto* w = f.getComponent<figures::WalkCycle>()) w->fixedSpeed = speed;
        x_ += width + gap_;
    }

  private:
    // "Car0", "Car1"...: siblings of one kind told apart.
    std::string numbered(const char* name) { return name + std::to_string(counts_[name]++); }

    engine::Scene& scene_;
    // A name not seen before starts at 0. The counts belong to one Row, so the same name used in
    // two rows would repeat its numbers.
    std::map<std::string, int> counts_;
    float z_, gap_;
    float x_ = -30.0f;
};

}  // namespace

void buildPropRows(engine::Scene& s, float z) {
    Row figures(s, z, 0.6f);
    // People 0 to 2 stand, 3 to 5 walk at 1.4 and 6 and 7 run at 4.0.
    for (int i = 0; i < 8; ++i)
        figures.figure("Person", 0.6f,
                       i < 3   ? 0.0f
                       : i < 6 ? 1.4f
                               : 4.0f,
                       [i](engine::Scene& sc, GameObject& p) -> GameObject& {
                           return figures::buildPerson(sc, p, figures::personLook(i));
                       });
    using K = figures::AnimalKind;
    const std::pair<K, int> animals[] = {
        {K::Cow, 0}, {K::Pig, 0}, {K::Sheep, 0},     {K::Chicken, 0},   {K::Dog, 0},
        {K::Dog, 1}, {K::Dog, 2}, {K::SmallDino, 0}, {K::SmallDino, 1}, {K::SmallDino, 2}};
    int n = 0;
    for (auto [kind, variant] : animals) {
        // Every second animal walks: the cow (0) stands, the pig (1) walks, the sheep (2) stands,
        // and so on.
        const float speed = n++ % 2 ? 1.2f : 0.0f;
        figures.figure("Animal", kind == K::Cow ? 2.0f : 1.0f, speed,
                       [kind, variant](engine::Scene& sc, GameObject& p) -> GameObject& {
                           return figures::buildAnimal(sc, p, kind, variant);
                       });
    }
    figures.figure("Hunter", 4.0f, 1.5f, [](engine::Scene& sc, GameObject& p) -> GameObject& {
        return figures::buildHunterRobot(sc, p);
    });
    figures.figure("Beacon", 2.0f, 0.0f, [](engine::Scene& sc, GameObject& p) -> GameObject& {
        return figures::buildBeacon(sc, p);
    });

    Row street(s, z + 6.0f, 0.8f);
    for (int i = 0; i < 8; ++i) street.mesh("Car", m::carVariant(i), 90.0f);
    street.mesh("Bus", m::bus(m::palette::kCarYellow), 90.0f);
    street.mesh("Fence", m::fence(m::FenceKind::Picket));
    street.mesh("Fence", m::fence(m::FenceKind::Metal));
    street.mesh("Lamp", m::streetLamp(), 90.0f);
    street.mesh("Pole", m::utilityPole());
    street.mesh("Umbrella", m::umbrella(m::palette::kCarRed));
    street.mesh("BusStop", m::busStop());
    street.mesh("Barrel", m::barrel(m::BarrelKind::Oil));
    street.mesh("Barrel", m::barrel(m::BarrelKind::Wooden));
    street.mesh("Barrel", m::barrel(m::BarrelKind::Toxic));
    street.mesh("Gas", m::gasCylinder());
    street.mesh("Crate", m::box(m::BoxKind::Crate));
    street.mesh("Carton", m::box(m::BoxKind::Cardboard));
    street.mesh("Pipe", m::pipe(), 90.0f);
    street.mesh("Corn", m::corn());
    street.mesh("Wall", m::brickWall());
    street.mesh("Mailbox", m::mailbox());
    street.mesh("Hydrant", m::hydrant());
    street.mesh("Bench", m::bench());

    Row plants(s, z + 12.0f, 1.0f);
    using T = m::TreeSpecies;
    for (T t : {T::Oak, T::Pine, T::Birch, T::Palm, T::Autumn}) plants.mesh("Tree", m::tree(t, 0));
    for (T t : {T::Oak, T::Pine, T::Birch, T::Palm, T::Autumn}) plants.mesh("Tree", m::tree(t, 2));
    for (int i = 0; i < 4; ++i) plants.mesh("Bush", m::bush(i));

    // Twelve metres behind the plants, twice the step between the other rows.
    Row buildings(s, z + 24.0f, 3.0f);
    for (int i = 0; i < 6; ++i) buildings.mesh("House", m::house(m::houseStyle(i)));
    for (int i = 0; i < 3; ++i) buildings.mesh("Tower", m::tower(m::towerStyle(i)));
}

}  // namespace content::gallery
