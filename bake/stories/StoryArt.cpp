/*
 * Wraps pieces of SVG markup into complete documents, coloured by a palette. The constructor reads
 * the rig, the staging and the shared definitions from the plan; the two public drawing methods
 * differ only in the view box that they hand to Drawing.
 */
#include "bake/stories/StoryArt.h"

#include <fmt/format.h>

#include "bake/stories/Scene.h"

namespace keepsake::bake {

namespace {

constexpr const char* RigFile = "stories/rig.xml";
constexpr const char* StagingFile = "stories/staging.xml";

}  // namespace

StoryArt::StoryArt(const BakePlan& plan)
    : _rig(RigFile, plan.Read(RigFile)), _staging(StagingFile, plan.Read(StagingFile)) {
    for (const std::string& file : plan.List("stories", ".svg")) _definitions.AddFrom(XmlSource(file, plan.Read(file)));
}

std::string StoryArt::LayerDrawing(const std::string& markup, const Palette& palette) const {
    // The origin stays at the picture's corner: a bleed of 10 around 100 by 200 would give "-10
    // -10 120 220".
    const std::string viewBox = fmt::format("{0} {0} {1} {2}", -PictureBleed, PictureWidth + 2 * PictureBleed,
                                            PictureHeight + 2 * PictureBleed);
    return Drawing(viewBox, markup, palette);
}

std::string StoryArt::SpriteDrawing(const std::string& markup, const Palette& palette) const {
    return Drawing(fmt::format("{0} {0} {1} {1}", -DriftSpriteSize / 2, DriftSpriteSize), markup, palette);
}

std::string StoryArt::Drawing(const std::string& viewBox, const std::string& markup, const Palette& palette) const {
    // The palette goes over the finished text, so it also reaches the definitions pulled in for
    // the markup.
    return palette.Apply(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none")"
                    R"( stroke-linecap="round" stroke-linejoin="round"><defs>{}</defs>{}</svg>)",
                    viewBox, _definitions.UsedBy(markup), markup));
}

}  // namespace keepsake::bake
