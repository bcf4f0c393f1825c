#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

/// Small edits of text, and splits into typed items. An item that does not convert throws `ParseError`.
class CorvaneStringExt {
public:
    static bool IsNullOrEmpty(std::string_view target) { return target.empty(); }
    /// Turns each backslash and 'n' into a line break.
    static std::string ToWrap(std::string_view target);
    /// Turns each escaped ideographic space into a real one.
    static std::string ToBlank(std::string_view target);
    static std::string RemoveWhitespace(std::string_view target);
    /// Byte positions, ascending.
    static std::vector<int> AllIndexOf(std::string_view target, char value);

    template <class T>
    static T ToItem(std::string_view text) {
        if constexpr (std::same_as<T, std::string>)
            return std::string(text);
        else
            return Parse<T>(text);
    }

    /// Empty items are kept, so an empty text has one.
    template <class T>
    static std::vector<T> ToArray(std::string_view target, char separator = '|') {
        std::vector<T> items;
        for (const std::string& piece : Split(target, separator)) items.push_back(ToItem<T>(piece));
        return items;
    }

    /// Each item with its position, counted from 1. Throws for an item that occurs twice.
    template <class T>
    static OrderedMap<T, int> ToDictionary(std::string_view target, char separator = '|') {
        OrderedMap<T, int> positions;
        for (const T& item : ToArray<T>(target, separator)) {
            if (positions.Contains(item))
                throw std::invalid_argument("An item occurs twice in: " + std::string(target));
            positions.Set(item, static_cast<int>(positions.size()) + 1);
        }
        return positions;
    }
};

}  // namespace keepsake
