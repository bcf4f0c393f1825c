#pragma once

#include <any>
#include <string>

#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

/// One notification: the channel it came on, a key that says what it is about, and a value.
struct CorvaneEventArgs {
    int Id = 0;
    std::string EventType;
    std::any UserData;
};

/// Keyed notifications on numbered channels, such as `CorvaneConstant::Notification::EID_UI_BASE`. A handler is a
/// method that takes `const CorvaneEventArgs&`. Adding one twice, or removing an absent one, does nothing.
class CorvaneNotification {
public:
    static void AddNotification(int eventId, auto* owner, auto method) {
        EventComponent& events = *CorvaneGameEntryBase::Event;
        if (!events.Check<CorvaneEventArgs>(owner, method, eventId))
            events.Subscribe<CorvaneEventArgs>(owner, method, eventId);
    }
    static void RemoveNotification(int eventId, const Object* owner, auto method) {
        if (const auto& events = CorvaneGameEntryBase::Event)
            events->Unsubscribe<CorvaneEventArgs>(owner, method, eventId);
    }
    static void SubscribeNotification(int eventId, auto* owner, auto method) {
        AddNotification(eventId, owner, method);
    }
    static void UnsubscribeNotification(int eventId, const Object* owner, auto method) {
        RemoveNotification(eventId, owner, method);
    }

    /// Queued, like any event.
    static void Push(int eventId, std::string key, std::any value = {});
    static void PushNow(int eventId, std::string key, std::any value = {});
};

}  // namespace keepsake
