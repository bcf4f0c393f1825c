#pragma once

#include <typeinfo>

#include "engine/core/Json.h"

namespace keepsake {

/// The framework's JSON conversion, for code that is handed a helper.
class CorvaneJsonHelper {
public:
    static std::string ToJson(const auto& value) { return keepsake::ToJson(value); }
    template <class T>
    static std::optional<T> ToObject(std::string_view json) {
        return FromJson<T>(json);
    }
    /// Not supported: the type has to be known when compiling.
    [[noreturn]] static void ToObject(const std::type_info&, std::string_view) {
        throw std::logic_error("ToObject(Type objectType, string json)");
    }
};

}  // namespace keepsake
