/*
 * Bakes small SVG files written by the tests and reads the resulting atlas back as the game's
 * data: a JSON index of sprites and the PNG pages that it names. BakeSprites fills the plan of a
 * ScratchContent, and the pages and index are made when a test asks for them through Made. Lengths
 * in the SVG come out 1.5 times as large in atlas pixels, which most expected numbers here rest
 * on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "bake/sprites/SpriteBaker.h"
#include "engine/core/Json.h"
#include "tests/bake/ScratchContent.h"

namespace keepsake::bake {
namespace {

const std::string Builtin = "package/builtin/";

// 0xRRGGBBAA, at an offset from the sprite's top left corner.
uint32_t PixelOf(const ScratchContent& content, const std::string& name, int x, int y) {
    // The index is read afresh for the sprite's page number and its rect, which holds x, y, width
    // and height in page pixels. The page number picks a file name from the index's own list.
    const Json index = ParseJson(content.Made(Builtin + "Sprites/index.json"));
    const Json& sprite = index["sprites"].at(name);
    const std::string png = content.Made(Builtin + index["pages"].at(sprite["page"].get<size_t>()).get<std::string>());
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    // The page is decoded to four bytes a pixel, rows from the top. The offset may be negative, to
    // look into the padding, but must stay on the page.
    const stbi_uc* at =
        pixels.get() + 4 * ((sprite["rect"][1].get<int>() + y) * width + sprite["rect"][0].get<int>() + x);
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

TEST(SpriteBaker, DrawsVariantsWithStraightAlphaPaddingAndBleed) {
    ScratchContent content;
    // "half" refers to "box" before it is defined, and from another file the sprite refers to
    // "half", so references must resolve whatever the order.
    content.Write("sprites/defs/shapes.svg", R"(<svg><defs><use id="half" href="#box"/>
        <rect id="box" x="-10" y="-10" width="10" height="20"/></defs></svg>)");
    content.Write("sprites/Kit/a.svg", R"(<svg size="20" view="20">
        <sprite name="{n}{k}" border="2 4" for="n,c=red,#f00 blue,#00f; k=1 0.2"><use href="#half" fill="{c}" opacity="{k}"/></sprite>
        </svg>)");
    ASSERT_EQ(content.Run(BakeSprites), "");

    const Json sprites = ParseJson(content.Made(Builtin + "Sprites/index.json"))["sprites"];
    // Two colour rows times two values of k make four sprites, and the shapes under defs add none.
    EXPECT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites["Kit/red1"]["rect"][2], 30);
    // The border "2 4" is 3 and 6 pixels after scaling.
    EXPECT_EQ(sprites["Kit/red1"]["border"], Json({3, 6, 3, 6}));
    // The box fills the left half of a 30 pixel sprite, so column 14 is the last drawn and column
    // 15 the first clear one. That one keeps the red with zero alpha, so that filtering at the
    // edge does not mix in black.
    EXPECT_EQ(PixelOf(content, "Kit/red1", 14, 5), 0xFF0000FF);
    EXPECT_EQ(PixelOf(content, "Kit/red1", 15, 5), 0xFF000000) << "beside the drawing";
    EXPECT_EQ(PixelOf(content, "Kit/red1", -2, -2), 0xFF0000FF) << "in the padding";
    // An opacity of 0.2 is alpha 51, or 0x33, while blue stays at 0xFF: the colour is not
    // multiplied by alpha.
    EXPECT_EQ(PixelOf(content, "Kit/blue0.2", 5, 5), 0x0000FF33u);
}

TEST(SpriteBaker, GivesANativeSizeOnlyToTheSpritesThatAskAndDrawsThemAtTheirSize) {
    ScratchContent content;
    // The icon inherits the native size of the root, the bar sets its own, and the empty attribute
    // opts out.
    content.Write("sprites/Kit/a.svg", R"(<svg size="20" native="1600">
        <sprite name="icon"/><sprite name="bar" native="40 8"/><sprite name="plain" native=""/></svg>)");
    ASSERT_EQ(content.Run(BakeSprites), "");

    const Json sprites = ParseJson(content.Made(Builtin + "Sprites/index.json"))["sprites"];
    EXPECT_EQ(sprites["Kit/icon"]["native"], Json({2400, 2400})) << "larger than a page, as it is never drawn so";
    EXPECT_EQ(sprites["Kit/icon"]["rect"][2], 30);
    EXPECT_EQ(sprites["Kit/bar"]["native"], Json({60, 12}));
    EXPECT_FALSE(sprites["Kit/plain"].contains("native"));
}

TEST(SpriteBaker, SpillsOntoMorePagesAndKeepsBackdropsAndFoldersApart) {
    ScratchContent content;
    // Ten squares of 600 pixels: three fit side by side on a page and four do not, so nine fill
    // the first page and the tenth opens a second. The sky gets a page of its own.
    content.Write("sprites/A/a.svg", R"(<svg><sprite name="{x}{y}" size="400" for="x=1 2 3 4 5; y=1 2"/>
        <sprite name="sky" size="720 1280"/></svg>)");
    content.Write("sprites/B/b.svg", R"(<svg><sprite name="dot" size="8"/></svg>)");
    ASSERT_EQ(content.Run(BakeSprites), "");
    EXPECT_EQ(ParseJson(content.Made(Builtin + "Sprites/index.json"))["pages"],
              Json({"Sprites/A.0.png", "Sprites/A.1.png", "Sprites/A_sky.0.png", "Sprites/B.0.png"}));
}

TEST(SpriteBaker, NamesTheRowAndReasonOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite name="a" size="8"><use href="#nope"/></sprite>)", "#nope is not defined"},
        {R"(<sprite name="a{n}" size="8"/>)", "{n} has no value"},
        {R"(<sprite name="a" size="8" for="n=1 2"/>)", "there is already a sprite Kit/a"},
        {R"(<sprite name="a" size="8" for="n,c=1"/>)", "'1' does not fit n,c"},
        {R"(<sprite name="a" size="8 wide"/>)", "bad size '8 wide'"},
        {R"(<sprite name="a" size="1400"/>)", "a length of 1400 does not fit an atlas page"},
        {R"(<sprite name="a" size="8" border="4"/>)", "the sprite has no pixels inside its border"},
        {R"(<sprite name="a" size="8" native="0"/>)", "bad native '0'"},
        {R"(<sprite name="a" size="8" slice="2"/>)", "unknown attribute 'slice'"},
        {R"(<sprite name="a" size=8/>)", "Error parsing element attribute"},
    };
    for (const auto& [sprite, reason] : cases) {
        ScratchContent content;
        content.Write("sprites/Kit/a.svg", "<svg>\n" + sprite + "\n</svg>");
        EXPECT_EQ(content.Run(BakeSprites), "sprites/Kit/a.svg:2: " + reason);
    }
}

}  // namespace
}  // namespace keepsake::bake
