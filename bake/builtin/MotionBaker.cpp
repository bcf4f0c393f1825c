/*
 * Checks the sprite names in the JSON files of skeletons/ and particles/ and copies the files
 * unchanged into the package. CopyFolder handles one folder, and CheckSprites descends through
 * each parsed file. Sprites must be declared in the plan beforehand, since names are looked up at
 * once.
 */
#include "bake/builtin/MotionBaker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace keepsake::bake {

namespace {

// Rows count from 1, so an offset just past two line breaks gives row 3.
int RowAt(const std::string& source, size_t offset) {
    const std::string_view before = std::string_view(source).substr(0, offset);
    return static_cast<int>(std::ranges::count(before, '\n')) + 1;
}

// In these files only a sprite's name has a slash in it.
void CheckSprites(const nlohmann::json& value, const std::string& file, const std::string& source, BakePlan& plan) {
    if (value.is_structured()) {
        // Iterating over an object yields its values, so member keys are not checked.
        for (const nlohmann::json& member : value) CheckSprites(member, file, source, plan);
    } else if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        // The closing quote keeps a search for "ui/tap" from stopping at "ui/tap_big".
        if (name.find('/') != std::string::npos && !plan.Has(NameKind::Sprite, name))
            plan.Report(file, RowAt(source, source.find(name + '"')), "there is no sprite " + name);
    }
}

void CopyFolder(BakePlan& plan, const std::string& folder, const std::string& builtinFolder, NameKind kind) {
    for (const std::string& file : plan.List(folder, ".json")) {
        const std::string source = plan.Read(file);
        try {
            CheckSprites(nlohmann::json::parse(source), file, source, plan);
        } catch (const nlohmann::json::parse_error& error) {
            // The parser counts bytes from 1, so byte 5 is offset 4.
            plan.Report(file, RowAt(source, error.byte - 1), error.what());
        }
        const std::string name = std::filesystem::path(file).stem();
        plan.Declare(kind, name);
        plan.AddBuiltin(builtinFolder + "/" + name + ".json", Product::Of(source));
    }
}

}  // namespace

void BakeMotion(BakePlan& plan) {
    CopyFolder(plan, "skeletons", "Skeletons", NameKind::Skeleton);
    CopyFolder(plan, "particles", "Particles", NameKind::Particles);
}

}  // namespace keepsake::bake
