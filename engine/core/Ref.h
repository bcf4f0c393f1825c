#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/core/Object.h"

namespace keepsake {

[[noreturn]] void ThrowDeadRef();

/// Whether an untyped value holds a `Ref` of any kind that is empty or whose object is gone.
bool HoldsDeadRef(const std::any& value);
/// How `HoldsDeadRef` learns each kind of `Ref`, before the program starts.
bool NoteRefKind(const std::type_info& kind, bool (*holdsDead)(const std::any&));

/// A weak handle to an `Object`: false once the object is destroyed, and throwing when dereferenced then. `T` may be an
/// incomplete type, except where a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        (void)kindNoted;
        if (object) _lifetime = object->Lifetime();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other._lifetime) {
        (void)kindNoted;
    }

    /// Null when empty or destroyed.
    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowDeadRef();
        return object;
    }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    static bool HoldsDead(const std::any& value) {
        const Ref* held = std::any_cast<Ref>(&value);
        return held && !*held;
    }
    /// Made for every kind that is ever given an object.
    static inline const bool kindNoted = NoteRefKind(typeid(Ref), &HoldsDead);

    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace keepsake
