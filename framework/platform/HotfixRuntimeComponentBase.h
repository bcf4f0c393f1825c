#pragma once

#include "runtime/core/Component.h"

namespace keepsake {

/// What a runtime for downloaded scripts would derive from. The game ships none.
class HotfixRuntimeComponentBase : public Component {};

}  // namespace keepsake
