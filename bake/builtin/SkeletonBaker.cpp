/*
 * Accepts skeleton files that the engine can load and copies them unchanged into the package.
 * BakeSkeletons first builds the engine's own Skeleton from the source, then lets CheckSprites
 * walk the JSON and look up sprite names, which must already be declared in the plan.
 */
#include "bake/builtin/SkeletonBaker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/motion/Skeleton.h"

namespace keepsake::bake {

namespace {

int RowOf(std::string_view text, std::string_view source) {
    // If the text is not found, the whole source is counted and the result is its last row.
    return static_cast<int>(std::ranges::count(source.substr(0, source.find(text)), '\n')) + 1;
}

// In a skeleton only a sprite's name has a slash in it.
void CheckSprites(const Json& value, const std::string& file, const std::string& source, BakePlan& plan) {
    if (value.is_structured()) {
        for (const Json& member : value) CheckSprites(member, file, source, plan);
    } else if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (Contains(name, "/") && !plan.Has(NameKind::Sprite, name))
            plan.Report(file, RowOf(name + '"', source), "there is no sprite " + name);
    }
}

}  // namespace

void BakeSkeletons(BakePlan& plan) {
    for (const std::string& file : plan.List("skeletons", ".json")) {
        const std::string source = plan.Read(file);
        try {
            // Building the object is the check; a JsonError from it skips the sprite check as
            // well.
            const Skeleton accepted(source);
            CheckSprites(ParseJson(source), file, source, plan);
        } catch (const JsonError& error) {
            plan.Report(file, 0, error.what());
        }
        const std::string name = std::filesystem::path(file).stem();
        // A repeated stem is not caught here but by AddBuiltin, which reports the second file for
        // the same path.
        plan.Declare(NameKind::Skeleton, name);
        plan.AddBuiltin("Skeletons/" + name + ".json", Product::Of(source));
    }
}

}  // namespace keepsake::bake
