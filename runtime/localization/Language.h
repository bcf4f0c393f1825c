#pragma once

#include "engine/core/Enum.h"

namespace keepsake {

/// The languages the game tells apart. Files and settings hold them by name.
KEEPSAKE_ENUM(Language, Unspecified = 0, ChineseSimplified = 8, ChineseTraditional = 9, English = 14, French = 18,
              German = 20, Japanese = 27, Korean = 28, PortuguesePortugal = 37, Russian = 39, Spanish = 45);

}  // namespace keepsake
