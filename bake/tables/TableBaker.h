#pragma once

namespace keepsake::bake {

class BakePlan;

/// Checks each tables/<Name>.txt and writes it in both of the game's encodings, as the assets DataTables/Txt/<Name>.txt
/// and DataTables/Bytes/<Name>.bytes. Runs after the bakers of everything that a table can name.
void BakeTables(BakePlan& plan);

}  // namespace keepsake::bake
