#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace keepsake {

/// A stored call that is bound to its owner, and does nothing once the owner is gone or when it is empty.
///
///     Load(path, {this, &AlbumPage::OnLoaded});
///     Load(path, {this, [this, id](const Texture& picture) { Show(id, picture); }});
///     Load(path, [] { Log::Info("done"); });  // No captures, so nothing can dangle.
///
/// The function may leave out all the arguments. Copies are cheap, and a callback may overwrite its own slot.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner), _owned(true) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            Store(std::move(function));
        } else if constexpr (std::invocable<Function, Owner*, Args...>) {
            Store([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            Store([owner, function] { (owner->*function)(); });
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    template <class Function>
    requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
        (std::invocable<Function&, Args...> || std::invocable<Function&>)Callback(Function function) {
        Store(std::move(function));
    }

    /// For a function that owns all it captures: values and `Ref`s.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Store(std::move(function));
        return callback;
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return _function && (!_owned || _owner); }
    const Object* Owner() const { return _owner.Get(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;
        (*running)(std::forward<Args>(args)...);
    }

    /// Empties the slot before the call, which may fill it again: `_onClosed.Take()()`.
    [[nodiscard]] Callback Take() { return std::exchange(*this, nullptr); }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    void Store(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            _function = std::make_shared<Stored>(std::move(function));
        } else {
            _function = std::make_shared<Stored>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    std::shared_ptr<Stored> _function;
    Ref<const Object> _owner;
    bool _owned = false;
};

}  // namespace keepsake
