#pragma once

#include "engine/core/Enum.h"

namespace keepsake {

/// How a table or a dictionary is stored.
KEEPSAKE_ENUM(CorvaneLoadType, Text = 0, Bytes = 1, OnlyTextInEditor = 2, Json = 3);

}  // namespace keepsake
