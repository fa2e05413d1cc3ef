#pragma once

#include <optional>
#include <string>

/// What the device knows of its connection. Nothing here sends a packet.
namespace kv::Network {

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

Reachability CurrentReachability();

/// Puts a fixed answer in place of the device's, for pings too. For runs that must not depend on the machine.
void SetReachability(std::optional<Reachability> fixed);

/// Asks whether a host can be reached. It counts as answered when the device has a route there.
class Ping {
public:
    /// A numeric IPv4 address; anything else never answers.
    explicit Ping(const std::string& address);

    bool IsDone() const { return answered; }

private:
    bool answered = false;
};

}  // namespace kv::Network
