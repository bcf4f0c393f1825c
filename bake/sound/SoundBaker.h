#pragma once

namespace keepsake::bake {

class BakePlan;

/// Turns each note list sounds/<Name>.notes into the asset Sounds/<Name>.ogg.
void BakeSounds(BakePlan& plan);

}  // namespace keepsake::bake
