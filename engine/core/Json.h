#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

// Records to and from JSON. A record lists its fields once:
//
//     struct Order {
//         std::string id;
//         std::vector<int> items;
//         std::optional<Coupon> coupon;   // May be null.
//
//         void Fields(JsonFields& json) { json("id", id)("items", items)("coupon", coupon); }
//     };
//     const std::optional<Order> order = FromJson<Order>(text);
//
// Unknown keys are ignored, absent ones keep their defaults, and a wrong type throws `JsonError`; a null text, vector
// or map reads as empty. Fields may be bools, numbers, enumerations (as numbers), texts, dates, trees, records, and
// vectors, optionals, shared pointers and text-keyed `OrderedMap`s of those. Only code that walks a tree includes
// <nlohmann/json.hpp>.
namespace keepsake {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError` for malformed text, and for nesting deep enough to endanger the stack.
Json ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& tree);

/// Handed to a record's `Fields`, to read each from an object or write each to one.
class JsonFields {
public:
    static JsonFields Reading(const Json& object);
    static JsonFields Writing(Json& object);

    template <class T>
    JsonFields& operator()(std::string_view key, T& value);

private:
    const Json* Source(std::string_view key) const;
    [[noreturn]] static void FailAt(std::string_view key, const JsonError& error);

    const Json* _source = nullptr;
    Json* _target = nullptr;
};

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
    record.Fields(fields);
};

/// Reads and writes one type. Specialise it for a type that is not a record.
template <class T>
struct JsonCodec {
    static void Read(const Json& json, T& value);
    static void Write(Json& json, const T& value);
};

// What the codecs need of a tree, so that this header can do without its definition.
namespace json_tree {
bool IsNull(const Json& json);
void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& array);
Json& AddMember(Json& object, std::string_view key);
void WithParsed(std::string_view text, const std::function<void(const Json&)>& read);
std::string Written(const std::function<void(Json&)>& write);
}  // namespace json_tree

template <JsonRecord T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record) {
        auto fields = JsonFields::Reading(json);
        record.Fields(fields);
    }
    static void Write(Json& json, const T& record) {
        auto fields = JsonFields::Writing(json);
        const_cast<T&>(record).Fields(fields);  // Writing only reads the fields.
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        int number = 0;
        JsonCodec<int>::Read(json, number);
        value = static_cast<T>(number);
    }
    static void Write(Json& json, const T& value) { JsonCodec<int>::Write(json, static_cast<int>(value)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json_tree::IsNull(json)) JsonCodec<T>::Read(json, value.emplace());
    }
    static void Write(Json& json, const std::optional<T>& value) {
        if (value) JsonCodec<T>::Write(json, *value);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        value = json_tree::IsNull(json) ? nullptr : std::make_shared<T>();
        if (value) JsonCodec<T>::Read(json, *value);
    }
    static void Write(Json& json, const std::shared_ptr<T>& value) {
        if (value) JsonCodec<T>::Write(json, *value);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        json_tree::ForEachItem(json, [&](const Json& source) {
            T item{};
            JsonCodec<T>::Read(source, item);
            list.push_back(std::move(item));
        });
    }
    static void Write(Json& json, const std::vector<T>& list) {
        json_tree::MakeArray(json);
        for (const T& item : list) JsonCodec<T>::Write(json_tree::AddItem(json), item);
    }
};

template <class T>
struct JsonCodec<OrderedMap<std::string, T>> {
    static void Read(const Json& json, OrderedMap<std::string, T>& map) {
        map.Clear();
        json_tree::ForEachMember(json,
                                 [&](const auto& key, const Json& value) { JsonCodec<T>::Read(value, map[key]); });
    }
    static void Write(Json& json, const OrderedMap<std::string, T>& map) {
        json_tree::MakeObject(json);
        for (const auto& [key, value] : map) JsonCodec<T>::Write(json_tree::AddMember(json, key), value);
    }
};

template <class T>
JsonFields& JsonFields::operator()(std::string_view key, T& value) {
    if (_target) {
        JsonCodec<T>::Write(json_tree::AddMember(*_target, key), value);
    } else if (const Json* source = Source(key)) {
        try {
            JsonCodec<T>::Read(*source, value);
        } catch (const JsonError& error) {
            FailAt(key, error);
        }
    }
    return *this;
}

/// None for a blank text and for "null". Throws `JsonError` for anything else that is not a `T`.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> value;
    json_tree::WithParsed(text, [&](const Json& json) { JsonCodec<std::optional<T>>::Read(json, value); });
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return json_tree::Written([&](Json& json) { JsonCodec<T>::Write(json, value); });
}

}  // namespace keepsake
