/*
 * Combines what the device says about its network with the answer of a connectivity probe.
 * UpdateNetWork reads the device and may start the probe, whose answer comes back to OnProbeAnswer
 * and can schedule another UpdateNetWork by timer. While the state is AloneAPPNotNet, an update
 * probes again without reading the device, until a probe succeeds.
 */
#include "framework/platform/facade/NetworkWatch.h"

#include "engine/device/Device.h"
#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/net/CorvaneCheckCorvaneNetService.h"

namespace keepsake {

namespace {

using enum CorvaneEnumNetWorkState;

constexpr int MaxRetries = 10;
constexpr float RetrySeconds = 60;

}  // namespace

CorvaneEnumNetWorkState NetworkWatch::GetNetWorkState() {
    switch (Device::GetReachability()) {
        case Reachability::NotReachable: return No;
        case Reachability::LocalNetwork: return Wifi;
        case Reachability::CarrierNetwork: return Mobile;
    }
    return None;
}

bool NetworkWatch::GetNetWorkIsOpen() const {
    return _state == Wifi || _state == Mobile;
}

void NetworkWatch::UpdateNetWork() {
    if (_state == AloneAPPNotNet) return StartProbe();
    // The device's word stands until the probe answers, so GetNetWorkIsOpen can already be true
    // while the check runs.
    _state = GetNetWorkState();
    if (_state == No) {
        CorvaneCheckCorvaneNetService::Instance().StopCheckNet();
    } else if (CorvaneGameEntryBase::CorvaneConfig->CustomBool(CorvaneConstant::Config::OpenCheckNet)) {
        StartProbe();
    }
}

void NetworkWatch::StartProbe() {
    CorvaneCheckCorvaneNetService::Instance().StartDoCheckNet({this, &NetworkWatch::OnProbeAnswer});
}

void NetworkWatch::OnProbeAnswer(bool reached) {
    if (reached) {
        // The device is read afresh, as the network may have changed since the probe began.
        _state = GetNetWorkState();
    } else if (_aloneNotNetCheckCount < MaxRetries) {
        _state = AloneAPPNotNet;
        ++_aloneNotNetCheckCount;
        CorvaneTimer::Register(RetrySeconds, {this, &NetworkWatch::UpdateNetWork});
    }
}

}  // namespace keepsake
