#pragma once
// Named assets and prefabs that scene files refer to by name: clips, meshes and sprites made
// in code (`bgMusic = "music"`), and prefabs built in code (`prefab = "Crate"`). An engine
// service; the content registers what it makes at start-up. Assets made on demand and kept
// elsewhere (a model cache filled as the cities are generated) join as a catalogue of their
// type, asked after the assets added by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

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
    // The name an asset was added under (or its catalogue knows it by), or empty.
    std::string nameOf(std::type_index type, const void* asset) const;

    struct Catalogue {
        // The asset of this name, or null.
        std::function<std::shared_ptr<const void>(std::string_view name)> find;
        // The name the catalogue gives this asset, or empty when it is not one of its own.
        std::function<std::string(const void* asset)> nameOf;
    };
    template <class T>
    void addCatalogue(Catalogue catalogue) {
        catalogues_.emplace_back(std::type_index(typeid(T)), std::move(catalogue));
    }

    void addPrefab(Prefab prefab);
    // The prefab of this name: one added, else the first a prefab catalogue makes (kept).
    const Prefab* prefab(std::string_view name) const;
    // Makes the prefab of a name (an empty one when the name is not its own): prefabs of a
    // family that differ by a number in their name, such as a size.
    void addPrefabCatalogue(std::function<Prefab(std::string_view name)> make) {
        prefabCatalogues_.push_back(std::move(make));
    }

  private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>, std::less<>>
        assets_;
    mutable std::map<std::string, Prefab, std::less<>> prefabs_;
    std::vector<std::function<Prefab(std::string_view)>> prefabCatalogues_;
    std::vector<std::pair<std::type_index, Catalogue>> catalogues_;
};

}  // namespace engine
