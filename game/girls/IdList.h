#pragma once

#include <string_view>
#include <vector>

namespace keepsake {

/// Reads a saved list such as "12,15", skipping the pieces that are not numbers.
std::vector<int> ReadIdList(std::string_view text);

}  // namespace keepsake
