#pragma once

#include <memory>

#include "engine/core/Json.h"

namespace keepsake {

/// Makes records from JSON text, and objects from constructor arguments. Malformed JSON throws `JsonError`.
class CorvaneClassFactory {
public:
    /// None for a blank text and for "null".
    template <class T>
    static std::optional<T> GetClassByName(std::string_view json) {
        return FromJson<T>(json);
    }
    template <class T>
    static std::optional<T> GetClassByJsonMapper(std::string_view json) {
        return FromJson<T>(json);
    }
    template <class T, class... Args>
    static std::unique_ptr<T> GetClass(Args&&... args) {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }
};

}  // namespace keepsake
