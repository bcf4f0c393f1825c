#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace keepsake {

[[noreturn]] void ThrowDeadRef();

/// A weak handle to an `Object`: false once the object is destroyed, and throwing when dereferenced then. `T` may be an
/// incomplete type, except where a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _lifetime = object->Lifetime();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other._lifetime) {}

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

    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace keepsake
