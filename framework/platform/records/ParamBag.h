#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace keepsake {

/// The parameters of a call to the phone side, sent as one JSON object in this order. Every value is a text; a key that
/// ends in "_int", "_long" or "_boolean" tells the other side what to make of it.
using ParamBag = OrderedMap<std::string, std::string>;

}  // namespace keepsake
