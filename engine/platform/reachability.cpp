/*
 * Walks the list of network interfaces and answers at the first one that qualifies.
 * systemReachability fetches and frees the system's list; reachabilityOf only reads what it is
 * given, so a hand-built list works too.
 */
#include "engine/platform/reachability.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

bool usableAddress(const sockaddr* addr) {
    // getifaddrs leaves the address null for an interface that has none.
    if (!addr) return false;
    if (addr->sa_family == AF_INET) {
        sockaddr_in in{};
        std::memcpy(&in, addr, sizeof in);
        const std::uint32_t host = ntohl(in.sin_addr.s_addr);
        return host != 0 && (host >> 16) != 0xA9FE;  // 169.254/16 is link-local
    }
    if (addr->sa_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, addr, sizeof in6);
        const in6_addr& a = in6.sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a) &&
               !IN6_IS_ADDR_LOOPBACK(&a);
    }
    return false;
}

}  // namespace

NetworkReachability reachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // A skipped entry does not end the search, as a later one may still qualify.
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        if (usableAddress(i->ifa_addr)) return NetworkReachability::ViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability systemReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    const NetworkReachability r = reachabilityOf(list);
    freeifaddrs(list);
    return r;
}

}  // namespace engine
