/*
 * Looks assets up by type and name, and prefabs by name, first among those added directly and then
 * in the catalogues, in the order these were registered.
 */
#include "engine/core/asset_library.hpp"

namespace engine {

std::shared_ptr<const void> AssetLibrary::find(std::type_index type, std::string_view name) const {
    // Keys sort by type first, so the walk begins at the type's first entry and ends at the next
    // type.
    for (auto it = assets_.lower_bound(std::pair{type, std::string()});
         it != assets_.end() && it->first.first == type; ++it)
        if (it->first.second == name) return it->second;
    for (const auto& [of, catalogue] : catalogues_)
        if (of == type)
            if (auto found = catalogue.find(name)) return found;
    return nullptr;
}

std::string AssetLibrary::nameOf(std::type_index type, const void* asset) const {
    for (const auto& [key, value] : assets_)
        if (key.first == type && value.get() == asset) return key.second;
    for (const auto& [of, catalogue] : catalogues_)
        if (of == type)
            if (std::string name = catalogue.nameOf(asset); !name.empty()) return name;
    return {};
}

void AssetLibrary::addPrefab(Prefab prefab) {
    std::string name = prefab.name;
    prefabs_[std::move(name)] = std::move(prefab);
}

const Prefab* AssetLibrary::prefab(std::string_view name) const {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return &it->second;
    // A made prefab counts just when it carries the name asked for. It is kept in the map, whose
    // nodes do not move, so the pointer survives later inserts.
    for (const auto& make : prefabCatalogues_)
        if (Prefab made = make(name); made && made.name == name)
            return &prefabs_.emplace(std::string(name), std::move(made)).first->second;
    return nullptr;
}

}  // namespace engine
