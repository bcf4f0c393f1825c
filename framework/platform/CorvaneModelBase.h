#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace keepsake {

/// The base of every table row and of every record exchanged with the phone side. A record lists its own JSON keys in
/// `Fields`, and leaves these two out.
struct CorvaneModelBase {
    int Id = 0;
    int ErrorCode = 0;

    /// Reads the record's fields and "ErrorCode". None for a blank text and for "null"; throws `JsonError`.
    template <class T>
    static std::optional<T> Create(std::string_view json) {
        auto read = FromJson<WithProperties<T, false>>(json);
        return read ? std::optional<T>(std::move(read->record)) : std::nullopt;
    }
    /// Reads only the record's fields.
    template <class T>
    static std::optional<T> Deserialization(std::string_view json) {
        return FromJson<T>(json);
    }
    /// Writes only the record's fields.
    static std::string Serialization(const auto& record) { return ToJson(record); }
    /// Writes "Id" and "ErrorCode" too.
    template <class T>
    static std::string Serialization2(const T& record) {
        return ToJson(WithProperties<T, true>{record});
    }

private:
    template <class T, bool WithId>
    struct WithProperties {
        T record;

        void Fields(JsonFields& json) {
            record.Fields(json);
            if (WithId) json("Id", record.Id);
            json("ErrorCode", record.ErrorCode);
        }
    };
};

}  // namespace keepsake
