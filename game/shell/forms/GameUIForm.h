#pragma once

#include "framework/ui/CorvaneUIFormBase.h"

namespace keepsake {

/// The base of the game's forms. Only those that take no part in the back key derive from it directly.
class GameUIForm : public CorvaneUIFormBase {};

}  // namespace keepsake
