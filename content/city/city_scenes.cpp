/*
 * Ties each scene number to one lazily made plan, which both the lookup and the scene's loader
 * share.
 */
#include "content/city/city_scenes.hpp"

#include "content/city/city_builder.hpp"
#include "content/city/city_planners.hpp"
#include "game/state/saved_keys.hpp"

namespace content::city {

const CityPlan& firstCityPlan() {
    // Planned on the first call, then the same object is returned, so references to it stay valid
    // until the program ends.
    static const CityPlan plan = planFirstCity(kFirstCitySeed);
    return plan;
}

const CityPlan& secondCityPlan() {
    static const CityPlan plan = planSecondCity(kSecondCitySeed);
    return plan;
}

const CityPlan* cityPlanOf(int sceneNumber) {
    if (sceneNumber == kFirstCityNumber) return &firstCityPlan();
    if (sceneNumber == kSecondCityNumber) return &secondCityPlan();
    return nullptr;
}

void registerScenes(engine::SceneList& list) {
    // Registering plans nothing: the plan is first asked for when this callback runs.
    list.addSliced(kFirstCityNumber, kFirstCityName, [](engine::Scene& s) {
        return buildCity(s, firstCityPlan(), game::keys::ENV1);
    });
    list.addSliced(kSecondCityNumber, kSecondCityName, [](engine::Scene& s) {
        return buildCity(s, secondCityPlan(), game::keys::ENV2);
    });
}

}  // namespace content::city
