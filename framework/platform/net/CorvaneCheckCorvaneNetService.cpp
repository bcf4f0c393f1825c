/*
 * Runs one probe at a time through the command service until there is a verdict. StartDoCheckNet
 * sends the first, and OnProbeEnded either reports or sends the next through DoAddCommand.
 * InitData has to fill the address list before a check begins, since DoAddCommand throws on an
 * index outside it.
 */
#include "framework/platform/net/CorvaneCheckCorvaneNetService.h"

#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/net/CorvaneCommandService.h"

namespace keepsake {
namespace {

constexpr int TriesPerAddress = 3;

}  // namespace

void CorvaneCheckCorvaneNetService::InitData() {
    auto& addresses = CorvaneGameEntryBase::CorvaneConfig->NetConfigs;
    // Clearing first keeps a second call from listing the addresses twice.
    _checkUrls.clear();
    for (const char* key : {CorvaneConstant::Config::ProbeUrl, CorvaneConstant::Config::SecondProbeUrl})
        _checkUrls.push_back(addresses[key]);
}

void CorvaneCheckCorvaneNetService::StartDoCheckNet(Callback<bool> onResult) {
    // Tests and sets the flag in one step; the callback of a call made during a check is dropped.
    if (std::exchange(_checking, true)) return;
    CorvaneDebug::Log("The system starts checking the network status");
    _onResult = std::move(onResult);
    _failures = 0;
    DoAddCommand();
}

void CorvaneCheckCorvaneNetService::StopCheckNet() {
    _onResult = nullptr;
    _checking = false;
    _failures = 0;
}

void CorvaneCheckCorvaneNetService::DoAddCommand() {
    const auto probe = std::make_shared<CorvaneNetData>("CheckConnectService");
    probe->CallBackFc = {this, &CorvaneCheckCorvaneNetService::OnProbeEnded};
    probe->UrlStr = _checkUrls.at(_urlIndex);
    probe->ThirdDurezUrl = true;
    CorvaneCommandService::Instance().AddExecuteCommand(probe);
}

void CorvaneCheckCorvaneNetService::OnProbeEnded(CallBackStatus status, const CorvaneNetData&) {
    if (status == CallBackStatus::CALL_SUCCESS) {
        CorvaneDebug::Log("Checking the network connection succeeded!");
        return Report(true);
    }
    CorvaneDebug::Log("Failed to check the network connection!");
    // Failures one and two repeat the same address. The third moves to the next with a fresh
    // count, and after the last address the answer is no.
    if (++_failures >= TriesPerAddress) {
        CorvaneDebug::Log("After three consecutive failures, switch the URL check");
        _failures = 0;
        if (++_urlIndex == _checkUrls.size()) return Report(false);
    }
    DoAddCommand();
}

void CorvaneCheckCorvaneNetService::Report(bool reachable) {
    // The callback is taken out before StopCheckNet clears it, and called last, so that it can
    // start a new check at once.
    const Callback<bool> onResult = _onResult.Take();
    StopCheckNet();
    _urlIndex = 0;
    onResult(reachable);
}

}  // namespace keepsake
