// What opening a city costs: building a 400 m x 400 m street grid with 5,000 standing props
// (collider, renderer, a behaviour that only listens for contacts), its navigation mesh and the
// first frame (Bullet objects made). Without a cache file the mesh is baked (the first visit of
// a generator version and seed); with one it is read.
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "synthetic_city.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kPropsPerBlock = 50;

// Overrides only a contact hook, so props add no per-frame visits to the first frame.
struct StandingProp : Behaviour {
    void onCollisionEnter(const Collision&) override { ++hits; }
    int hits = 0;
};

void addProps(Scene& s) {
    const auto box = primitiveMesh(PrimitiveShape::Box);
    const auto pole = primitiveMesh(PrimitiveShape::Cylinder);
    GameObject& ground = s.createObject("Ground");
    ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    // One metre thick and centred at -0.5, so its top face lies at y = 0.
    ground.addComponent<BoxCollider>(Vec3(2.0f * bench::kHalf + 10.0f, 1.0f, 2.0f * bench::kHalf));
    GameObject& city = s.createObject("City");
    for (int bx = 0; bx < bench::kBlocks; ++bx)
        for (int bz = 0; bz < bench::kBlocks; ++bz) {
            GameObject& block = s.createObject("Block", &city);
            block.transform().setPosition(bench::blockCentre(bx, bz));
            for (int i = 0; i < kPropsPerBlock; ++i) {
                // Along the four pavement edges.
                const float t = -15.0f + 30.0f * static_cast<float>(i / 4) / (kPropsPerBlock / 4);
                // The row stands 0.8 m in from the pavement's rim. Both divisions by 4 above are
                // integer ones: i / 4 runs from 0 to 12 and 50 / 4 is 12, so t goes from -15 to 15
                // in steps of 2.5. For i = 5, t is -12.5 and i % 4 is 1, which puts the prop on
                // the -edge side in z.
                const float edge = bench::kPavement * 0.5f - 0.8f;
                const Vec3 at = i % 4 == 0   ? Vec3(t, 0.6f, edge)
                                : i % 4 == 1 ? Vec3(t, 0.6f, -edge)
                                : i % 4 == 2 ? Vec3(edge, 0.6f, t)
                                             : Vec3(-edge, 0.6f, t);
                GameObject& prop = s.createObject("Prop", &block);
                prop.transform().setLocalPosition(at);
                prop.addComponent<BoxCollider>(Vec3(0.6f, 1.2f, 0.6f));
                // Even i means the two positive edges, so those get poles and the negative ones
                // boxes; the collider is a box either way.
                prop.addComponent<MeshRenderer>(i % 2 ? box : pole);
                prop.addComponent<StandingProp>();
            }
        }
}

// Made once per process, so the uncached and cached runs share it. mkdtemp fills in the X's of
// pattern in place, so pattern holds the real name once the call succeeds; on failure the temp
// directory itself serves.
const fs::path& cacheFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "stomptown-citybench-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string());
    }();
    return folder;
}

void BM_CityLoad(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    const NavMeshCache cache(cacheFolder());
    const NavMeshCacheKey key{"bench-grid", 1, 7};
    int hits = 0;
    double navSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        // Deleting before each uncached iteration forces a miss every time. The error_code form
        // keeps a failed removal from throwing.
        if (!cached) fs::remove(cache.fileFor(key), ec);
        auto e = std::make_unique<Engine>();
        state.ResumeTiming();
        e->addService<PhysicsWorld>();
        e->addService<RenderWorld>();
        auto& nav = e->addService<NavigationService>();
        Scene& s = e->activeScene();
        bench::buildStreetGrid(s);
        addProps(s);
        const auto t0 = std::chrono::steady_clock::now();
        // Timed with its own clock inside the measured span, so navmesh_ms is a share of the total
        // and not an addition to it.
        hits += nav.bake(s, cache, key) == NavMeshCache::Outcome::Hit ? 1 : 0;
        navSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        while (e->fixedStepCount() == 0) e->frame(1.0f / 60.0f);
        state.PauseTiming();
        if (!nav.hasNavMesh()) state.SkipWithError("no navigation mesh");
        // Teardown stays untimed. It must follow the mesh check, because nav and s refer into the
        // engine.
        e.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    // A mean per iteration: 1 when every bake was read from the file, 0.8 when one of five missed.
    state.counters["cache_hits"] = hits / n;
    state.counters["navmesh_ms"] = 1000.0 * navSeconds / n;
}
// Arg 0 is registered first, so its bakes come before the cached run looks for a file. Real time
// is used because CPU time by default counts only the main thread.
BENCHMARK(BM_CityLoad)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
