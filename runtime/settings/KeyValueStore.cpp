/*
 * Keeps typed values in a sorted map, and converts between types by way of text. A getter finds
 * the value, writes it out and parses that as the type asked for, so one path serves all pairs of
 * types. Changes raise the revision, by which a caller can tell whether there is anything new to
 * save. The whole map goes to and from one flat JSON object.
 */
#include "runtime/settings/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace keepsake {
namespace {

using Value = KeyValueStore::Value;

/// The fewest digits that read back as the same number.
template <class Number>
std::string ShortestText(Number number) {
    std::array<char, 32> digits;
    // `to_chars` writes no terminator, so the string is made from both ends. The longest `int64_t`
    // or `double` fits in the 32 characters.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

std::string TextOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Digits and not words, so that a flag can be read as a number too.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    if (const auto* whole = std::get_if<int64_t>(&value)) return ShortestText(*whole);
    return ShortestText(std::get<double>(value));
}

template <class T>
std::optional<T> Convert(const Value& value) {
    const std::string text = TextOf(value);
    if constexpr (std::same_as<T, bool>) {
        // Any whole number but 0 is true, so 5 and "5" both read as true. Other texts are left to
        // the parse below.
        if (const auto number = TryParse<int64_t>(text)) return *number != 0;
    }
    return TryParse<T>(text);
}

template <class T>
T Read(std::string_view key, const Value* value, T fallback) {
    if (!value) return fallback;
    if (const auto converted = Convert<T>(*value)) return *converted;
    Log::Error(Format("The stored value of '{0}' is not of the type asked for.", key));
    return fallback;
}

Value ValueOf(const std::string& key, const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) throw JsonError(Format("'{0}' is not a boolean, a number or a text.", key));
    // JSON numbers can go beyond `int64_t`. 9223372036854775807 still fits, while
    // 9223372036854775808 is kept as a `double`, which may round it, and does not wrap to a
    // negative number.
    const bool tooLarge = json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>());
    if (json.is_number_float() || tooLarge) return json.get<double>();
    return json.get<int64_t>();
}

}  // namespace

const Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    return Read(key, Find(key), fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Read(key, Find(key), fallback);
}

int64_t KeyValueStore::GetLong(std::string_view key, int64_t fallback) const {
    return Read(key, Find(key), fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Read(key, Find(key), fallback);
}

int KeyValueStore::GetCount(std::string_view key, int fallback) {
    const int count = GetInt(key, fallback);
    const Value* stored = Find(key);
    // With nothing stored, a fallback of -3 is given as 0, with no log and no write.
    if (count >= 0 || !stored) return std::max(count, 0);
    // Logged before the write, since `stored` points at the very value that `SetInt` replaces.
    Log::Error(Format("The stored count '{0}' is {1}, below zero, and is read as 0.", key, TextOf(*stored)));
    SetInt(key, 0);
    return 0;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    // Every type has a text, so this cannot fail: a stored true gives "1".
    return value ? TextOf(*value) : std::string(fallback);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return Log::Error(Format("The value for '{0}' is not finite, and is not stored.", key));
    // By way of its digits, so that the file says 0.7 and not 0.699999988079071.
    Set(key, Parse<double>(ShortestText(value)));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Equal means the same type as well: writing the number 5 over the text "5" is a change, and 5
    // over 5 is none and leaves the revision alone.
    if (const Value* present = Find(key); present && *present == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    ++_revision;
}

bool KeyValueStore::Remove(std::string_view key) {
    if (!_values.erase(std::string(key))) return false;
    ++_revision;
    return true;
}

void KeyValueStore::RemoveAll() {
    _values.clear();
    ++_revision;
}

std::string KeyValueStore::Serialize() const {
    // Member by member: an ordered tree would search all its keys at every insertion.
    std::string text = "{";
    // Starts as a bare line break and gains its comma after the first entry, so no comma is left
    // at the end. An empty store gives just the two braces on lines of their own.
    std::string_view separator = "\n";
    for (const auto& [key, value] : _values) {
        // Made from the held type, so a flag is written as true and not as 1, and is a flag again
        // when read back.
        const Json json = std::visit([](const auto& held) { return Json(held); }, value);
        text.append(separator).append(DumpJson(Json(key))).append(": ").append(DumpJson(json));
        separator = ",\n";
    }
    return text + "\n}\n";
}

void KeyValueStore::Deserialize(std::string_view text) {
    const Json tree = ParseJson(text);
    if (!tree.is_object()) throw JsonError("The text is not a JSON object.");
    // Filled aside, because `ValueOf` throws on a null, a list or a nested object. The present
    // values are replaced only once the last entry has been converted.
    decltype(_values) values;
    for (const auto& [key, json] : tree.items()) values.emplace(key, ValueOf(key, json));
    _values = std::move(values);
    ++_revision;
}

}  // namespace keepsake
