#pragma once

namespace keepsake::bake {

class BakePlan;

/// Checks that each materials/<Name>.mat names a shader of the engine, and makes it the asset
/// <Root>/Material/<Name>.mat of both roots of the interface, "UI" and "Modules".
void BakeMaterials(BakePlan& plan);

}  // namespace keepsake::bake
