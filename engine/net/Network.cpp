#include "engine/net/Network.h"

#include "engine/core/PerRun.h"

namespace keepsake {

namespace {

struct Connection {
    bool reachable = true;
    std::string webHost;
};
PerRun<Connection> connection;

}  // namespace

bool Network::IsReachable() {
    return connection->reachable;
}

void Network::SetReachable(bool reachable) {
    connection->reachable = reachable;
}

void Network::SetWebHost(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    connection->webHost = url;
}

std::string Network::Resolve(std::string_view url) {
    const std::string_view alias = HostAlias;
    const bool isAliased = url.starts_with(alias) && (url.size() == alias.size() || url[alias.size()] == '/');
    if (!isAliased) return std::string(url);
    return connection->webHost.empty() ? "" : connection->webHost + std::string(url.substr(alias.size()));
}

}  // namespace keepsake
