/*
 * Answers whether the device has a connection and turns addresses under the alias into ones on
 * this run's web host.
 */
#include "engine/net/Network.h"

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"

namespace keepsake {

namespace {

PerRun<std::string> webHost;

}  // namespace

bool Network::IsReachable() {
    return Device::GetReachability() != Reachability::NotReachable;
}

void Network::SetReachable(bool reachable) {
    Device::SetReachability(reachable ? Reachability::LocalNetwork : Reachability::NotReachable);
}

bool Network::IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    // A zero byte would cut the address short where it is passed on as a C string.
    return (lower.starts_with("http://") || lower.starts_with("https://")) && !Contains(url, {"\0", 1});
}

void Network::SetWebHost(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    *webHost = url;
}

std::string Network::Resolve(std::string_view url) {
    const std::string_view alias = HostAlias;
    // The alias must end at a slash or at the end, so a longer host name that merely begins with
    // it is left alone.
    const bool isAliased = url.starts_with(alias) && (url.size() == alias.size() || url[alias.size()] == '/');
    if (!isAliased) return std::string(url);
    return webHost->empty() ? "" : *webHost + std::string(url.substr(alias.size()));
}

}  // namespace keepsake
