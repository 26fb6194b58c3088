#pragma once
// Synthesised sounds kept between runs in the user's cache folder, so that a start reads them
// back instead of making them again (the synthesis is most of a city's build time). One file a
// sound, holding all its takes, keyed by the synthesiser's version: a file of another version,
// cut short, flipped or unreadable is made again and written over.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/sounds/synth.hpp"

namespace content::sounds {

class SoundCache {
  public:
    // $XDG_CACHE_HOME/stomptown, else $HOME/.cache/stomptown; empty (no cache) without either.
    static std::filesystem::path userFolder();

    // An empty folder keeps nothing: obtain() always makes the sound.
    SoundCache(std::filesystem::path folder, std::string version)
        : folder_(std::move(folder)), version_(std::move(version)) {}

    std::filesystem::path fileFor(const std::string& name) const;

    // The `takes` buffers stored under `name` by this version, or nothing.
    std::optional<std::vector<Buffer>> read(const std::string& name, int takes) const;
    // False (nothing half-written left under the real name) when the file cannot be written.
    bool write(const std::string& name, const std::vector<Buffer>& takes) const;

    // The stored takes, else the ones `make(take)` gives, stored for the next run.
    std::vector<Buffer> obtain(const std::string& name, int takes,
                               const std::function<Buffer(int take)>& make) const;

  private:
    std::filesystem::path folder_;
    std::string version_;
};

}  // namespace content::sounds
