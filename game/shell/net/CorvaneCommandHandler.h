#pragma once

#include "framework/platform/net/CorvaneCommandDelegate.h"

namespace keepsake {

/// The game's command delegate, which installs itself when first used. A reply's `ResponseData` is its payload as text,
/// or for the hot-fix command the `BuildInfo` in it.
class CorvaneCommandHandler : public CorvaneCommandDelegate {
public:
    static CorvaneCommandHandler& Instance();

    void ExecuteCommand(CorvaneNetData& request, std::string_view payload) override;
    using CorvaneCommandDelegate::AddCommand;
    /// Over the socket, with no reply.
    void AddCommand(std::string command, std::string payload);
    /// Sends "properties" to the common server.
    void TestProperties();
    /// Starts one more loop of the command service, as after all timers were cancelled.
    static void RestarCorvaneTimer();
};

}  // namespace keepsake
