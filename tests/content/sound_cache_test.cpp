// The cache of synthesised sounds: a stored sound reads back sample for sample without being
// made again; a file of another synthesiser version, cut short, flipped or otherwise damaged
// is made again and written over; the folder follows XDG_CACHE_HOME, then HOME.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "content/sounds/sound_cache.hpp"
#include "temp_dir.hpp"

namespace content::sounds {
namespace {

namespace fs = std::filesystem;

// Takes whose samples tell the take and the call apart.
struct Maker {
    // Counts takes made, not sounds asked for: one obtain() of three takes that misses the cache
    // adds 3.
    int calls = 0;
    float base = 0.25f;
    // Take 2 with the usual base gives 0.25, 2.25, -0.5, 0.25. The second and fourth samples
    // depend on the take, the first two on the base.
    Buffer operator()(int take) {
        ++calls;
        return Buffer{base, base + static_cast<float>(take), -0.5f, 0.125f * take};
    }
};

// Binary mode keeps the bytes as they are on disk; the empty braces stand for the end-of-stream
// iterator.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SoundCache, AStoredSoundReadsBackWithoutBeingMadeAgain) {
    game::test::TempDir dir("sound-cache-hit");
    const SoundCache cache(dir.path() / "cache", "v1");
    Maker first;
    // Passed by reference so that the calls are counted in this object and not in a copy.
    const std::vector<Buffer> made = cache.obtain("roar-0", 3, std::ref(first));
    EXPECT_EQ(first.calls, 3);
    ASSERT_TRUE(fs::exists(cache.fileFor("roar-0")));

    Maker second;
    // With another base, anything made afresh would differ from the stored takes, so the equality
    // below shows where the samples came from.
    second.base = 9.0f;
    EXPECT_EQ(cache.obtain("roar-0", 3, std::ref(second)), made);
    EXPECT_EQ(second.calls, 0) << "read from the cache, not made";
    // Another sound has a file of its own.
    EXPECT_NE(cache.fileFor("roar-1"), cache.fileFor("roar-0"));
    EXPECT_FALSE(cache.read("roar-1", 3));
}

// A way to spoil a file in place. The lambdas in the table capture nothing, which is what lets
// them be held as plain function pointers.
struct Damage {
    const char* what;
    void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
    {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
    {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
    {"a flipped sample",
     [](const fs::path& f) {
         std::string b = readAll(f);
         // Flips one bit 12 bytes before the end. The length stays right, so a check of the size
         // alone would not notice.
         b[b.size() - 12] ^= 0x40;
         writeAll(f, b);
     }},
    {"a flipped magic",
     [](const fs::path& f) {
         std::string b = readAll(f);
         b[0] ^= 0x01;
         writeAll(f, b);
     }},
    {"bytes added", [](const fs::path& f) { writeAll(f, readAll(f) + "more"); }},
    {"not a cache file", [](const fs::path& f) { writeAll(f, "hello"); }},
};

TEST(SoundCache, ADamagedFileIsMadeAgainAndWrittenOver) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        // A new folder for each kind of damage, so no round finds a file left by the one before.
        game::test::TempDir dir("sound-cache-damaged");
        const SoundCache cache(dir.path(), "v1");
        Maker good;
        const std::vector<Buffer> made = cache.obtain("glass", 3, std::ref(good));
        d.apply(cache.fileFor("glass"));

        // read() must turn the file down by itself, before obtain() has had a chance to replace
        // it.
        EXPECT_FALSE(cache.read("glass", 3));
        Maker again;
        // This maker has the same base as the first, so the takes come out equal although they are
        // made again; the call count tells the two apart.
        EXPECT_EQ(cache.obtain("glass", 3, std::ref(again)), made);
        EXPECT_EQ(again.calls, 3) << "made again";
        const auto rewritten = cache.read("glass", 3);
        ASSERT_TRUE(rewritten) << "the good file is back";
        EXPECT_EQ(*rewritten, made);
    }
}

TEST(SoundCache, AnotherSynthesiserVersionOrTakeCountMakesTheSoundAgain) {
    game::test::TempDir dir("sound-cache-version");
    Maker old;
    old.base = 0.5f;
    // The cache object is gone after this statement, but its file stays in the folder for the
    // newer version to come upon.
    SoundCache(dir.path(), "v1").obtain("horn", 3, std::ref(old));

    const SoundCache newer(dir.path(), "v2");
    EXPECT_FALSE(newer.read("horn", 3));
    Maker now;
    const std::vector<Buffer> made = newer.obtain("horn", 3, std::ref(now));
    EXPECT_EQ(now.calls, 3);
    EXPECT_EQ(made[0][0], now.base) << "the new synthesiser's sound, not the stored one";
    EXPECT_TRUE(newer.read("horn", 3));
    // The number of takes has to match exactly, even when the file holds more than are asked for.
    EXPECT_FALSE(newer.read("horn", 2)) << "a file of three takes does not serve two";
}

TEST(SoundCache, WithoutAFolderNothingIsKept) {
    // An empty path stands for having no folder.
    const SoundCache none({}, "v1");
    Maker m;
    none.obtain("click", 2, std::ref(m));
    none.obtain("click", 2, std::ref(m));
    // Two takes for each of two requests: the second finds nothing kept and makes both again.
    EXPECT_EQ(m.calls, 4);
}

TEST(SoundCache, TheUserFolderIsXdgCacheHomeElseTheHomeCache) {
    // A null value means the variable was not set at all, which is restored as unset and not as
    // empty.
    auto restore = [](const char* name, const char* was) {
        if (was)
            setenv(name, was, 1);
        else
            unsetenv(name);
    };
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // Copied at once, because setenv may invalidate what getenv returned. The pointer is
    // afterwards used only to tell unset from empty.
    const std::string xdgWas = xdg ? xdg : "";
    const char* home = std::getenv("HOME");
    const std::string homeWas = home ? home : "";

    setenv("XDG_CACHE_HOME", "/tmp/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SoundCache::userFolder(), fs::path("/tmp/xdg/stomptown"));
    // Set but empty counts as not set, so the home folder takes over.
    setenv("XDG_CACHE_HOME", "", 1);
    EXPECT_EQ(SoundCache::userFolder(), fs::path("/home/player/.cache/stomptown"));
    unsetenv("XDG_CACHE_HOME");
    unsetenv("HOME");
    // With neither variable there is no place to use, and the result is the empty path with which
    // a cache keeps nothing.
    EXPECT_TRUE(SoundCache::userFolder().empty());

    // The checks above are EXPECTs, which carry on after a failure, so the environment is put back
    // for later tests either way.
    restore("XDG_CACHE_HOME", xdg ? xdgWas.c_str() : nullptr);
    restore("HOME", home ? homeWas.c_str() : nullptr);
}

}  // namespace
}  // namespace content::sounds
