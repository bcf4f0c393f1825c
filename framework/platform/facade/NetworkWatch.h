#pragma once

#include "engine/core/Object.h"

namespace keepsake {

/// `AloneAPPNotNet`: the device reports a network, but the probe reached nothing.
enum class CorvaneEnumNetWorkState { None = -1, No = 0, Wifi = 1, Mobile = 2, AloneAPPNotNet = 3 };

/// Keeps track of whether the network really works. When the configuration has "OpenCheckNet" it asks the connectivity
/// probe, and after a failure asks again a minute later, ten times in a run.
class NetworkWatch final : public Object {
public:
    /// As the device reports it now.
    static CorvaneEnumNetWorkState GetNetWorkState();
    /// As of the last update.
    CorvaneEnumNetWorkState State() const { return _state; }
    bool GetNetWorkIsOpen() const;

    void UpdateNetWork();

private:
    void StartProbe();
    void OnProbeAnswer(bool reached);

    CorvaneEnumNetWorkState _state = CorvaneEnumNetWorkState::No;
    int _aloneNotNetCheckCount = 0;
};

}  // namespace keepsake
