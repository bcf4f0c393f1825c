#pragma once

#include <any>

#include "engine/core/Json.h"
#include "engine/device/JavaBridge.h"
#include "framework/platform/records/ParamBag.h"

namespace keepsake {

/// Builds the Java values that an SDK may want as arguments.
class JavaConverter {
public:
    explicit JavaConverter(JavaBridge& bridge) : _bridge(bridge) {}

    /// To and from an "org.json.JSONObject".
    JavaObject AndroidJavaJsonObject(const Json& tree) const;
    Json JsonObjectFromJava(const JavaObject& object) const;

    /// Boxes an int, int64_t, float, double or std::string; a bool becomes the Integer 1 or 0. Any other type is logged
    /// and gives none.
    std::optional<JavaObject> ToJavaObject(const std::any& value) const;
    /// Leaves out the values that cannot be boxed.
    JavaObject ToJavaHashMap(const OrderedMap<std::string, std::any>& pairs) const;
    JavaObject ToJavaHashMap(const ParamBag& pairs) const;
    JavaObject ToJavaList(const std::vector<std::string>& items) const;

private:
    JavaValue TextAsObject(const std::string& text) const;

    JavaBridge& _bridge;
};

}  // namespace keepsake
