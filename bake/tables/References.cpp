/*
 * Checks that whatever the tables name really exists in the plan: texts, sprites, skeletons,
 * layouts, pictures and sounds. Each helper walks some tables, builds the names that their rows
 * stand for and looks them up, blaming the row when one is absent. The plan is only read here, so
 * the names and assets must have been added to it before CheckReferences runs.
 */
#include <set>

#include <fmt/format.h>

#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "engine/core/Format.h"

namespace keepsake::bake {
namespace {

// The noun serves the message alone. Any kind other than Text and Sprite is called a skeleton, so
// a further kind needs a word of its own here.
void RequireName(const BakePlan& plan, const SourceLine& line, NameKind kind, const std::string& name) {
    const char* noun = kind == NameKind::Text ? "text key" : kind == NameKind::Sprite ? "sprite" : "skeleton";
    line.Require(plan.Has(kind, name), fmt::format("there is no {} {}", noun, name));
}

void RequireAsset(const BakePlan& plan, const SourceLine& line, const std::string& path) {
    line.Require(plan.HasAsset(path), "there is no asset " + path);
}

void CheckStoryMedia(const TableSources& tables, const BakePlan& plan) {
    // Filled from all cues before any picture is checked, as the lambda below looks the ids up in
    // it.
    std::set<int> subtitled;
    for (const auto& cue : tables.Get<CorvaneStoryVideoSubtitleInfo>()) {
        RequireName(plan, cue, NameKind::Text, cue.LocalizationKey);
        cue.Require(cue.Duration > 0 && cue.Delay >= 0, "Duration must be above 0 and Delay at least 0");
        subtitled.insert(cue.VideoID);
    }
    // Asks for a still and at least one subtitle line for each id. The ids come as a set, so a row
    // that names the same picture twice is checked once.
    const auto requireMedia = [&](const SourceLine& line, const std::set<int>& ids) {
        for (const int id : ids) {
            RequireAsset(plan, line, fmt::format("Texture/{}.jpg", id));  // A picture's clips are baked with its still.
            line.Require(subtitled.contains(id), fmt::format("StoryVideoSubtitleInfo has no line for {}", id));
        }
    };
    for (const auto& story : tables.Get<CorvaneGirlsStageInfo>()) {
        RequireName(plan, story, NameKind::Text, story.Name);
        RequireName(plan, story, NameKind::Text, story.Dis);
        requireMedia(story, {story.NormalOpen, story.DeepOpen});
    }
    for (const auto& grade : tables.Get<CorvaneGirlsInfo>())
        requireMedia(grade, {grade.NormalPictures, grade.DeepPictures});
}

void CheckGiftArt(const TableSources& tables, const BakePlan& plan) {
    for (const auto& gift : tables.Get<CorvaneGiftInfo>()) {
        RequireName(plan, gift, NameKind::Text, gift.Name);
        // An empty EffName means no effect and is allowed here; the gift rules demand one of
        // golden gifts.
        if (!gift.EffName.empty()) RequireName(plan, gift, NameKind::Skeleton, gift.EffName);
    }
    for (const auto& step : tables.Get<CorvaneGiftvalueInfo>()) {
        // The sprite depends on gift and grade but not on Level, so one row of each grade is
        // enough. Gift 4 at grade 2 needs GamingGift/gift4_2.
        if (step.Level == 1)
            RequireName(plan, step, NameKind::Sprite, fmt::format("GamingGift/gift{}_{}", step.GiftID, step.Grade));
    }
}

void CheckShopWords(const TableSources& tables, const BakePlan& plan) {
    for (const auto& booster : tables.Get<CorvanePropItemInfo>()) {
        RequireName(plan, booster, NameKind::Text, booster.Text);
        RequireName(plan, booster, NameKind::Sprite, "Common/" + booster.Icon);
    }
    for (const auto& product : tables.Get<CorvaneShopInfo>()) {
        // Text and icon are both optional for a product, but one that is given must exist.
        if (!product.ShopText.empty()) RequireName(plan, product, NameKind::Text, product.ShopText);
        if (!product.ShopIcon.empty()) RequireName(plan, product, NameKind::Sprite, product.ShopIcon);
    }
}

void CheckSoundFiles(const TableSources& tables, const BakePlan& plan) {
    for (const auto& sound : tables.Get<CorvaneSoundInfo>()) {
        // A name with {0} gives one file for each girl: "tune_{0}" with girls 1 and 2 needs
        // Sounds/tune_1.ogg and Sounds/tune_2.ogg. A name without it gives the same text each
        // time, and the set reduces that to one check, as it does for several stories of one girl.
        std::set<std::string> names;
        for (const auto& story : tables.Get<CorvaneGirlsStageInfo>())
            names.insert(Format(sound.AssetName, story.GirlsID));
        for (const std::string& name : names) RequireAsset(plan, sound, "Sounds/" + name + ".ogg");
    }
}

void CheckFormLayouts(const TableSources& tables, const BakePlan& plan) {
    for (const auto& form : tables.Get<CorvaneUIFormInfo>())
        form.Require(plan.Has(NameKind::Layout, form.AssetName), "there is no layout " + form.AssetName);
}

}  // namespace

// Passes the plan along with the tables, so that all helpers look names up in the same place.
void CheckReferences(const TableSources& tables) {
    const BakePlan& plan = tables.Plan();
    CheckStoryMedia(tables, plan);
    CheckGiftArt(tables, plan);
    CheckShopWords(tables, plan);
    CheckSoundFiles(tables, plan);
    CheckFormLayouts(tables, plan);
}

}  // namespace keepsake::bake
