#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// Percent-encoding for the parts of an address (RFC 3986).
class CorvaneWebUtility {
public:
    static std::string EscapeString(std::string_view text);
    /// A '%' without two hexadecimal digits stays as it is, and so does '+'.
    static std::string UnescapeString(std::string_view text);
};

}  // namespace keepsake
