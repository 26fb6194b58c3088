#pragma once
// Named assets and prefabs that scene files refer to by name: clips, meshes and sprites made
// in code (`bgMusic = "music"`), and prefabs built in code (`prefab = "Crate"`). An engine
// service; the content registers what it makes at start-up.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/prefab.hpp"

namespace engine {

class AssetLibrary {
  public:
    template <class T>
    void add(std::string name, std::shared_ptr<const T> asset) {
        assets_[{std::type_index(typeid(T)), std::move(name)}] = std::move(asset);
    }
    // The asset of this type and name, or null.
    std::shared_ptr<const void> find(std::type_index type, std::string_view name) const;
    template <class T>
    std::shared_ptr<const T> find(std::string_view name) const {
        return std::static_pointer_cast<const T>(find(typeid(T), name));
    }
    // The name an asset was added under, or empty.
    std::string nameOf(std::type_index type, const void* asset) const;

    void addPrefab(Prefab prefab);
    const Prefab* prefab(std::string_view name) const;

  private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>, std::less<>>
        assets_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
};

}  // namespace engine
