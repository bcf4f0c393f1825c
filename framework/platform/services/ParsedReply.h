#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace keepsake {

/// Throws `JsonError` for a text that is not the record, a blank one and "null" included.
template <class Record>
Record ParseReply(std::string_view json) {
    if (auto record = FromJson<Record>(json)) return std::move(*record);
    throw JsonError("The reply is empty.");
}

/// Turns a callback that wants a record into one that the facade can hand a reply's text.
template <class Record>
Callback<std::string_view> ParsedReply(Callback<const Record&> callback) {
    return Callback<std::string_view>::Unowned(
        [callback](std::string_view json) { callback(ParseReply<Record>(json)); });
}

}  // namespace keepsake
