#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// One item of a list such as `groups="Default 0, Dialog 1"` in the start scene.
struct GroupSpec {
    std::string name;
    int number = 0;
};

void ReadLayoutValue(std::string_view text, GroupSpec& group);

}  // namespace keepsake
