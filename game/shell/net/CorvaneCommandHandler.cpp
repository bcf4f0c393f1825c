/*
 * Turns replies into `ResponseData` and builds two ready-made requests, which go out through the
 * `AddCommand` of the base class. The handler is made on the first call of `Instance`, which also
 * installs it as the delegate.
 */
#include "game/shell/net/CorvaneCommandHandler.h"

#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/build/BuildInfo.h"
#include "framework/platform/net/CorvaneCommandService.h"

namespace keepsake {
namespace {

constexpr char HotfixCommand[] = "hotter";

}  // namespace

CorvaneCommandHandler& CorvaneCommandHandler::Instance() {
    static PerRun<CorvaneCommandHandler> handler;
    // Only the call that makes the handler installs it; later calls leave `Delegate` as it is.
    if (!handler.IfMade()) Delegate = &*handler;
    return *handler;
}

void CorvaneCommandHandler::ExecuteCommand(CorvaneNetData& request, std::string_view payload) {
    if (request.RequestConnectType == ERequestConnectType::RCT_WSocket) return;
    // The text is stored first, so a hot-fix reply without a readable `BuildInfo` still leaves its
    // payload. Whoever reads the result of that command must expect either type.
    request.ResponseData = std::string(payload);
    if (request.Command != HotfixCommand) return;
    if (auto build = BuildInfo::FromReply(payload)) request.ResponseData = std::move(*build);
}

void CorvaneCommandHandler::AddCommand(std::string command, std::string payload) {
    const auto request = std::make_shared<CorvaneNetData>(std::move(command), std::move(payload));
    // This type is what makes `ExecuteCommand` return early and leave `ResponseData` untouched.
    request->RequestConnectType = ERequestConnectType::RCT_WSocket;
    AddCommand(request);
}

void CorvaneCommandHandler::TestProperties() {
    CorvaneConfigComponent& config = *CorvaneGameEntryBase::CorvaneConfig;
    const auto request = std::make_shared<CorvaneNetData>("properties");
    request->UrlStr = config.NetConfigs[config.IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl"];
    AddCommand(request);
}

void CorvaneCommandHandler::RestarCorvaneTimer() {
    CorvaneCommandService::Instance().InitData();
}

}  // namespace keepsake
