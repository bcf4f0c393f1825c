#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keepsake {

/// A number in the settings that holds for one day of the game's clock, and so never needs resetting. It is stored with
/// its day, as in "2026-03-01>&12".
class DayValue {
public:
    /// Another may be written, as long as it begins with ">" and ends with this.
    static constexpr std::string_view Separator = ">&";

    /// "yyyy-MM-dd".
    static std::string Today();
    /// None when nothing was stored today. A damaged value is logged and counts as absent.
    static std::optional<int> Read(std::string_view key);
    /// A count of today, 0 when none was stored. One below zero is logged, read as 0, and 0 is stored in its place.
    static int ReadCount(std::string_view key);
    static void Write(std::string_view key, int value, std::string_view separator = Separator);
};

}  // namespace keepsake
