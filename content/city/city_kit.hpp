#pragma once
// Helpers the two city planners share: a seeded random source that gives the same numbers on
// every platform, the street grid, and a plan under construction that keeps reserved places
// free of props.
#include <cstdint>
#include <functional>
#include <vector>

#include "content/city/city_plan.hpp"

namespace content::city {

// Surface heights of the ground slabs (tops). All level: in the first city the creature's
// height is locked, so it could not climb even a kerb. The terrain under them stays 2 cm lower.
inline constexpr float kStreetTop = 0.02f;
inline constexpr float kSidewalkTop = kStreetTop;
inline constexpr float kGardenTop = kStreetTop;
// How far the terrain reaches past the outer streets on every side: the ground under the hills
// that close the view.
inline constexpr float kTerrainMargin = 60.0f;
// Where the city ends, past the outer streets' kerb: a fence line the creature is held at.
inline constexpr float kEdgeMargin = 7.0f;

class CityRandom {
  public:
    explicit CityRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    std::uint32_t next();
    // In [0, 1).
    float unit();
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // In [lo, hi).
    int range(int lo, int hi);
    bool chance(float p) { return unit() < p; }

  private:
    std::uint32_t state_;
};

// A square grid of blocks with streets between and around them; block (0, 0) is at -x, -z.
struct StreetGrid {
    int blocks = 5;
    float blockSize = 38.0f;
    float street = 9.0f;
    float sidewalk = 2.5f;

    float pitch() const { return blockSize + street; }
    float halfExtent() const { return (static_cast<float>(blocks) * pitch() + street) * 0.5f; }
    // Centre line of street i (0..blocks), along either axis.
    float streetCentre(int i) const;
    // Lower corner and centre of block (bx, bz), sidewalk included.
    float blockMin(int b) const { return streetCentre(b) + street * 0.5f; }
    engine::Vec3 blockCentre(int bx, int bz) const;
    engine::Vec3 intersection(int i, int j) const;
};

class PlanBuilder {
  public:
    PlanBuilder(CityPlan& plan, std::uint32_t seed) : random(seed), plan_(plan) {}

    CityRandom random;
    CityPlan& plan() { return plan_; }

    void slab(const char* name, const engine::Vec3& centre, const engine::Vec3& size,
              Slab::Use use);
    // Streets on the grid lines, one terrain slab under all, and a pavement ring per block.
    void streetsAndSidewalks(const StreetGrid& grid);

    // Keeps a circle free: later props inside it are skipped.
    void reserve(const engine::Vec3& at, float radius);
    bool isFree(const engine::Vec3& at, float clearance = 0.0f) const;

    // Adds a prop unless its place is reserved; returns whether it was added.
    bool prop(PropKind kind, const engine::Vec3& at, float yaw, float score, int style = 0,
              const engine::Vec3& size = engine::Vec3(1.0f));
    // Props of one kind every `spacing` metres from a to b (yaw given), ends included.
    int row(PropKind kind, const engine::Vec3& a, const engine::Vec3& b, float spacing, float yaw,
            float score, int style = 0);
    // Fence segments round a rectangle, with a gap centred on its front side (+z, or -z when
    // `gapSide` is negative).
    int fenceRing(PropKind kind, const engine::Vec3& centre, float width, float depth, float score,
                  float gap, int style = 0, float gapSide = 1.0f);

    // A pavement loop round every block and patrol loops round the outer streets and round
    // pairs of blocks.
    void routes(const StreetGrid& grid);
    // Ten spawn points on distinct inner crossings, reserved.
    void spawnPoints(const StreetGrid& grid);

    struct Pen {
        engine::Vec3 centre{0.0f};
        // +1 or -1 on x and z: the side of the pen that faces its spawn crossing.
        engine::Vec3 facing{0.0f};
    };
    // Beside each spawn crossing a pen on the corner lot of one of the four blocks round it
    // (one `hosts` allows), its lot kept free of props and added to the plan's pastures: the
    // first animals graze a short walk from where the creature starts. Call after
    // spawnPoints, before the blocks are furnished.
    std::vector<Pen> pens(const StreetGrid& grid, const std::function<bool(int bx, int bz)>& hosts);
    static bool isPen(const std::vector<Pen>& pens, const engine::Vec3& lotCentre);

  private:
    struct Reserved {
        engine::Vec3 at;
        float radius;
    };
    CityPlan& plan_;
    std::vector<Reserved> reserved_;
};

}  // namespace content::city
