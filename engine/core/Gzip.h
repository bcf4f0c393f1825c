#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keepsake {

/// The bytes as a gzip file, the same each time.
std::string Gzip(std::string_view bytes);

/// None when it is not a whole gzip file, or holds more than `maxLength` bytes.
std::optional<std::string> Gunzip(std::string_view zipped, size_t maxLength = size_t{64} << 20);

}  // namespace keepsake
