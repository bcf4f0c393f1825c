#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Turns texts/<Language>.tsv into the "Default" dictionary of each language, and declares the keys. Every key must be
/// in every language, once, with the placeholders of the English text and only characters that a shipped font has.
void BakeTexts(BakePlan& plan);

}  // namespace keepsake::bake
