// The planned cities, without building them: each city's table comes out as the same city it
// always was (a drift would also move the navigation mesh cached for its generator version),
// and a table that cannot make a city is refused with what is wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "content/city/city_planners.hpp"
#include "content/city/city_scenes.hpp"
#include "content/city/city_table.hpp"

namespace game::test {
namespace {

using content::city::CityPlan;
using content::city::CityTable;
using content::city::PropKind;
using engine::Vec3;

// Everything a plan holds, to the millimetre, folded into one number (FNV-1a).
class Fingerprint {
  public:
    void add(const std::string& text) {
        for (unsigned char ch : text) hash_ = (hash_ ^ ch) * 1099511628211ull;
    }
    void add(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f;", static_cast<double>(v));
        add(std::string(b));
    }
    void add(const Vec3& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(int v) { add(std::to_string(v) + ";"); }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t fingerprint(const CityPlan& p) {
    Fingerprint f;
    f.add(p.name);
    f.add(static_cast<int>(p.seed));
    f.add(p.halfExtent);
    f.add(p.brightTown ? 1 : 0);
    for (const auto& s : p.slabs) {
        f.add(s.name);
        f.add(s.centre);
        f.add(s.size);
        f.add(static_cast<int>(s.use));
    }
    for (const auto& prop : p.props) {
        f.add(static_cast<int>(prop.kind));
        f.add(prop.position);
        f.add(prop.yaw);
        f.add(prop.size);
        f.add(prop.style);
        f.add(prop.score);
    }
    for (std::size_t i = 0; i < p.spawnPoints.size(); ++i) {
        f.add(p.spawnPoints[i]);
        f.add(p.spawnYaws[i]);
    }
    for (const auto& stand : p.sites.busStands) {
        f.add(stand.position);
        f.add(stand.yaw);
    }
    for (const auto& lot : p.sites.buildingLots) {
        f.add(lot.position);
        f.add(lot.yaw);
    }
    f.add(p.sites.lotSize);
    for (const auto* loops : {&p.routes.sidewalkLoops, &p.routes.patrolLoops})
        for (const auto& loop : *loops) {
            f.add(static_cast<int>(loop.size()));
            for (const Vec3& v : loop) f.add(v);
        }
    for (const auto& pasture : p.pastures) {
        f.add(pasture.centre);
        f.add(pasture.halfX);
        f.add(pasture.halfZ);
    }
    return f.value();
}

struct KnownCity {
    const char* name;
    CityPlan (*plan)(std::uint32_t);
    std::uint32_t seed;
    std::size_t props, slabs;
    std::uint64_t print;
};

// Taken from the cities as the game has shipped them. A change here changes the city a
// player knows, and the navigation mesh: raise kCityGeneratorVersion with it.
const KnownCity kKnown[] = {
    {"FirstCity", &content::city::planFirstCity, content::city::kFirstCitySeed, 2755, 210,
     6818399568280392108ull},
    {"SecondCity", &content::city::planSecondCity, content::city::kSecondCitySeed, 1813, 162,
     11312787819498330112ull},
};

TEST(CityPlans, EachCityComesOutAsItWas) {
    for (const KnownCity& k : kKnown) {
        SCOPED_TRACE(k.name);
        const CityPlan plan = k.plan(k.seed);
        EXPECT_EQ(plan.name, k.name);
        EXPECT_EQ(plan.props.size(), k.props);
        EXPECT_EQ(plan.slabs.size(), k.slabs);
        EXPECT_EQ(fingerprint(plan), k.print);
    }
}

void counting(CityTable& t, int kind, int count) {
    t.counts.assign(1, content::city::BlockCount{kind, count});
}

// A table edited into one that cannot make a city is refused with what is wrong, instead of
// the planner looping for ever or reading past its lists.
TEST(CityPlans, ATableThatCannotMakeACityIsRefused) {
    struct Case {
        const char* what;
        void (*edit)(CityTable&);
        const char* says;
    };
    const Case cases[] = {
        {"every block counted", [](CityTable& t) { counting(t, 1, 24); }, "some must stay plain"},
        {"one plain block left", [](CityTable& t) { counting(t, 2, 23); }, "plain lots"},
        {"an unknown kind counted", [](CityTable& t) { counting(t, 9, 1); }, "unknown kind"},
        {"a negative count", [](CityTable& t) { counting(t, 1, -1); }, "negative"},
        {"an unknown centre", [](CityTable& t) { t.centreKind = 7; }, "centre"},
        {"no kinds", [](CityTable& t) { t.kinds.clear(); }, "no kind"},
        {"a kind without furnishing", [](CityTable& t) { t.kinds[1].furnish = nullptr; },
         "without a furnishing"},
        {"three buses", [](CityTable& t) { t.busStands.pop_back(); }, "3 mission buses"},
        {"a bus off the grid", [](CityTable& t) { t.busStands[0].bx = 5; }, "outside the grid"},
        {"a grid of one block", [](CityTable& t) { t.grid.blocks = 1; }, "2 x 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CityTable table = content::city::firstCityTable();
        c.edit(table);
        try {
            content::city::planCity(table, 7);
            ADD_FAILURE() << "planned anyway";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("FirstCity"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // The tables as they stand plan their cities from any seed.
    for (std::uint32_t seed : {0u, 1u, 99u, 4000000000u}) {
        EXPECT_NO_THROW(content::city::planFirstCity(seed));
        EXPECT_NO_THROW(content::city::planSecondCity(seed));
    }
}

}  // namespace
}  // namespace game::test
