#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keepsake {

/// Makes the place in a stack line, "Shop.Buy () (at game/Shop.cpp:42)", a link for consoles that follow them.
class CorvaneConsoleLink {
public:
    /// A line that names no file and line comes back as it is.
    static std::string GetRealFileName(std::string_view stackLine);
    /// The last number in the text; none when there is none, or it is too large.
    static std::optional<int> LogFileNameToFileLine(std::string_view stackLine);
};

}  // namespace keepsake
