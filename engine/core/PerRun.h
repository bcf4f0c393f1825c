#pragma once

#include <functional>
#include <memory>

namespace keepsake {

void AtEndOfRun(std::function<void()> cleanUp);
/// Destroys every `PerRun` value, the youngest first. The stage calls it when it goes.
void EndRun();

/// Static state that lasts for one run of the game: made on first use, destroyed with the stage. Tests start the game
/// many times in one process, so every mutable static is either one of these or a `Ref`.
///
///     PerRun<SpriteCache> cache;   // At namespace scope.
///     cache->Find(name);
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!_value) {
            _value = std::make_unique<T>();
            AtEndOfRun([this] { _value.reset(); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }
    /// Null when nothing has used it in this run. For destructors, which must not bring it back.
    T* IfMade() const { return _value.get(); }

private:
    std::unique_ptr<T> _value;
};

}  // namespace keepsake
