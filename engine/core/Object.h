#pragma once

#include <memory>

namespace keepsake {

/// The base of everything that a `Ref` can point to, and so of everything that can own a callback, a signal handler or
/// a tween. Objects have identity: they are neither copied nor moved.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    /// Makes every `Ref` false ahead of the destructor, so that nothing reaches a half-destroyed object.
    void ExpireRefs() { _lifetime.reset(); }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

}  // namespace keepsake
