#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace keepsake {

/// A list of handlers, called in the order they were added. A handler is identified by (object, method), and drops out
/// by itself when its object is destroyed.
///
/// A handler may add and remove handlers, emit again, or destroy the signal. One that is added during an emission waits
/// for the next; one that is removed is not called any more.
template <class... Args>
class Signal {
public:
    /// Takes a method of `owner`, or a lambda. False, and no change, when that method of that object is there already.
    template <class Owner, class Function>
    bool Add(Owner* owner, Function function) {
        const MethodKey method = KeyOf(function);
        if (method != MethodKey{} && Find(owner, method)) return false;
        Append({Callback<Args...>(owner, std::move(function)), method});
        return true;
    }
    void Add(Callback<Args...> callback) { Append({std::move(callback), {}}); }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "A lambda is removed with RemoveAll(owner).");
        if (Handler* handler = Find(owner, KeyOf(method))) handler->callback = nullptr;
    }
    void RemoveAll(const Object* owner) {
        if (!_handlers) return;
        for (const auto& handler : *_handlers)
            if (handler->callback.Owner() == owner) handler->callback = nullptr;
    }
    void Clear() {
        if (const auto handlers = std::exchange(_handlers, nullptr))
            for (const auto& handler : *handlers) handler->callback = nullptr;
    }

    template <class Method>
    bool Contains(const Object* owner, Method method) const {
        return Find(owner, KeyOf(method)) != nullptr;
    }
    bool Empty() const {
        return !_handlers || std::ranges::none_of(*_handlers, [](const auto& one) { return bool(one->callback); });
    }

    /// An exception ends the emission and reaches the caller.
    void Emit(Args... args) const {
        if (const auto handlers = _handlers)
            for (const auto& handler : *handlers) handler->callback(args...);
    }
    /// An exception is logged, and the other handlers still run.
    void EmitGuarded(Args... args) const {
        if (const auto handlers = _handlers)
            for (const auto& handler : *handlers) Guarded([&] { handler->callback(args...); });
    }

private:
    using MethodKey = std::array<char, sizeof(void (Object::*)())>;
    struct Handler {
        Callback<Args...> callback;
        MethodKey method;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    template <class Function>
    static MethodKey KeyOf([[maybe_unused]] const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, key.size());
        return key;
    }

    Handler* Find(const Object* owner, const MethodKey& method) const {
        if (!_handlers || !owner) return nullptr;
        for (const auto& handler : *_handlers)
            if (handler->method == method && handler->callback.Owner() == owner) return handler.get();
        return nullptr;
    }

    // The list is replaced and never edited, so an emission walks it without copying.
    void Append(Handler added) {
        auto handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
        std::erase_if(*handlers, [](const auto& handler) { return !handler->callback; });
        handlers->push_back(std::make_shared<Handler>(std::move(added)));
        _handlers = std::move(handlers);
    }

    std::shared_ptr<const Handlers> _handlers;
};

}  // namespace keepsake
