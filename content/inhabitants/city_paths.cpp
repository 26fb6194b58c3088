#include "content/inhabitants/city_paths.hpp"

namespace content::inhabitants {

namespace {

void addAreas(const city::CityPlan& plan, city::Slab::Use use, CityPaths& out) {
    for (const city::Slab& slab : plan.slabs) {
        if (slab.use != use) continue;
        // Animals stay a metre in from the edge; slabs too small for that are left alone.
        const float hx = slab.size.x * 0.5f - 1.0f, hz = slab.size.z * 0.5f - 1.0f;
        if (hx < 2.0f || hz < 2.0f) continue;
        out.animalAreas.push_back({{slab.centre.x, 0.0f, slab.centre.z}, hx, hz});
    }
}

}  // namespace

CityPaths pathsOf(const city::CityPlan& plan, CityPaths::Fauna fauna) {
    CityPaths p;
    p.sidewalkLoops = plan.routes.sidewalkLoops;
    p.patrolLoops = plan.routes.patrolLoops;
    p.spawnPoints.assign(plan.spawnPoints.begin(), plan.spawnPoints.end());
    p.fauna = fauna;
    // The planned pastures when the city has them: the animals graze where the player finds
    // them, not scattered over every lawn and yard (yards round towers among them).
    for (const city::Pasture& pasture : plan.pastures)
        p.animalAreas.push_back(
            {{pasture.centre.x, 0.0f, pasture.centre.z}, pasture.halfX, pasture.halfZ});
    if (p.animalAreas.empty()) addAreas(plan, city::Slab::Use::Garden, p);
    if (p.animalAreas.empty()) addAreas(plan, city::Slab::Use::Square, p);
    return p;
}

}  // namespace content::inhabitants
