#pragma once
// The scenes a run passed through, for its summary: the first few and the last few by name,
// the rest counted, so that a run of days still ends with one short line.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace app {

class SceneTrail {
  public:
    static constexpr std::size_t kFirst = 4;
    static constexpr std::size_t kLast = 3;

    explicit SceneTrail(std::string start);
    // Notes the active scene; a change from the last one noted is a scene change.
    void note(const std::string& scene);
    long long changes() const { return changes_; }
    // "A -> B -> C", or "A -> B -> C -> D -> ... -> X -> Y -> Z (N scene changes)".
    std::string text() const;

  private:
    std::vector<std::string> first_;
    std::deque<std::string> last_;
    long long changes_ = 0;
};

}  // namespace app
