#pragma once

#include <string>

namespace keepsake {

/// The id by which support knows the player, made up at the first launch.
std::string UserId();
/// Copies it to the clipboard and says so, if there is one.
void CopyUserId();

}  // namespace keepsake
