/*
 * Delivers queued events in the order they were fired, whatever their types. The queue holds one
 * topic pointer for each waiting event, and each step makes that topic deliver its oldest.
 */
#include "runtime/events/EventComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(EventComponent);

void EventComponent::UnsubscribeAll(const Object* owner) {
    for (const auto& [key, topic] : _topics) topic->RemoveAll(owner);
}

void EventComponent::Update() {
    // By index, because handlers append to the queue.
    for (size_t i = 0; i < _queue.size(); ++i) _queue[i]->DeliverNext();
    _queue.clear();
}

std::unique_ptr<EventComponent::TopicBase>& EventComponent::SlotOf(std::type_index type, int channel) {
    // A first use leaves a null slot, which TopicOf fills.
    return _topics[{type, channel}];
}

void EventComponent::ReportDuplicate(const std::type_info& event) {
    Log::Warning(Format("The handler is already subscribed to event {0}.", event.name()));
}

}  // namespace keepsake
