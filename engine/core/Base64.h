#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Throws `ParseError` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace keepsake
