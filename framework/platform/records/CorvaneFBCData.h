#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "framework/platform/CorvaneModelBase.h"

namespace keepsake {

KEEPSAKE_ENUM(CorvaneDataType, Int = 1, Long = 2, Double = 3, Bool = 4, Json = 5, String = 6);

/// One entry of the remote configuration. Without a value it reads as zero, false or empty; a value that is not of the
/// kind asked for throws `ParseError`.
struct CorvaneFBCData : CorvaneModelBase {
    CorvaneDataType mDataType{};
    int mSource = 0;
    std::optional<std::string> mKey, mValue;

    std::string Value() const { return mValue.value_or(""); }
    int Int() const { return As<int>(); }
    int64_t Long() const { return As<int64_t>(); }
    bool Bool() const { return As<bool>(); }
    double Double() const { return As<double>(); }

    void Fields(JsonFields& json) { json("mDataType", mDataType)("mSource", mSource)("mKey", mKey)("mValue", mValue); }

private:
    template <class T>
    T As() const {
        return mValue ? Parse<T>(*mValue) : T{};
    }
};

}  // namespace keepsake
