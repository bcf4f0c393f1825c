#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace keepsake {

/// A `T` that is made on first use and lasts for the run. One with a private constructor befriends this class.
template <class T>
class CorvaneSingleton {
public:
    static T& Instance() {
        if (!*_instance) _instance->reset(new T);
        return **_instance;
    }

private:
    static inline PerRun<std::unique_ptr<T>> _instance;
};

/// The base of a service that is made on first use and lasts for the run: `class Mail : public CorvaneInstance<Mail>`.
/// One with a private constructor befriends this class.
template <class T>
class CorvaneInstance : public Object {
public:
    static T& Instance() {
        if (!*_instance) {
            _instance->reset(new T);
            static_cast<CorvaneInstance&>(**_instance).InitData();
        }
        return **_instance;
    }

    /// Runs once, right after construction. It may ask for `Instance`.
    virtual void InitData() {}
    virtual void DoDestroy() {}

private:
    static inline PerRun<std::unique_ptr<T>> _instance;
};

}  // namespace keepsake
