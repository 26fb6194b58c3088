/*
 * Checks how a list of network interfaces becomes a reachability answer, and how an override on
 * Platform takes precedence over it. Interfaces builds linked lists in the shape getifaddrs uses
 * and hands them to reachabilityOf, so the first test does not depend on the host's network. The
 * second swaps in a counting reader, which shows both the answer and whether the interfaces were
 * consulted at all.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <deque>
#include <vector>

#include "engine/platform/platform.hpp"

namespace engine {
namespace {

// A hand-made interface list, as getifaddrs would return it.
class Interfaces {
  public:
    Interfaces& add(unsigned flags, const char* address) {
        // The new entry starts zeroed, so its ifa_next is null until list links it.
        ifaddrs& i = nodes_.emplace_back();
        i.ifa_name = const_cast<char*>("test0");
        i.ifa_flags = flags;
        sockaddr_storage& s = addresses_.emplace_back();
        if (!address) {
            // getifaddrs may report an interface without an address, so a null here is a case of
            // its own and not an error.
            i.ifa_addr = nullptr;
        } else if (inet_pton(AF_INET, address, &reinterpret_cast<sockaddr_in&>(s).sin_addr) == 1) {
            s.ss_family = AF_INET;
            i.ifa_addr = reinterpret_cast<sockaddr*>(&s);
        } else {
            // Text that is not IPv4 must parse as IPv6; a typo in the table fails here instead of
            // passing as an unreachable network.
            EXPECT_EQ(inet_pton(AF_INET6, address, &reinterpret_cast<sockaddr_in6&>(s).sin6_addr),
                      1)
                << address;
            s.ss_family = AF_INET6;
            i.ifa_addr = reinterpret_cast<sockaddr*>(&s);
        }
        return *this;
    }
    const ifaddrs* list() {
        // Links each entry to the next and leaves the last one's null pointer as the end. Entries
        // added later are not linked until list is called again, and the result points into this
        // object, so it must not outlive it.
        for (std::size_t k = 0; k + 1 < nodes_.size(); ++k) nodes_[k].ifa_next = &nodes_[k + 1];
        return nodes_.empty() ? nullptr : &nodes_.front();
    }

  private:
    // Both are deques because add stores pointers to their elements: growing a deque at its end
    // leaves existing elements in place, where a vector could move them and leave ifa_addr
    // dangling.
    std::deque<ifaddrs> nodes_;
    std::deque<sockaddr_storage> addresses_;
};

// Both flags are needed to count as live; the table tries each one alone and expects no network.
constexpr unsigned kLive = IFF_UP | IFF_RUNNING;

TEST(Reachability, OnlyALiveOutsideInterfaceWithAnAddressCounts) {
    struct Case {
        const char* what;
        std::vector<std::pair<unsigned, const char*>> interfaces;
        NetworkReachability expected;
    };
    const auto no = NetworkReachability::NotReachable;
    const auto lan = NetworkReachability::ViaLocalAreaNetwork;
    const Case cases[] = {
        {"no interfaces", {}, no},
        {"loopback only", {{kLive | IFF_LOOPBACK, "127.0.0.1"}, {kLive | IFF_LOOPBACK, "::1"}}, no},
        {"down", {{IFF_RUNNING, "192.0.2.10"}}, no},
        {"up without carrier", {{IFF_UP, "192.0.2.10"}}, no},
        {"no address (link-layer entry)", {{kLive, nullptr}}, no},
        {"IPv4 link-local", {{kLive, "169.254.3.4"}}, no},
        {"IPv6 link-local", {{kLive, "fe80::1"}}, no},
        {"IPv4 address", {{kLive, "192.0.2.10"}}, lan},
        {"IPv6 address", {{kLive, "2001:db8::7"}}, lan},
        {"loopback then a network",
         {{kLive | IFF_LOOPBACK, "127.0.0.1"}, {kLive, nullptr}, {kLive, "2001:db8::7"}},
         lan},
    };
    for (const Case& c : cases) {
        Interfaces list;
        for (const auto& [flags, address] : c.interfaces) list.add(flags, address);
        EXPECT_EQ(reachabilityOf(list.list()), c.expected) << c.what;
    }
}

// The host's interfaces stand in a fake reader, which answers either way in turn.
TEST(Reachability, AnOverrideWinsUntilCleared) {
    Platform p;
    NetworkReachability interfaces = NetworkReachability::ViaLocalAreaNetwork;
    int reads = 0;
    // The reader captures by reference, so assigning interfaces in the loop changes its next
    // answer.
    p.setInterfaceReader([&] {
        ++reads;
        return interfaces;
    });
    for (const NetworkReachability now :
         {NetworkReachability::ViaLocalAreaNetwork, NetworkReachability::NotReachable}) {
        interfaces = now;
        p.setReachabilityOverride(NetworkReachability::NotReachable);
        EXPECT_FALSE(p.isNetworkReachable());
        p.setReachabilityOverride(NetworkReachability::ViaCarrierDataNetwork);
        EXPECT_TRUE(p.isNetworkReachable());
        EXPECT_EQ(p.internetReachability(), NetworkReachability::ViaCarrierDataNetwork);
        EXPECT_EQ(reads, 0) << "an override reads no interfaces";
        p.setReachabilityOverride(std::nullopt);
        EXPECT_EQ(p.internetReachability(), now) << "cleared, the interfaces answer";
        EXPECT_EQ(p.isNetworkReachable(), now != NetworkReachability::NotReachable);
        // The two queries after clearing read the interfaces once each, so the answer is not
        // cached between them. The count then goes back to 0 for the next round's check that an
        // override reads nothing.
        EXPECT_EQ(reads, 2);
        reads = 0;
    }
}

}  // namespace
}  // namespace engine
