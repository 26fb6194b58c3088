// The bake cache: a second load reads the file instead of baking; a missing, damaged or
// foreign file is baked again and replaced.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/navigation/nav_mesh_cache.hpp"
#include "nav_fixture.hpp"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder. Every load runs in a new engine, so a mesh can pass
// from one load to the next only through the cache file.
class NavMeshCacheTest : public ::testing::Test {
  protected:
    NavMeshCacheTest() {
        // mkdtemp writes the chosen name over the X's, so it needs a mutable buffer. If it fails,
        // folder stays empty.
        std::string pattern = (fs::temp_directory_path() / "stomptown-navcache-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~NavMeshCacheTest() override {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor. An empty folder means none was created, so there is nothing to remove.
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    // Bakes (or reads) the floor with its wall through the cache in a fresh engine.
    NavMeshCache::Outcome load(const NavMeshCacheKey& k, const NavMeshSettings& s = {},
                               bool withGeometry = true) {
        Engine e;
        auto& nav = e.addService<NavigationService>();
        if (withGeometry) buildFloorWithWall(e.activeScene());
        const auto outcome = nav.bake(e.activeScene(), NavMeshCache(folder), k, s);
        // The shared pointer keeps the mesh alive after the engine goes out of scope at the end of
        // this call.
        mesh = nav.navMesh();
        return outcome;
    }

    // Reads the file of the fixture's own key, whatever key the last load used. A file that cannot
    // be opened gives an empty vector.
    std::vector<char> fileBytes() const {
        std::ifstream in(NavMeshCache(folder).fileFor(key), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::vector<char>& bytes) const {
        std::ofstream out(NavMeshCache(folder).fileFor(key), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
    // Name, generator version and seed. The name picks the file, while the two numbers must match
    // what is stored in it.
    NavMeshCacheKey key{"city1", 3, 42};
    std::shared_ptr<NavMesh> mesh;
};

TEST_F(NavMeshCacheTest, TheFirstLoadBakesAndLaterLoadsReadTheSameMesh) {
    ASSERT_FALSE(folder.empty());
    // The outcome tells what the cache found, not whether there is a mesh: after Missing the bake
    // still delivers one.
    EXPECT_EQ(load(key), NavMeshCache::Outcome::Missing);
    ASSERT_TRUE(mesh && !mesh->empty());
    EXPECT_TRUE(fs::exists(NavMeshCache(folder).fileFor(key)));
    // The next load replaces the mesh member, so the first one is kept here for comparison.
    const auto baked = mesh;

    // Read without any geometry in the scene: the mesh can only have come from the file.
    EXPECT_EQ(load(key, {}, false), NavMeshCache::Outcome::Hit);
    ASSERT_TRUE(mesh && !mesh->empty());
    EXPECT_EQ(mesh->polygonCount(), baked->polygonCount());
    EXPECT_EQ(mesh->tileCount(), baked->tileCount());
    EXPECT_EQ(mesh->boundsMin(), baked->boundsMin());
    EXPECT_EQ(mesh->boundsMax(), baked->boundsMax());
    const Vec3 from(-8.0f, 0.0f, 0.0f), to(8.0f, 0.0f, 0.0f);
    EXPECT_NEAR(mesh->pathLength(from, to), baked->pathLength(from, to), 1e-4f);
    // The wall reaches 0.5 m to each side of x = 0, so a 0.3 m search from its centre finds no
    // floor.
    EXPECT_FALSE(mesh->samplePosition({0.0f, 0.0f, 0.0f}, 0.3f, 2.0f)) << "the wall is cut out";

    // The number of bake threads does not change the mesh, so it does not change the key.
    NavMeshSettings threads;
    threads.threads = 3;
    EXPECT_EQ(load(key, threads, false), NavMeshCache::Outcome::Hit);
}

TEST_F(NavMeshCacheTest, AnotherVersionSeedOrSettingsBakesAgainAndReplacesTheFile) {
    ASSERT_EQ(load(key), NavMeshCache::Outcome::Missing);
    NavMeshSettings wider;
    wider.agentRadius = 1.0f;
    struct Case {
        const char* what;
        NavMeshCacheKey key;
        NavMeshSettings settings;
    };
    // The order matters: each row changes one thing from the row before, whose file is still on
    // disk, so a mismatch can only come from the part named in the row.
    const Case cases[] = {
        {"seed", {"city1", 3, 43}, {}},
        {"generator version", {"city1", 4, 43}, {}},
        {"settings", {"city1", 4, 43}, wider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.key, c.settings), NavMeshCache::Outcome::OtherKey);
        ASSERT_TRUE(mesh && !mesh->empty());
        // With no geometry in the scene, a hit shows that the load before it stored its bake under
        // the new key.
        EXPECT_EQ(load(c.key, c.settings, false), NavMeshCache::Outcome::Hit) << "replaced";
    }
    // The file now holds the last row's bake, so the original key no longer matches and is baked
    // and stored again. The city2 load below must leave that file alone.
    EXPECT_EQ(load(key), NavMeshCache::Outcome::OtherKey);
    // Another name is another file.
    EXPECT_EQ(load({"city2", 3, 42}), NavMeshCache::Outcome::Missing);
    EXPECT_EQ(load(key, {}, false), NavMeshCache::Outcome::Hit);
}

TEST_F(NavMeshCacheTest, ADamagedFileIsBakedAgainAndRewritten) {
    ASSERT_EQ(load(key), NavMeshCache::Outcome::Missing);
    const std::vector<char> good = fileBytes();
    // Makes sure the edits below, 7 bytes from the end and 12 bytes from the start, fall within
    // the file.
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<char> flipped = good;
    // Length and opening bytes stay the same, so this damage shows only if the contents themselves
    // are checked.
    flipped[flipped.size() - 7] ^= 0x10;
    std::vector<char> magic = good;
    magic[0] = 'X';
    std::vector<char> longer = good;
    longer.push_back('!');
    const Case cases[] = {
        {"empty", {}},
        {"cut short", std::vector<char>(good.begin(), good.begin() + good.size() / 2)},
        {"cut in the header", std::vector<char>(good.begin(), good.begin() + 12)},
        {"a flipped bit", flipped},
        {"another magic", magic},
        {"trailing bytes", longer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.bytes);
        EXPECT_EQ(load(key), NavMeshCache::Outcome::Damaged);
        ASSERT_TRUE(mesh && !mesh->empty()) << "baked instead";
        // Equality byte for byte also requires that baking the same scene twice gives the same
        // result and that nothing in the file varies from run to run.
        EXPECT_EQ(fileBytes(), good) << "rewritten whole";
    }
    // A folder where the file should be cannot be read as one.
    fs::remove(NavMeshCache(folder).fileFor(key));
    fs::create_directory(NavMeshCache(folder).fileFor(key));
    EXPECT_EQ(load(key), NavMeshCache::Outcome::Damaged);
    EXPECT_TRUE(mesh && !mesh->empty());
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenStillGivesABakedMesh) {
    // The cache folder's place is taken by a file.
    { std::ofstream(folder / "blocked") << "x"; }
    // Built by hand because load() always caches in folder itself, and this test needs a path that
    // cannot serve as one.
    Engine e;
    auto& nav = e.addService<NavigationService>();
    buildFloorWithWall(e.activeScene());
    const NavMeshCache cache(folder / "blocked");
    EXPECT_EQ(nav.bake(e.activeScene(), cache, key), NavMeshCache::Outcome::Missing);
    EXPECT_TRUE(nav.hasNavMesh());
    // A failed write shows only in this return value. The bakes on either side report Missing both
    // times, since nothing was ever stored.
    EXPECT_FALSE(cache.write(key, {}, *nav.navMesh()));
    EXPECT_EQ(nav.bake(e.activeScene(), cache, key), NavMeshCache::Outcome::Missing);
}

TEST_F(NavMeshCacheTest, KeyNamesStayInsideTheFolder) {
    const NavMeshCache cache(folder);
    for (const char* name : {"../../escape", "a/b", "", "city 1"}) {
        const fs::path p = cache.fileFor({name, 1, 1});
        // A separator or ".." left in the file name would add path components, and the parent
        // would no longer be the folder.
        EXPECT_EQ(p.parent_path(), folder) << name;
    }
    // Cleaning up names must not merge two that differ only in their last letter, or they would
    // keep overwriting each other's file.
    EXPECT_NE(cache.fileFor({"city-1_a", 1, 1}).filename(),
              cache.fileFor({"city-1_b", 1, 1}).filename());
}

}  // namespace
}  // namespace engine::test
