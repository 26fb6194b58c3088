#pragma once
// Whether the machine has a network to reach: read from its interfaces, not by sending anything.
struct ifaddrs;

namespace engine {

// The game only asks "any network or none"; a desktop cannot tell mobile data from a local
// network, so an interface that counts reports ViaLocalAreaNetwork.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// From a list as getifaddrs returns it: reachable when some interface is up and running, is not
// the loopback, and has an IPv4 or IPv6 address that is not link-local (a link-local address
// alone means no network answered).
NetworkReachability reachabilityOf(const ifaddrs* interfaces);

// The machine's interfaces now; NotReachable when they cannot be read.
NetworkReachability systemReachability();

}  // namespace engine
