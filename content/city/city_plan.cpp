/*
 * Supplies two small lookups over a city's plan: a printable name for each kind of prop, and a
 * tally of the placed props of one kind, made by walking the whole list on each call.
 */
#include "content/city/city_plan.hpp"

#include <algorithm>

namespace content::city {

const char* kindName(PropKind kind) {
    switch (kind) {
        case PropKind::WoodFence:
            return "WoodFence";
        case PropKind::corn:
            return "corn";
        case PropKind::MetalFence:
            return "MetalFence";
        case PropKind::StreetLightPole:
            return "StreetLightpole";
        case PropKind::Tree:
            return "Tree";
        case PropKind::ElectricityPole:
            return "Electricitypole";
        case PropKind::Umbrella:
            return "Embralla";
        case PropKind::GasPipeline:
            return "GasPipeline";
        case PropKind::Barrel:
            return "Barrel";
        case PropKind::Box:
            return "Box";
        case PropKind::BusStop:
            return "Busstop";
        case PropKind::ParkedCar:
            return "Cars";
        case PropKind::BrickWall:
            return "wallHited";
        case PropKind::Building:
            return "Building";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. The switch has no
    // default, so a compiler that warns about unhandled enumerators can point out a newly added
    // kind.
    return "Prop";
}

int CityPlan::count(PropKind kind) const {
    return static_cast<int>(std::count_if(props.begin(), props.end(),
                                          [&](const PlacedProp& p) { return p.kind == kind; }));
}

}  // namespace content::city
