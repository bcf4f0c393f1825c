/*
 * Reads an error code from a JSON number or a text holding one, so 7 and "7" both give 7, and
 * writes it as a number.
 */
#include "framework/foundation/CorvaneValue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Parse.h"

namespace keepsake {

void JsonCodec<CorvaneErrorCode>::Read(const Json& json, CorvaneErrorCode& code) {
    if (!json.is_string()) return JsonCodec<int>::Read(json, code.value);
    const auto number = TryParse<int>(json.get<std::string>());
    // Thrown before `code` is touched.
    if (!number) throw JsonError("The error code " + json.dump() + " is no whole number.");
    code.value = *number;
}

void JsonCodec<CorvaneErrorCode>::Write(Json& json, const CorvaneErrorCode& code) {
    JsonCodec<int>::Write(json, code.value);
}

}  // namespace keepsake
