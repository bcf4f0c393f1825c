/*
 * Bakes stories of one or two pictures with the game's real drawings, and checks the groups,
 * faults, product keys and films that come out. Most tests go through the Stories fixture, which
 * pairs a copy of the drawings with one scene file of its own; the palette and painter tests call
 * those classes directly. Making a clip is put off until MakeNow, so the tests of groups, faults
 * and keys film nothing.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/stories/Palette.h"
#include "bake/stories/SceneComposer.h"
#include "bake/stories/ScenePainter.h"
#include "bake/stories/StoryBaker.h"
#include "tests/bake/ScratchContent.h"

namespace keepsake::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A figure that bakes without fault. Tests of faults replace one piece of this text, so the pieces
// they look for must stay in it.
constexpr const char* Pose = R"(outfit="work" at="300 400" left="hip" right="wave" face="grin" then="laugh")";

std::string Picture(int id, const std::string& scenery = "", const std::string& pose = Pose) {
    // The picture ends in a line break and holds none of its own, so pictures joined together take
    // one line each and a fault can be traced by line number.
    return fmt::format("<Picture id=\"{}\" light=\"dusk\"><Figure {}/>{}</Picture>\n", id, pose, scenery);
}

/// The game's own drawings and rig, with one story of the test's making.
struct Stories : ScratchContent {
    explicit Stories(const std::string& pictures, const std::string& storyAttributes = "") {
        // The path is relative, so the tests must run from the folder that holds content. The
        // game's own scenes are removed after copying, which leaves a.xml as the one scene file.
        std::filesystem::copy("content/stories", folder / "stories", std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(folder / "stories/scenes");
        Write("stories/scenes/a.xml",
              fmt::format("<Story figure=\"amara\" {}>\n{}</Story>", storyAttributes, pictures));
        // The texts are not baked here, so the keys that pictures 10 and 11 need are declared by
        // hand. Picture 12 has none, which a test of faults relies on.
        plan.Declare(NameKind::Text, "Subtitle/10_StoryOpen");
        plan.Declare(NameKind::Text, "Subtitle/11_StoryFinish");
    }

    std::vector<std::string> AssetsOf(const std::string& group) const {
        std::vector<std::string> paths;
        // Paths are cut to what follows the asset root, in the order in which the group holds
        // them.
        for (const auto& [path, product] : plan.Groups().at(group).assets)
            paths.push_back(path.substr(std::string_view(BakePlan::AssetRoot).size()));
        return paths;
    }

    // The product belongs to the plan, so the reference must not outlive the fixture. A missing
    // group or path throws from at().
    const Product& Asset(const std::string& group, const std::string& path) const {
        return plan.Groups().at(group).assets.at(BakePlan::AssetRoot + path);
    }
};

TEST(StoryPalette, TintsPaintsButNotLightsOrReferences) {
    pugi::xml_document colours;
    colours.load_string(R"(<a coat="#80ff40"/><b flame="#ffcc00"/>)");
    Palette palette;
    palette.AddPaints(colours.child("a"));
    palette.AddLights(colours.child("b"));
    palette.SetTint(0xFF8000);

    // The tint multiplies channel by channel: coat 80ff40 with ff8000 gives 808000, while the
    // light keeps ffcc00. "#facade-door" and "url(#beaded)" start with six hex digits after the #,
    // yet must pass unchanged as they are references. The raw string needs its delimiter x because
    // the text itself contains a bracket followed by a quote.
    EXPECT_EQ(palette.Apply(R"x("#ffffff" "var(--coat)" "var(--flame)" "#facade-door" "url(#beaded)")x"),
              R"x("#ff8000" "#808000" "#ffcc00" "#facade-door" "url(#beaded)")x");
    EXPECT_THROW(palette.Apply("var(--hat)"), std::invalid_argument);
}

TEST(StoryBaker, GroupsEachPictureWithItsClipsAndCopiesThoseForTheGallery) {
    for (const bool packaged : {false, true}) {
        Stories stories(Picture(10) + Picture(11), packaged ? "packaged=\"true\"" : "");
        ASSERT_EQ(stories.Run(BakeStories), "");

        // Picture 10 has an opening clip and picture 11 a finishing clip and an idle one. The idle
        // clip has no copy among the download bytes.
        EXPECT_THAT(stories.AssetsOf("Group10"), ElementsAre("Texture/10.jpg", "Video/10_StoryOpen.mp4"));
        EXPECT_THAT(stories.AssetsOf("Group10DLBytes"), ElementsAre("DownloadBytes/10_StoryOpen.bytes"));
        EXPECT_THAT(stories.AssetsOf("Group11"),
                    ElementsAre("Texture/11.jpg", "Video/11_StoryFinish.mp4", "Video/11_StoryIdle.mp4"));
        EXPECT_THAT(stories.AssetsOf("Group11DLBytes"), ElementsAre("DownloadBytes/11_StoryFinish.bytes"));
        for (const auto& [name, group] : stories.plan.Groups())
            EXPECT_EQ(group.delivery == Delivery::Packaged, packaged) << name;
    }
}

TEST(StoryBaker, NamesTheRowOfAFaultyPicture) {
    const auto posed = [](const std::string& from, const std::string& to) {
        // The piece to replace must occur in Pose, as replace throws when find gives npos.
        std::string pose = Pose;
        return Picture(11, "", pose.replace(pose.find(from), from.size(), to));
    };
    const std::pair<std::string, const char*> cases[] = {
        {Picture(14), "ends in 0 to 3"},
        {Picture(10), "picture 10 is described twice"},
        {Picture(12), "there is no text Subtitle/12_StoryFinish"},
        {Picture(11, "<Back><use href=\"#dragon\"/></Back>"), "#dragon is not defined"},
        {posed("wave", "juggle"), "there is no Arm named 'juggle'"},
        {posed("300 400", "300"), "'at' needs 2 number(s)"},
        {posed("300 400", "120 400"), "the face is too near the edge"},
    };
    for (const auto& [picture, reason] : cases) {
        const std::string faults = Stories(Picture(10) + picture).Run(BakeStories);
        EXPECT_THAT(faults, testing::StartsWith("stories/scenes/a.xml:3: "));
        EXPECT_THAT(faults, HasSubstr(reason));
    }
}

TEST(StoryBaker, RedrawingAPropRebakesOnlyThePicturesThatShowIt) {
    const auto keysWith = [](int radius) {
        Stories stories(Picture(10) + Picture(11, "<Front><use href=\"#ball\"/></Front>"));
        // The prop is written before baking and shown by picture 11 alone, so a new radius must
        // change that picture's key and leave the key of picture 10 as it was.
        stories.Write("stories/ball.svg",
                      fmt::format("<svg><defs><circle id=\"ball\" r=\"{}\"/></defs></svg>", radius));
        EXPECT_EQ(stories.Run(BakeStories), "");
        return std::pair(stories.Asset("Group10", "Video/10_StoryOpen.mp4").Key(),
                         stories.Asset("Group11", "Video/11_StoryIdle.mp4").Key());
    };
    const auto before = keysWith(5);
    const auto after = keysWith(6);
    EXPECT_EQ(before.first, after.first);
    EXPECT_NE(before.second, after.second);
}

TEST(StoryBaker, FilmsTheSameBytesEachTime) {
    Stories stories(Picture(11, "<Effect name=\"petals\"/>"));
    ASSERT_EQ(stories.Run(BakeStories), "");
    const Product& clip = stories.Asset("Group11", "Video/11_StoryIdle.mp4");

    const std::string file = clip.MakeNow();
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole clips.
    EXPECT_TRUE(file == clip.MakeNow());
    // These are the MP4 type box and the sample entries of H.264 picture and AAC sound, so the
    // clip holds both streams.
    for (const char* box : {"ftyp", "avc1", "mp4a"}) EXPECT_NE(file.find(box), std::string::npos) << box;
}

TEST(ScenePainter, TheIdleClipMovesAndEndsOnTheStillAndNoClipUncoversAnEdge) {
    constexpr int Width = 150, Height = 200;
    const BakePlan plan("content");
    const XmlSource source("a.xml", Picture(11, "<Effect name=\"snow\"/><Effect name=\"gulls\"/>"));
    const Scene scene = ComposeScene(StoryArt(plan), "ines", source.Root());
    // A new painter for each frame means that a frame can depend on nothing but its moment, not on
    // frames painted before.
    const auto paint = [&](const Moment& moment) { return ScenePainter(scene, Width, Height, 1).Paint(moment).Rgba(); };
    const auto greatestDifference = [](const std::string& a, const std::string& b) {
        int greatest = 0;
        for (size_t i = 0; i < a.size(); ++i)
            greatest = std::max(greatest, std::abs(static_cast<uint8_t>(a[i]) - static_cast<uint8_t>(b[i])));
        return greatest;
    };

    const std::string still = paint({});
    // A small difference is allowed at the loop's end, where the idle clip must meet the still.
    // The check at one second proves that there is motion at all, as a frozen clip would pass the
    // first.
    EXPECT_LE(greatestDifference(still, paint(MomentOf(Clip::Idle, LoopSeconds))), 4);
    EXPECT_GT(greatestDifference(still, paint(MomentOf(Clip::Idle, 1))), 100);

    for (const Moment& furthest : {MomentOf(Clip::Open, 0), MomentOf(Clip::Idle, 1), MomentOf(Clip::Idle, 3)}) {
        const std::string frame = paint(furthest);
        // Every fourth byte is alpha, and a value below 255 would mean that the backdrop left a
        // gap. The index printed is of the pixel: 151 is column 1 of row 1 at a width of 150.
        for (size_t alpha = 3; alpha < frame.size(); alpha += 4) ASSERT_EQ(frame[alpha], '\xFF') << alpha / 4;
    }
}

}  // namespace
}  // namespace keepsake::bake
