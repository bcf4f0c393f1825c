#pragma once

#include <vector>

#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

/// Keeps every event of one type that is delivered while it lives.
template <class Event>
class EventRecorder final : public Object {
public:
    EventRecorder() { Components::Get<EventComponent>().Subscribe(this, &EventRecorder::Record); }

    std::vector<Event> heard;

private:
    void Record(const Event& event) { heard.push_back(event); }
};

}  // namespace keepsake
