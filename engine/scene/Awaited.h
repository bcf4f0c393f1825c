#pragma once

#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace keepsake {

/// A result that a routine waits for. As a local of the routine it goes when that is stopped, and a late answer is then
/// dropped.
///
///     Awaited<TexturePtr> still;
///     pictures.LoadTexture(id, still.Receiver());
///     co_await still.Arrival();
///     Show(still.Value());
template <class T>
class Awaited : public Object {
public:
    Callback<T> Receiver() { return {this, &Awaited::Set}; }
    void Set(T value) {
        _value = std::move(value);
        _hasArrived = true;
    }

    /// Takes no time when it is there already.
    Routine Arrival() const {
        while (!_hasArrived) co_await NextFrame();
    }
    const T& Value() const { return _value; }

private:
    T _value{};
    bool _hasArrived = false;
};

}  // namespace keepsake
