#include "bake/builtin/FontBaker.h"

#include "bake/core/FileIo.h"

namespace keepsake::bake {

namespace fs = std::filesystem;

void BakeFonts(BakePlan& plan) {
    for (const ShippedFont& font : ShippedFonts) {
        const fs::path source = font.systemPath;
        if (!fs::exists(source)) throw BakeError(source, 0, "the font is not installed (see packages.txt)");
        // Size and date stand for the bytes, which are too many to hash in every bake.
        JobKey key("font", 1);
        key.Add(font.systemPath).Add(std::to_string(fs::file_size(source)));
        key.Add(std::to_string(fs::last_write_time(source).time_since_epoch().count()));
        plan.AddBuiltin(font.builtinPath, Product(font.builtinPath, key, [source] { return ReadWhole(source); }));
    }
}

}  // namespace keepsake::bake
