/*
 * Exercises a list of pointers whose members store their own index, in a form that keeps the order
 * and one that does not. The ordered form leaves a hole on removal and closes it when compacted;
 * the other moves its last member into the gap. Names joined during a visit show the order, and
 * expectSlotsTrue checks that stored indices and places agree after members have moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/slot_list.hpp"

namespace engine::test {
namespace {

struct Member {
    std::string name;
    // The member's index in the list, or -1 while it is on none.
    std::int32_t slot = -1;
};
// Tells the list where a member keeps its index, so that the list can read it and write to it.
struct SlotOfMember {
    std::int32_t& operator()(Member& m) const { return m.slot; }
};
using KeptList = SlotList<Member, SlotOfMember>;
using AnyList = SlotList<Member, SlotOfMember, SlotOrder::Any>;

template <class List>
std::string visited(List& list) {
    std::string out;
    list.visit([&](Member& m) { out += m.name; });
    return out;
}

// Every member's slot names its own place.
template <class List>
void expectSlotsTrue(const List& list) {
    for (std::size_t i = 0; i < list.slots().size(); ++i) {
        if (Member* m = list.slots()[i]) {
            EXPECT_EQ(m->slot, static_cast<std::int32_t>(i)) << m->name;
        }
    }
}

TEST(SlotLists, KeptOrderLeavesHolesUntilCompactedAndKeepsTheOrder) {
    Member a{"a"}, b{"b"}, c{"c"}, d{"d"};
    KeptList list;
    for (Member* m : {&a, &b, &c, &d}) EXPECT_TRUE(list.add(*m));
    EXPECT_FALSE(list.add(b)) << "a member is on the list once";
    EXPECT_TRUE(list.remove(b));
    EXPECT_FALSE(list.remove(b));
    EXPECT_EQ(b.slot, -1);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.holes(), 1u);
    EXPECT_EQ(visited(list), "acd");
    // The free place at index 1 is not reused: filling it would put b ahead of c and d and break
    // the order of joining.
    EXPECT_TRUE(list.add(b)) << "back at the end";
    EXPECT_EQ(visited(list), "acdb");
    list.compact();
    EXPECT_EQ(list.slots().size(), 4u);
    EXPECT_EQ(list.holes(), 0u);
    EXPECT_EQ(visited(list), "acdb");
    expectSlotsTrue(list);
}

TEST(SlotLists, APassSkipsWhoLeftWaitsForWhoJoinedAndPutsCompactingOff) {
    Member a{"a"}, b{"b"}, c{"c"}, late{"x"};
    KeptList list;
    for (Member* m : {&a, &b, &c}) list.add(*m);
    std::string seen;
    // While a is visited, b and a leave and x joins. The pass must still reach c, skip the empty
    // places and leave x for the next pass, which gives "ac" now and "cx" afterwards.
    list.visit([&](Member& m) {
        seen += m.name;
        if (&m == &a) {
            list.remove(b);
            list.remove(a);
            list.add(late);
            list.compact();  // must wait: the pass reads the slots by index
            EXPECT_TRUE(list.inPass());
        }
    });
    EXPECT_EQ(seen, "ac");
    // Both holes are still there because the compact call made inside the pass moved nothing.
    EXPECT_EQ(list.holes(), 2u);
    EXPECT_EQ(visited(list), "cx");
    list.compact();
    EXPECT_EQ(list.slots().size(), 2u);
    expectSlotsTrue(list);
}

TEST(SlotLists, SparseCompactionWaitsForEnoughHoles) {
    // Sized once and never grown, since the list holds pointers into this vector.
    std::vector<Member> members(200);
    KeptList list;
    for (Member& m : members) list.add(m);
    for (int i = 0; i < 40; ++i) list.remove(members[static_cast<std::size_t>(i)]);
    list.compactIfSparse(64);
    EXPECT_EQ(list.holes(), 40u) << "fewer than 64 holes";
    // Brings the holes to 70, past the limit of 64, so compacting now closes them all; members[70]
    // comes first and 130 remain.
    for (int i = 40; i < 70; ++i) list.remove(members[static_cast<std::size_t>(i)]);
    list.compactIfSparse(64);
    EXPECT_EQ(list.holes(), 0u);
    EXPECT_EQ(list.size(), 130u);
    EXPECT_EQ(list.slots().front(), &members[70]);
    expectSlotsTrue(list);
}

TEST(SlotLists, AnyOrderMovesTheLastIntoTheGapAndNeverHasHoles) {
    Member a{"a"}, b{"b"}, c{"c"}, d{"d"};
    AnyList list;
    for (Member* m : {&a, &b, &c, &d}) list.add(*m);
    const struct {
        Member* leaving;
        const char* after;
    } steps[] = {{&b, "adc"}, {&d, "ac"}, {&a, "c"}, {&c, ""}};
    for (const auto& s : steps) {
        EXPECT_TRUE(list.remove(*s.leaving)) << s.leaving->name;
        EXPECT_EQ(visited(list), s.after);
        EXPECT_EQ(list.holes(), 0u);
        expectSlotsTrue(list);
    }
    EXPECT_TRUE(list.empty());
}

TEST(SlotLists, ClearTakesEveryMemberOffAndAStaleSlotIsNotMembership) {
    Member a{"a"}, b{"b"}, stranger{"s"};
    KeptList list, other;
    list.add(a);
    list.add(b);
    other.add(stranger);  // slot 0 of another list
    // The stranger's index 0 is a filled place in this list too, but a stands there. Membership
    // therefore depends on which member is at that place, not on the number alone.
    EXPECT_FALSE(list.contains(stranger));
    EXPECT_FALSE(list.remove(stranger));
    list.clear();
    EXPECT_EQ(a.slot, -1);
    EXPECT_EQ(b.slot, -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(stranger.slot, 0);
}

}  // namespace
}  // namespace engine::test
