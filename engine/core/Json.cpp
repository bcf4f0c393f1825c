/*
 * Parses and writes JSON, and converts single values between a tree and C++ types. ParseJson
 * checks the nesting before the nlohmann parser runs, JsonFields reads from or writes to one
 * object, and the codecs here handle scalars, texts, dates and raw trees. The json_tree functions
 * do the tree work for the header's templates. Values of the wrong kind surface as JsonError.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {
namespace {

constexpr int MaxDepth = 100;

void Expect(bool holds, const char* wanted, const Json& found) {
    if (!holds) throw JsonError(fmt::format("expected {}, found {}", wanted, found.type_name()));
}

template <class T>
T ReadInteger(const Json& json) {
    Expect(json.is_number(), "a number", json);
    // By way of text, one test covers signed, unsigned, too large, and whole numbers written as 3.0.
    const std::string digits = json.is_number_float() ? fmt::format("{}", json.get<double>()) : json.dump();
    if (const auto value = TryParse<T>(digits)) return *value;
    throw JsonError(digits + " is not a whole number in range");
}

// A pass of its own: given a callback, the parser takes time that grows with the square of a container's size.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // Brackets within strings do not count. A backslash there skips the next character, so
        // that an escaped quote does not end the string.
        if (character == '"') inString = !inString;
        if (inString) {
            if (character == '\\') ++i;
        } else if (character == '[' || character == '{') {
            if (++depth > MaxDepth) throw JsonError("The JSON is nested too deeply.");
        } else if (character == ']' || character == '}') {
            // A stray closer can take the depth below zero, but the parser then refuses the text
            // at that character, before any nesting behind it.
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string DumpJson(const Json& tree) {
    // With the default handler, dump would throw on bytes that are not UTF-8.
    return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonFields JsonFields::Reading(const Json& object) {
    Expect(object.is_object(), "an object", object);
    JsonFields fields;
    // Only the address is kept, so the object must outlive the fields.
    fields._source = &object;
    return fields;
}

JsonFields JsonFields::Writing(Json& object) {
    // Whatever the tree held is dropped, and a record that lists no fields still writes an empty
    // object.
    json_tree::MakeObject(object);
    JsonFields fields;
    fields._target = &object;
    return fields;
}

const Json* JsonFields::Source(std::string_view key) const {
    const auto member = _source->find(std::string(key));
    return member == _source->end() ? nullptr : &*member;
}

void JsonFields::FailAt(std::string_view key, const JsonError& error) {
    // Each enclosing field puts its key in front, so a nested failure reads like "coupon": "id":
    // expected a text, found number.
    throw JsonError(fmt::format("\"{}\": {}", key, error.what()));
}

template <class T>
void JsonCodec<T>::Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        // In C++ bool is an integral type too, so it has to be tested before the integers.
        Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        // For a float, 1e300 is refused here and does not become infinity.
        Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number in range",
               json);
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto date = json.is_string() ? DateTime::TryParse(json.get<std::string>()) : std::nullopt;
        Expect(date.has_value(), "a date", json);
        value = *date;
    } else {
        Expect(json.is_string() || json.is_null(), "a text", json);
        value = json.is_null() ? std::string() : json.get<std::string>();
    }
}

template <class T>
void JsonCodec<T>::Write(Json& json, const T& value) {
    if constexpr (std::is_same_v<T, DateTime>)
        json = value.ToString("O");
    else if constexpr (std::is_same_v<T, float>)
        json = TryParse<double>(fmt::format("{}", value)).value_or(value);  // 0.1, not 0.10000000149011612.
    else
        json = value;
}

// The general Read and Write have their bodies here and not in the header, so a further plain type
// needs its own line, or linking fails.
template struct JsonCodec<bool>;
template struct JsonCodec<int>;
template struct JsonCodec<unsigned>;
template struct JsonCodec<int64_t>;
template struct JsonCodec<uint64_t>;
template struct JsonCodec<float>;
template struct JsonCodec<double>;
template struct JsonCodec<std::string>;
template struct JsonCodec<DateTime>;
template struct JsonCodec<Json>;

namespace json_tree {

bool IsNull(const Json& json) {
    return json.is_null();
}

void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit) {
    Expect(array.is_array() || array.is_null(), "an array", array);
    // Iterating over null visits nothing, which is how a null reads as an empty list.
    for (const Json& item : array) visit(item);
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    Expect(object.is_object() || object.is_null(), "an object", object);
    for (auto member = object.begin(); member != object.end(); ++member) visit(member.key(), *member);
}

void MakeArray(Json& json) {
    json = Json::array();
}

void MakeObject(Json& json) {
    json = Json::object();
}

Json& AddItem(Json& array) {
    // The new item stays null until written, and an empty optional leaves it so. The reference
    // holds only until the next item is added, since the array may move its items.
    return array.emplace_back();
}

Json& AddMember(Json& object, std::string_view key) {
    return object[std::string(key)];
}

void WithParsed(std::string_view text, const std::function<void(const Json&)>& read) {
    read(Trim(text).empty() ? Json() : ParseJson(text));
}

std::string Written(const std::function<void(Json&)>& write) {
    // Starts as null, so an empty optional is written as "null", which FromJson reads back as
    // none.
    Json json;
    write(json);
    return DumpJson(json);
}

}  // namespace json_tree
}  // namespace keepsake
