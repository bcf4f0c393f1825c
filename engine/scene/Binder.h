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
    void Action(std::string_view name, Callback<> call) { actions.push_back({name, std::move(call)}); }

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
        Callback<> call;
    };

    std::vector<FieldSlot> fields;
    std::vector<ValueSlot> values;
    std::vector<ActionSlot> actions;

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
