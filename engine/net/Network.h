#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// This run's connection: whether there is one, and where the game's web host is.
class Network {
public:
    /// How content and configuration name the game's web host. A request for an address under it goes to the host of
    /// this run, so one baked folder can be served from anywhere.
    static constexpr const char* HostAlias = "https://cdn.keepsake.example";

    /// Short for the device's reachability. Without a network every request fails, also those under way.
    static bool IsReachable();
    static void SetReachable(bool reachable);

    /// Whether it is http or https: the only kinds that are ever requested.
    static bool IsWebAddress(std::string_view url);

    /// Such as "http://127.0.0.1:8080".
    static void SetWebHost(std::string_view url);
    /// The address with the alias replaced; empty when it needs a host and this run has none.
    static std::string Resolve(std::string_view url);
};

}  // namespace keepsake
