/*
 * Keeps the first kFirst scene names, a sliding window of the kLast latest and a count of all
 * changes, so memory stays bounded however long the run.
 */
#include "app/scene_trail.hpp"

#include <utility>

namespace app {

SceneTrail::SceneTrail(std::string start) {
    first_.push_back(std::move(start));
}

void SceneTrail::note(const std::string& scene) {
    const std::string& current = last_.empty() ? first_.back() : last_.back();
    if (scene == current) return;
    ++changes_;
    if (first_.size() < kFirst) {
        first_.push_back(scene);
        return;
    }
    last_.push_back(scene);
    if (last_.size() > kLast) last_.pop_front();
}

std::string SceneTrail::text() const {
    std::string out;
    for (const std::string& s : first_) out += (out.empty() ? "" : " -> ") + s;
    // Less one for the start scene: after 8 changes 4 + 3 names are kept, shown is 6, and the gap
    // is marked.
    const long long shown = static_cast<long long>(first_.size() + last_.size()) - 1;
    if (changes_ > shown) out += " -> ...";
    for (const std::string& s : last_) out += " -> " + s;
    if (changes_ > shown) out += " (" + std::to_string(changes_) + " scene changes)";
    return out;
}

}  // namespace app
