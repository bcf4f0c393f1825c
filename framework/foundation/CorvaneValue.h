#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

// The small JSON records that wrap one value from a server or the phone side.
namespace keepsake {

/// An error code, which servers send as a number or as a quoted one.
struct CorvaneErrorCode {
    int value = 0;
};

template <>
struct JsonCodec<CorvaneErrorCode> {
    /// Throws `JsonError` for a text that is no whole number.
    static void Read(const Json& json, CorvaneErrorCode& code);
    static void Write(Json& json, const CorvaneErrorCode& code);
};

struct CorvaneValue {
    /// 0 when all went well.
    int mError = 0;

    int Error() const { return mError; }
    void Fields(JsonFields& json) {
        CorvaneErrorCode code{mError};
        json("mError", code);
        mError = code.value;
    }
};

template <class T>
struct CorvaneSingleValue : CorvaneValue {
    T mValue{};

    CorvaneSingleValue() = default;
    explicit CorvaneSingleValue(T value) : mValue(std::move(value)) {}

    const T& Value() const { return mValue; }
    void Fields(JsonFields& json) {
        CorvaneValue::Fields(json);
        json("mValue", mValue);
    }
};

using CorvaneIntValue = CorvaneSingleValue<int>;
using CorvaneFloatValue = CorvaneSingleValue<float>;
using CorvaneStringValue = CorvaneSingleValue<std::string>;

template <class T>
struct CorvaneArray : CorvaneValue {
    int mType = 0;
    std::vector<T> mValue;

    CorvaneArray() = default;
    explicit CorvaneArray(std::vector<T> items) : mValue(std::move(items)) {}

    int Type() const { return mType; }
    const std::vector<T>& Value() const { return mValue; }
    const T& Item(int index) const { return mValue.at(index); }
    int Count() const { return static_cast<int>(mValue.size()); }
    void Fields(JsonFields& json) {
        CorvaneValue::Fields(json);
        json("mType", mType)("mValue", mValue);
    }
};

template <class K, class V>
struct CorvaneKeyValue : CorvaneValue {
    K mKey{};
    V mValue{};

    CorvaneKeyValue() = default;
    CorvaneKeyValue(K key, V value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const K& Key() const { return mKey; }
    const V& Value() const { return mValue; }
    void Fields(JsonFields& json) {
        CorvaneValue::Fields(json);
        json("mKey", mKey)("mValue", mValue);
    }
};

template <class T>
struct CorvaneUploadData {
    int mType = 0;
    T mData{};

    void Fields(JsonFields& json) { json("mType", mType)("mData", mData); }
};

}  // namespace keepsake
