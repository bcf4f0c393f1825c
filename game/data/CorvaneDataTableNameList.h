#pragma once

#include <string_view>
#include <vector>

namespace keepsake {

class CorvaneDataTableNameList {
public:
    /// Every table of the game, in the order that start-up asks for them.
    static const std::vector<std::string_view>& DataTableNames();
};

}  // namespace keepsake
