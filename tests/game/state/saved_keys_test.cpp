/*
 * Guards the names under which progress is saved, because a changed or clashing name would lose or
 * overwrite a player's data. The first tests pin the exact spelling of the built and per-family
 * keys, and the next one checks that they do not collide. The last test reads the game's sources
 * as plain text and lists each place outside the catalogue that writes a key itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/state/saved_keys.hpp"

namespace game {
namespace {

TEST(SavedKeys, PerCreatureKeysAreStemPlusDecimalIndex) {
    EXPECT_EQ(keys::SelectedHorse(1), "SelectedHorse1");
    EXPECT_EQ(keys::SelectedHorse(11), "SelectedHorse11");
    EXPECT_EQ(keys::Animal(0), "Animal0");
    EXPECT_EQ(keys::Animal(12), "Animal12");
    EXPECT_EQ(keys::Animal_Snake(2), "Animal_Snake2");
}

TEST(SavedKeys, FamilyKeysCarryTheirSuffixes) {
    struct Case {
        Family f;
        const char* mode;
        const char* lock;
        const char* level;
    };
    const Case cases[] = {{Family::Dino, "dino_Mode", "LevelLock", "CurrentLevel"},
                          {Family::Gorilla, "gorilla_Mode", "LevelLock_Two", "CurrentLevel_Two"},
                          {Family::Snake, "snake_Mode", "LevelLock_Three", "CurrentLevel_Three"}};
    for (const Case& c : cases) {
        EXPECT_EQ(keys::forFamily(c.f).mode, c.mode);
        EXPECT_EQ(keys::forFamily(c.f).levelLock, c.lock);
        EXPECT_EQ(keys::forFamily(c.f).currentLevel, c.level);
    }
    EXPECT_EQ(kFamilies[0], Family::Dino);
    EXPECT_EQ(kFamilies[2], Family::Snake);
}

TEST(SavedKeys, KeysAreDistinctAndAvoidReservedNames) {
    std::set<std::string_view> seen;
    // The insert reports false when the key is already in the set, which is how a duplicate is
    // found. The filled set then serves the reserved-name check below.
    for (auto k : keys::fixedKeys()) EXPECT_TRUE(seen.insert(k).second) << "duplicate key " << k;
    for (auto r : keys::reservedKeys()) {
        EXPECT_FALSE(seen.contains(r)) << r;
        // No built per-creature key may land on a reserved name either.
        for (int i = 0; i < 100; ++i) {
            EXPECT_NE(keys::Animal(i), r);
            EXPECT_NE(keys::Animal_Snake(i), r);
            EXPECT_NE(keys::SelectedHorse(i), r);
        }
    }
}

// The catalogue is the only place in the game that spells a key.
TEST(SavedKeys, NoGameSourceSpellsAKeyOutsideTheCatalogue) {
    namespace fs = std::filesystem;
    const fs::path gameDir = fs::path(STOMPTOWN_SOURCE_DIR) / "game";
    ASSERT_TRUE(fs::is_directory(gameDir)) << gameDir;
    // Offenders are collected rather than failed one by one, so a single run names them all.
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(gameDir)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        if (entry.path().filename().string().starts_with("saved_keys")) continue;
        ++scanned;
        // The whole file is searched as raw text, so a quoted key inside a comment counts as well.
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string src = text.str();
        for (auto k : keys::fixedKeys()) {
            // Only the opening quote is included, so the search finds the key both as a whole
            // literal and as the start of a longer one. The character after the match then tells
            // them apart.
            const std::string quoted = "\"" + std::string(k);
            for (std::size_t at = src.find(quoted); at != std::string::npos;
                 at = src.find(quoted, at + 1)) {
                const char next = src[at + quoted.size()];
                // "Animal" also starts "Animal_Snake"; a key is the whole literal or a stem.
                // A call-table entry names a method, which may share a key's name.
                const bool method = src.compare(at + quoted.size(), 4, "\", &") == 0;
                // For the key Animal, "Animal" and "Animal3" are offences, "Animal_Snake" is
                // passed over because an underscore follows, and "Animal", &x is taken as a
                // call-table entry. The cast matters because isdigit is undefined for negative
                // char values.
                if ((next == '"' && !method) || std::isdigit(static_cast<unsigned char>(next)))
                    offenders.push_back(entry.path().string() + ": " + std::string(k));
            }
        }
    }
    // Without this, a wrong folder or changed file extensions would scan nothing and the test
    // would still pass.
    EXPECT_GT(scanned, 0);
    std::string list;
    for (const auto& o : offenders) list += o + "\n";
    EXPECT_TRUE(offenders.empty()) << list;
}

}  // namespace
}  // namespace game
