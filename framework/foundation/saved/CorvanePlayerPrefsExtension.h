#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keepsake {

/// Lists in the preferences, as separated text. The defaults are for an absent key only, not for an empty list.
class CorvanePlayerPrefsExtension {
public:
    using Key = std::string_view;

    /// False for an empty list, which is stored all the same.
    static bool SetIntArray(Key key, const std::vector<int>& values);
    /// Throws `ParseError` when a stored item is not a number.
    static std::vector<int> GetIntArray(Key key, int defaultValue = 0, size_t defaultSize = 0);
    /// The default is the first `defaultSize` of `defaults`; it throws when there are fewer.
    static std::vector<int> GetIntArrayDefaultInts(Key key, std::vector<int> defaults, size_t defaultSize);

    /// False for an empty list, which is not stored.
    static bool SetStringArray(Key key, const std::vector<std::string>& values, char separator = '\n');
    static std::vector<std::string> GetStringArray(Key key, char separator = '\n', const std::string& defaultValue = {},
                                                   size_t defaultSize = 0);
};

}  // namespace keepsake
