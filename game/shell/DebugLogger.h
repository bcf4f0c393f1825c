#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

/// Writes an indented dump of a value to the log: numbers, texts, pointers, lists, maps, callbacks and records. A
/// record shows the members that it lists:
///
///     void DebugFields(auto& field) const { field("id", id), field("rewards", rewards); }
class DebugLogger {
public:
    static constexpr size_t MaxLogLength = 15000;
    static constexpr size_t SegmentLength = 10000;

    /// Does nothing unless debug logging is on. With `isPartition` a long dump is cut into several entries.
    static std::string Log(const auto& value, std::string_view title = {}, bool isPartition = false) {
        return CorvaneDebug::IsDeBug() ? LogObject(value, title, isPartition) : "Logging is disabled";
    }
    static std::string LogObject(const auto& value, std::string_view title = {}, bool isPartition = false) {
        std::string text = DebugLogger().ProcessObject(value, 0);
        OutputToLogConsole(text, title, isPartition);
        return text;
    }

private:
    using Members = std::vector<std::pair<std::string, std::string>>;

    template <class T>
    static constexpr bool IsBasic = std::constructible_from<FormatArg, T> && !std::is_pointer_v<T>;

    template <class T>
    std::string ProcessObject(const T& value, int level) {
        if constexpr (std::convertible_to<T, std::string_view>)
            return FormatText(value);
        else if constexpr (std::same_as<T, char>)
            return Format("'{0}'", value);
        else if constexpr (std::floating_point<T>)
            return ToString(value, "0.####");
        else if constexpr (IsBasic<T>)
            return ToString(value);
        else if constexpr (requires { *value; })
            return value ? ProcessObject(*value, level) : "null";
        else if (!_visited.emplace(&value, &typeid(T)).second)
            return "<Circular reference>";
        else if constexpr (!std::ranges::range<T>)
            return ProcessCustomObject(value, level + 1);
        else if constexpr (requires { value.begin()->second; })
            return ProcessDictionary(value, level + 1);
        else
            return ProcessCollection(value, level + 1);
    }
    template <class... Args>
    std::string ProcessObject(const Callback<Args...>& callback, int /*level*/) {
        const std::vector<std::string> parameters{GetTypeName(typeid(Args))...};
        return callback ? "Action<" + Join(parameters, ", ") + ">()" : "null";
    }

    std::string ProcessDictionary(const auto& map, int level) {
        Members entries;
        for (const auto& [key, value] : map)
            entries.push_back({ProcessObject(key, level), ProcessObject(value, level)});
        return FormatMembers(entries, ",", level);
    }

    /// A list goes on one line unless it is long and holds a record or another collection; other collections never.
    template <class T>
    std::string ProcessCollection(const T& collection, int level) {
        constexpr size_t LeastOnManyLines = 4;
        std::vector<std::string> items;
        bool holdsComplex = false;
        for (const auto& item : collection) {
            items.push_back(ProcessObject(item, level));
            holdsComplex = holdsComplex || IsComplex(item);
        }
        const bool oneLine = std::ranges::random_access_range<T> && (items.size() < LeastOnManyLines || !holdsComplex);
        return '[' + Join(items, oneLine ? ", " : ",\n" + Indent(level)) + ']';
    }

    /// Neither a number, a text nor an enumeration; null counts as nothing at all.
    template <class T>
    static bool IsComplex(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view> || IsBasic<T> || std::is_enum_v<T>)
            return false;
        else if constexpr (requires { *value; })
            return value && IsComplex(*value);
        else
            return true;
    }

    template <class T>
    std::string ProcessCustomObject(const T& record, int level) {
        Members members;
        auto field = [&](std::string name, const auto& value) {
            try {
                members.emplace_back(name, ProcessObject(value, level + 1));
            } catch (const std::exception& error) {
                members.emplace_back(name, Format("<Error: {0}>", error.what()));
            }
        };
        if constexpr (requires { record.DebugFields(field); }) record.DebugFields(field);
        const std::string name = GetTypeName(typeid(T));
        return name.substr(0, name.find('<')) + ' ' + FormatMembers(members, "", level);
    }

    static std::string Indent(int level) { return std::string(2 * level, ' '); }
    static std::string FormatText(std::string_view text);
    static std::string FormatMembers(const Members& members, std::string_view separator, int level);
    static std::string GetTypeName(const std::type_info& type);
    static void OutputToLogConsole(const std::string& content, std::string_view title, bool isPartition);

    /// With the type, as a record shares its address with its first member.
    std::set<std::pair<const void*, const std::type_info*>> _visited;
};

}  // namespace keepsake
