#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Json.h"

namespace keepsake {

/// Booleans, numbers and texts by key. A getter gives its fallback for an absent key. It reads a value of another type
/// where nothing is lost (5 as "5", "5" as 5, 1 as true), and otherwise logs an error and gives the fallback.
class KeyValueStore {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent.
    const Value* Find(std::string_view key) const;

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A whole number of things held or done, which cannot be below zero. A stored one below zero is damage: it is
    /// logged with its key and value, read as 0, and 0 is stored in its place, so that it is told once.
    int GetCount(std::string_view key, int fallback = 0);

    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    void SetLong(std::string_view key, int64_t value) { Set(key, value); }
    /// A value that is not finite is logged and not stored.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// A record or list, kept as JSON text. None when absent; throws `JsonError` when the text is not a `T`.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        return FromJson<T>(GetString(key));
    }
    template <class T>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, ToJson(value));
    }

    /// False when the key was absent.
    bool Remove(std::string_view key);
    void RemoveAll();

    /// Grows with every real change.
    uint64_t Revision() const { return _revision; }
    /// One flat JSON object, sorted by key.
    std::string Serialize() const;
    /// Replaces all the values. Throws `JsonError`, and changes nothing, when the text is not such an object.
    void Deserialize(std::string_view text);

private:
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
    uint64_t _revision = 0;
};

}  // namespace keepsake
