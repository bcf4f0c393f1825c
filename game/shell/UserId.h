#pragma once

#include <string>

namespace keepsake {

/// The id by which support knows the player; empty until the phone side has sent it.
std::string UserId();
/// Copies it to the clipboard and says so, if there is one.
void CopyUserId();

}  // namespace keepsake
