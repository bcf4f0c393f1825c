#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Signal.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// Carries news between parts of the game that do not know one another. An event is any plain struct, and its type says
/// who hears it:
///
///     events.Subscribe(this, &Bar::OnCurrencyChanged);              // Takes `const CurrencyChangedEventArgs&`.
///     events.Subscribe<HomeRefreshEventArgs>(this, &Bar::Refresh);  // Takes nothing, or is a lambda.
///     events.Fire(CurrencyChangedEventArgs{...});
///     events.UnsubscribeAll(this);
///
/// Handlers run in the order they subscribed, and drop out when their owner is destroyed. A `channel` divides one type
/// of event further: a handler hears only what is fired on its own.
class EventComponent : public Component {
public:
    /// Queues the event for this component's next update. What is fired during that delivery goes out in the same one.
    /// An exception in a handler is logged, and the other handlers still run.
    template <class Event>
    void Fire(Event event, int channel = 0) {
        Topic<Event>& topic = TopicOf<Event>(channel);
        topic.waiting.push_back(std::move(event));
        _queue.push_back(&topic);
    }
    /// Delivers before it returns. An exception in a handler reaches the caller.
    template <class Event>
    void FireNow(const Event& event, int channel = 0) {
        TopicOf<Event>(channel).handlers.Emit(event);
    }

    /// A second subscription of one method is logged and ignored.
    template <class Event, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler, int channel = 0) {
        if (!TopicOf<Event>(channel).handlers.Add(owner, std::move(handler))) ReportDuplicate(typeid(Event));
    }
    /// Harmless when it is not subscribed.
    template <class Event, class Method>
    void Unsubscribe(const Object* owner, Method method, int channel = 0) {
        TopicOf<Event>(channel).handlers.Remove(owner, method);
    }
    /// Whether it is subscribed.
    template <class Event, class Method>
    bool Check(const Object* owner, Method method, int channel = 0) {
        return TopicOf<Event>(channel).handlers.Contains(owner, method);
    }

    // The same three, for a method whose parameter names the event.

    template <class Owner, class Class, class Event>
    void Subscribe(Owner* owner, void (Class::*method)(const Event&), int channel = 0) {
        if (!TopicOf<Event>(channel).handlers.Add(owner, method)) ReportDuplicate(typeid(Event));
    }
    template <class Class, class Event>
    void Unsubscribe(const Object* owner, void (Class::*method)(const Event&), int channel = 0) {
        TopicOf<Event>(channel).handlers.Remove(owner, method);
    }
    template <class Class, class Event>
    bool Check(const Object* owner, void (Class::*method)(const Event&), int channel = 0) {
        return TopicOf<Event>(channel).handlers.Contains(owner, method);
    }

    /// Every handler of `owner`, lambdas and those of its base classes included.
    void UnsubscribeAll(const Object* owner);

private:
    struct TopicBase {
        virtual ~TopicBase() = default;
        virtual void DeliverNext() = 0;
        virtual void RemoveAll(const Object* owner) = 0;
    };

    template <class Event>
    struct Topic final : TopicBase {
        void DeliverNext() override {
            // Moved out, because a handler may fire another of the kind and so grow the list.
            const Event event = std::move(waiting[next]);
            if (++next == waiting.size()) {
                waiting.clear();
                next = 0;
            }
            handlers.EmitGuarded(event);
        }
        void RemoveAll(const Object* owner) override { handlers.RemoveAll(owner); }

        Signal<const Event&> handlers;
        /// The pool of this kind of event: it keeps its room, so firing soon stops allocating.
        std::vector<Event> waiting;
        size_t next = 0;
    };

    template <class Event>
    Topic<Event>& TopicOf(int channel) {
        static_assert(std::is_class_v<Event>, "An event is a struct, passed by value.");
        std::unique_ptr<TopicBase>& topic = SlotOf(typeid(Event), channel);
        if (!topic) topic = std::make_unique<Topic<Event>>();
        return static_cast<Topic<Event>&>(*topic);
    }

    void Update() override;
    std::unique_ptr<TopicBase>& SlotOf(std::type_index type, int channel);
    static void ReportDuplicate(const std::type_info& event);

    std::map<std::pair<std::type_index, int>, std::unique_ptr<TopicBase>> _topics;
    std::vector<TopicBase*> _queue;
};

}  // namespace keepsake
