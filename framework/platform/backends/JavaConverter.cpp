/*
 * Turns C++ values into Java objects, and JSON into a JSONObject and back, through constructor and
 * method calls over the bridge. Maps and lists are created empty and then filled with one bridge
 * call per element.
 */
#include "framework/platform/backends/JavaConverter.h"

#include <nlohmann/json.hpp>

#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

namespace {

// HashMap.put and ArrayList.add declare their parameters as java.lang.Object, and JNI looks a
// method up by its declared signature, so keys and values are presented under this type instead of
// their own.
constexpr char AnyObject[] = "java.lang.Object";

}  // namespace

JavaObject JavaConverter::AndroidJavaJsonObject(const Json& tree) const {
    return _bridge.New("org.json.JSONObject", {DumpJson(tree)});
}

Json JavaConverter::JsonObjectFromJava(const JavaObject& object) const {
    return ParseJson(std::get<std::string>(_bridge.Call(object, "toString", {}, JavaResult::String)));
}

std::optional<JavaObject> JavaConverter::ToJavaObject(const std::any& value) const {
    // any_cast matches the exact stored type and converts nothing, so a short or a const char*
    // passes every test and ends at the log line.
    if (const auto* number = std::any_cast<int>(&value)) return _bridge.New("java.lang.Integer", {*number});
    if (const auto* number = std::any_cast<int64_t>(&value)) return _bridge.New("java.lang.Long", {*number});
    if (const auto* number = std::any_cast<float>(&value)) return _bridge.New("java.lang.Float", {*number});
    if (const auto* number = std::any_cast<double>(&value)) return _bridge.New("java.lang.Double", {*number});
    if (const auto* text = std::any_cast<std::string>(&value)) return _bridge.New("java.lang.String", {*text});
    if (const auto* flag = std::any_cast<bool>(&value)) return _bridge.New("java.lang.Integer", {*flag ? 1 : 0});
    CorvaneDebug::LogD("join is not supported{0}type, this kv pair is discarded!", value.type().name());
    return std::nullopt;
}

JavaObject JavaConverter::ToJavaHashMap(const OrderedMap<std::string, std::any>& pairs) const {
    JavaObject map = _bridge.New("java.util.HashMap", {});
    for (const auto& [key, value] : pairs) {
        // A value that cannot be boxed costs its whole pair: an int under "a" and a vector under
        // "b" give a map with "a" alone.
        if (const auto boxed = ToJavaObject(value))
            _bridge.Call(map, "put", {TextAsObject(key), boxed->As(AnyObject)}, JavaResult::Object);
    }
    return map;
}

JavaObject JavaConverter::ToJavaHashMap(const ParamBag& pairs) const {
    OrderedMap<std::string, std::any> untyped;
    // Goes through the untyped map so that both overloads box and drop values by the same rules.
    for (const auto& [key, value] : pairs) untyped.Set(key, value);
    return ToJavaHashMap(untyped);
}

JavaObject JavaConverter::ToJavaList(const std::vector<std::string>& items) const {
    JavaObject list = _bridge.New("java.util.ArrayList", {});
    for (const std::string& item : items) _bridge.Call(list, "add", {TextAsObject(item)}, JavaResult::Boolean);
    return list;
}

JavaValue JavaConverter::TextAsObject(const std::string& text) const {
    return _bridge.New("java.lang.String", {text}).As(AnyObject);
}

}  // namespace keepsake
