#pragma once

#include <string>

namespace keepsake {

/// "1.0.0", from the built-in build info; empty when that could not be read.
std::string AppVersion();

}  // namespace keepsake
