#pragma once

#include <any>

#include "engine/core/DateTime.h"
#include "game/data/enums/ShellEnums.h"

// News of start-up, the clock, the platform and the home screen. They are queued unless said otherwise.
namespace keepsake {

struct UpdateResourceEventArgs {
    std::any UserData;
    UpdateResourceEventType EventType{};
};

/// At once: the trusted clock was set, or its heartbeat crossed into a new day.
struct TimeChangedEventArgs {
    DateTime OldTime;
    DateTime NewTime;
    TimeChangeType ChangeType = TimeChangeType::Unknown;
    bool IsNewDay = false;
};

/// A link or an attribution chose the picture set.
struct DeepLinkChangeEventArgs {
    int DeeplinkIndex = 0;
};

/// Remote configuration has arrived.
struct FireBaseRemoteConfigEventArgs {};

/// The player confirmed the opening choice.
struct GameEnterEventArgs {};

/// An offer's button or badge may have changed.
struct HomeRefreshEventArgs {};

/// A girl was bought in a pack.
struct HomeGirlRefreshEventArgs {};

struct HomeTabStateChangedEventArgs {
    bool IsShow = false;  // Whether the start buttons are shown.
};

/// The badges of the tab bar may have changed.
struct MainRedDotChangedEventArgs {};

/// Voices or music were muted or unmuted.
struct VideoAudioRefreshEventArgs {};

}  // namespace keepsake
