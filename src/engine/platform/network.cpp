/*
 * Finds the kind of connection from the system's list of network interfaces, and whether a host
 * can be reached from its routing table. An answer fixed through `SetReachability` takes the place
 * of both lookups, so neither result then depends on the machine.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

#include "engine/base/app_local.h"

namespace kv::Network {
namespace {

constexpr int kEchoPort = 7;

AppLocal<std::optional<Reachability>> fixedReachability;

bool IsConnected(const ifaddrs& link) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

/// Connecting a datagram socket looks the route up, and sends nothing.
bool HasRouteTo(const sockaddr_in& host) {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool found = connect(probe, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0;
    close(probe);
    return found;
}

}  // namespace

Reachability CurrentReachability() {
    if (*fixedReachability) return **fixedReachability;

    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::NotReachable;

    Reachability best = Reachability::NotReachable;
    // A local network outranks a modem: it ends the search, while a modem found earlier is
    // overwritten by a local network further on.
    for (const ifaddrs* link = links; link && best != Reachability::LocalAreaNetwork; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        best = IsModem(link->ifa_name) ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork;
    }
    freeifaddrs(links);
    return best;
}

void SetReachability(std::optional<Reachability> fixed) {
    *fixedReachability = fixed;
}

Ping::Ping(const std::string& address) {
    sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(kEchoPort)};
    // Parsing comes before the fixed answer, so a name such as "localhost" stays unanswered even
    // when the network is fixed as reachable.
    if (inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return;
    answered = *fixedReachability ? **fixedReachability != Reachability::NotReachable : HasRouteTo(host);
}

}  // namespace kv::Network
