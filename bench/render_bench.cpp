// Costs of the render data the window client reads each frame: gathering the world matrices of
// a city of props by batch (still and moving), the snapshot of a city merged into chunks and a
// member leaving one, renderers joining and leaving, finding the main camera, and making a
// shape's mesh.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_snapshot.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace {

using namespace engine;

struct CityFixture {
    Engine e;
    RenderWorld& world = e.addService<RenderWorld>();
    std::vector<MeshRenderer*> props;

    // Props of two shapes in five colours, half of them one level below a block object.
    explicit CityFixture(int n) {
        const Color colours[] = {
            {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};
        const std::shared_ptr<const Mesh> meshes[] = {primitiveMesh(PrimitiveShape::Box),
                                                      primitiveMesh(PrimitiveShape::Cylinder)};
        Scene& s = e.activeScene();
        GameObject* block = nullptr;
        for (int i = 0; i < n; ++i) {
            if (i % 20 == 0) block = &s.createObject("block");
            GameObject& o = s.createObject("prop", i % 2 ? block : nullptr);
            o.transform().setLocalPosition({float(i % 100), 0.0f, float(i / 100)});
            props.push_back(&o.addComponent<MeshRenderer>(meshes[i % 2], colours[i % 5]));
        }
    }
};

void gatherAll(const RenderWorld& world, std::vector<Mat4>& scratch) {
    for (const auto& b : world.batches()) {
        b->gatherMatrices(scratch);
        benchmark::DoNotOptimize(scratch.data());
    }
}

void BM_GatherStillCity(benchmark::State& state) {
    CityFixture city(static_cast<int>(state.range(0)));
    std::vector<Mat4> scratch;
    gatherAll(city.world, scratch);
    for (auto _ : state) gatherAll(city.world, scratch);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["batches"] = static_cast<double>(city.world.batches().size());
}
BENCHMARK(BM_GatherStillCity)->Arg(1000)->Arg(10000);

void BM_GatherMovingCity(benchmark::State& state) {
    CityFixture city(static_cast<int>(state.range(0)));
    std::vector<Mat4> scratch;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (MeshRenderer* r : city.props) r->transform().setLocalPosition({t, 0.0f, t});
        gatherAll(city.world, scratch);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GatherMovingCity)->Arg(1000)->Arg(10000);

void BM_RenderersLeaveAndRejoin(benchmark::State& state) {
    CityFixture city(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (MeshRenderer* r : city.props) r->setEnabled(false);
        for (MeshRenderer* r : city.props) r->setEnabled(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RenderersLeaveAndRejoin)->Arg(10000);

// A still city whose props are merged into chunks: the snapshot of a frame in which nothing
// moves (each member's version is read once).
void BM_SnapshotOfAMergedStillCity(benchmark::State& state) {
    CityFixture city(static_cast<int>(state.range(0)));
    DrawSnapshot snap;
    for (std::uint64_t i = 0; i <= RenderWorld::kSettlePasses; ++i)
        snap.build(city.world, nullptr, 0.0f, 0.0f);
    for (auto _ : state) {
        snap.build(city.world, nullptr, 0.0f, 0.0f);
        benchmark::DoNotOptimize(snap.chunks.data());
    }
    state.counters["chunks"] = static_cast<double>(snap.chunks.size());
    state.counters["merged"] = static_cast<double>(city.world.chunks().memberCount());
}
BENCHMARK(BM_SnapshotOfAMergedStillCity)->Arg(1000);

// One prop knocked loose per frame: it leaves its chunk, whose index list is rebuilt. The city
// is built again (untimed) once every prop left.
void BM_APropLeavesItsChunkEachFrame(benchmark::State& state) {
    std::unique_ptr<CityFixture> city;
    DrawSnapshot snap;
    std::size_t next = 0;
    for (auto _ : state) {
        if (!city || next == city->props.size()) {
            state.PauseTiming();
            city.reset();
            city = std::make_unique<CityFixture>(static_cast<int>(state.range(0)));
            for (std::uint64_t i = 0; i <= RenderWorld::kSettlePasses; ++i)
                snap.build(city->world, nullptr, 0.0f, 0.0f);
            next = 0;
            state.ResumeTiming();
        }
        MeshRenderer* r = city->props[next++];
        r->transform().setLocalPosition(r->transform().localPosition() + Vec3(0, 0.01f, 0));
        snap.build(city->world, nullptr, 0.0f, 0.0f);
        benchmark::DoNotOptimize(snap.chunks.data());
    }
}
BENCHMARK(BM_APropLeavesItsChunkEachFrame)->Arg(1000);

void BM_CameraMainInACity(benchmark::State& state) {
    CityFixture city(static_cast<int>(state.range(0)));
    GameObject& cam = city.e.activeScene().createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(Camera::main(city.e));
}
BENCHMARK(BM_CameraMainInACity)->Arg(1000)->Arg(10000);

void BM_MakeSphere(benchmark::State& state) {
    for (auto _ : state) {
        Mesh m = makePrimitive(PrimitiveShape::Sphere, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(m.positions.data());
    }
}
BENCHMARK(BM_MakeSphere)->Arg(16)->Arg(64);

}  // namespace
