#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/LayoutValue.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Collects, in `Behaviour::Bind`, what a layout file may give one behaviour. The loader then reads the lists and fills
/// them in. Names must be string literals.
class Binder {
public:
    explicit Binder(Behaviour& behaviour) : _behaviour(behaviour) {}

    /// An element marked `bind="name"`: its node, or its behaviour of type `T`. The layout must have one.
    template <class T>
    void Field(std::string_view name, Ref<T>& field) {
        fields.push_back({name, FieldSlot::Required, [&field](Node& node) { return bool(field = PartOf<T>(node)); }});
    }
    template <class T>
    void OptionalField(std::string_view name, Ref<T>& field) {
        Field(name, field);
        fields.back().count = FieldSlot::Optional;
    }
    /// Every element so marked, in the file's order; there may be none.
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& list) {
        fields.push_back(
            {name, FieldSlot::Many, [&list](Node& node) { return bool(list.emplace_back(PartOf<T>(node))); }});
    }

    /// An attribute `name="…"` on the behaviour's own element, of any type that `ReadLayoutValue` knows.
    template <class T>
    void Value(std::string_view name, T& value) {
        values.push_back({name, [&value](std::string_view text) { ReadLayoutValue(text, value); }});
    }
    /// The same, through a setter.
    template <class Owner, class T>
    void Value(std::string_view name, void (Owner::*setter)(T)) {
        values.push_back({name, [owner = static_cast<Owner*>(&_behaviour), setter](std::string_view text) {
                              std::remove_cvref_t<T> value{};
                              ReadLayoutValue(text, value);
                              (owner->*setter)(std::move(value));
                          }});
    }

    /// A handler that a control can name, as in `click="name"`.
    template <class Owner>
    void Action(std::string_view name, void (Owner::*method)()) {
        Action(name, Callback<>(static_cast<Owner*>(&_behaviour), method));
    }
    void Action(std::string_view name, Callback<> call) {
        actions.push_back({name, false, [call = std::move(call)](std::string_view) { return call; }});
    }
    /// One with an argument, as in `click="name(2)"`.
    template <class Owner, class T>
    void Action(std::string_view name, void (Owner::*method)(T)) {
        actions.push_back({name, true, [owner = static_cast<Owner*>(&_behaviour), method](std::string_view text) {
                               std::remove_cvref_t<T> argument{};
                               ReadLayoutValue(text, argument);
                               return Callback<>(owner, [owner, method, argument] { (owner->*method)(argument); });
                           }});
    }

    /// For a control: an attribute that names an action. `connect` gets the action's name and the call.
    void Event(std::string_view name, std::function<void(const std::string&, Callback<>)> connect) {
        events.push_back({name, std::move(connect)});
    }
    /// Runs when the behaviour's element and all below it have been built and bound, before anything wakes.
    void Finally(std::function<void()> finish) { finishers.push_back(std::move(finish)); }

    struct FieldSlot {
        enum Count { Required, Optional, Many };

        std::string_view name;
        Count count;
        /// False when the node lacks the behaviour that the field wants.
        std::function<bool(Node&)> assign;
    };
    struct ValueSlot {
        std::string_view name;
        /// Throws when the text is not a value of the right type.
        std::function<void(std::string_view)> assign;
    };
    struct ActionSlot {
        std::string_view name;
        bool takesArgument;
        std::function<Callback<>(std::string_view argument)> make;
    };
    struct EventSlot {
        std::string_view name;
        std::function<void(const std::string&, Callback<>)> connect;
    };

    std::vector<FieldSlot> fields;
    std::vector<ValueSlot> values;
    std::vector<ActionSlot> actions;
    std::vector<EventSlot> events;
    std::vector<std::function<void()>> finishers;

private:
    template <class T>
    static T* PartOf(Node& node) {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else
            return node.Find<T>();
    }

    Behaviour& _behaviour;
};

}  // namespace keepsake
