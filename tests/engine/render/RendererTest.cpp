#include <random>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/device/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Background.h"
#include "engine/text/Label.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{}, Black = Color::Black();

struct Probe {
    Vec2 world;
    Color expected;
};

template <class T>
T& Place(Node& parent, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild();
    node.SetPosition(position);
    node.SetSize(size);
    return node.Add<T>();
}

Image& Box(Node& parent, Vec2 position, Vec2 size, Color color) {
    Image& image = Place<Image>(parent, position, size);
    image.SetColor(color);
    return image;
}

TexturePtr Painted(PixelSize size, Color color, PixelRect part = {}, Color partColor = {}) {
    const TexturePtr texture = Texture::FromBitmap(Bitmap::Filled(size, color));
    if (!part.Empty()) texture->SetPixels(part, Bitmap::Filled({part.width, part.height}, partColor).pixels.data());
    return Texture::FromEncoded(texture->ToBitmap().ToPng());
}

class Drawing : public testing::Test, protected TestStage {
protected:
    Drawing() {
        Screen::SetSize({360, 640});
        Box(Root(), {}, Stage::DesignSize, Black);
    }

    static void Expect(std::initializer_list<Probe> probes) {
        const Bitmap shot = Renderer::Capture();
        for (const auto& [world, expected] : probes) {
            const Vec2 pixel = Screen::ToPixel(world);
            const Color seen = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), off = seen - expected;
            EXPECT_LT(glm::length(Vec4(off.r, off.g, off.b, off.a)), 0.03f)
                << "at " << world.x << ", " << world.y << ": " << seen.ToHex() << ", not " << expected.ToHex();
        }
    }
};

TEST_F(Drawing, BlendsInCanvasOrderWithInheritedAlpha) {
    Box(Root(), {0, 300}, {100, 100}, Red).GetNode().SetCanvas(Canvas{SortingLayer::Game});
    Box(Root(), {0, 300}, {200, 100}, Green).GetNode().SetCanvas(Canvas{.order = 99});
    Box(Root(), {0, 300}, {300, 100}, Blue);
    Node& faded = Root().AddChild();
    faded.SetAlpha(0.5f);
    Box(faded, {}, {100, 100}, White.WithAlpha(0.5f));
    Box(Root(), {0, -300}, {100, 100}, Red);
    Box(Root(), {0, -300}, {100, 100}, Green).SetBlend(Blend::Additive);

    Expect({{{0, 300}, Red}, {{75, 300}, Green}, {{125, 300}, Blue}, {{}, {.25f, .25f, .25f}}, {{0, -300}, {1, 1, 0}}});
}

TEST_F(Drawing, MasksClipPixelsAndTapsAlike) {
    Mask& outer = Place<Mask>(Root(), {0, 200}, {200, 200});
    outer.SetCornerRadius(60);
    Mask& inner = Place<Mask>(outer.GetNode(), {100, 0}, {200, 400});
    Image& clipped = Box(inner.GetNode(), {}, {2000, 2000}, Red);
    Image& lifted = Box(inner.GetNode(), {0, -500}, {50, 50}, Green);
    lifted.GetNode().SetCanvas(Canvas{.order = 1});

    const std::initializer_list<Probe> probes = {
        {{50, 200}, Red}, {{-50, 200}, Black}, {{150, 200}, Black}, {{94, 294}, Black}, {{70, 270}, Red}};
    Expect(probes);
    for (const auto& [world, color] : probes)
        EXPECT_EQ(DrawOrder::Current().HitTest(world) == &clipped, color == Red) << world.x << ", " << world.y;
    EXPECT_EQ(DrawOrder::Current().HitTest({100, -300}), &lifted);
}

// In drawing order: under one mask, another, a third, and none; each picture keeps to its own mask's pixels.
TEST_F(Drawing, NeighboursUnderDifferentMasksKeepToTheirOwn) {
    for (const auto& [position, color] : {Probe{{-150, 0}, Red}, Probe{{150, 0}, Green}, Probe{{-150, 200}, Blue}})
        Box(Place<Mask>(Root(), position, {100, 100}).GetNode(), {}, {2000, 2000}, color);
    Box(Root(), {0, -300}, {50, 50}, White);
    Expect({{{-150, 0}, Red},
            {{150, 0}, Green},
            {{-150, 200}, Blue},
            {{0, -300}, White},
            {{0, 0}, Black},
            {{150, 200}, Black},
            {{-150, -100}, Black}});
}

TEST_F(Drawing, TapsGoToTheFrontmostTargetThatTakesThem) {
    Image& back = Box(Root(), {}, {100, 100}, Red);
    Node& group = Root().AddChild();
    Image& front = Box(group, {}, {40, 40}, Color::Clear());
    Place<Label>(Root(), {}, {100, 100}).SetText("Over both");
    const auto hit = [](Vec2 world) { return DrawOrder::Current().HitTest(world); };

    EXPECT_EQ(hit({0, 0}), &front);
    EXPECT_EQ(hit({30, 0}), &back);
    front.SetHitPadding({.right = 20});
    EXPECT_EQ(hit({30, 0}), &front);
    group.SetScale(0);
    EXPECT_EQ(hit({0, 0}), &back);
    group.SetScale(1);
    group.SetTakesTaps(false);
    EXPECT_EQ(hit({0, 0}), &back);
    group.SetTakesTaps(true);
    front.Destroy();
    Step();
    EXPECT_EQ(hit({0, 0}), &back);
}

TEST_F(Drawing, SlicesKeepTheirBorderAndFillsShowTheirShare) {
    Sprite frame = *Sprite::FromTexture(Painted({60, 60}, Red, {20, 20, 20, 20}, Green));
    frame.border = {20, 20, 20, 20};
    Image& bar = Place<Image>(Root(), {0, 400}, {400, 100});
    bar.SetSprite(std::make_shared<Sprite>(frame));
    bar.SetFill(FillMode::Left);
    bar.SetFillAmount(0.5f);
    Image& ring = Box(Root(), {}, {200, 200}, Blue);
    ring.SetFill(FillMode::Clockwise);
    ring.SetFillAmount(0.625f);
    Image& cut = Box(Root(), {0, -400}, {100, 200}, Blue);
    cut.SetFill(FillMode::Top);
    cut.SetFillAmount(0.25f);

    Expect({{{-190, 400}, Red}, {{-160, 400}, Green}, {{-10, 400}, Red}, {{10, 400}, Black}});
    Expect({{{50, 50}, Blue}, {{50, -50}, Blue}, {{-20, -60}, Blue}, {{-60, -20}, Black}, {{-50, 50}, Black}});
    Expect({{{0, -340}, Blue}, {{0, -360}, Black}});
    ring.SetFill(FillMode::CounterClockwise);
    ring.SetFillAmount(0.125f);
    Expect({{{-20, 60}, Blue}, {{-60, 20}, Black}, {{20, 60}, Black}, {{20, -60}, Black}});
}

TEST_F(Drawing, PicturesStandUprightFromFilesVideoFramesAndRenderTextures) {
    RawImage& picture = Place<RawImage>(Root(), {0, 300}, {200, 200});
    picture.SetTexture(Painted({50, 100}, Blue, {0, 0, 50, 25}, Red));
    picture.SetFit(PictureFit::Cover);
    picture.SetFocus({0.5f, 1});
    picture.SetCornerRadius(40);
    const TexturePtr copy = Texture::Blank({64, 64}), video = Texture::Blank();
    Place<RawImage>(Root(), {}, {200, 200}).SetTexture(copy);
    Place<RawImage>(Root(), {0, -300}, {200, 200}).SetTexture(video);
    Expect({{{0, 320}, Red}, {{0, 280}, Blue}, {{96, 396}, Black}, {{}, Black}, {{0, -300}, Black}});

    Renderer::RenderTo(copy, picture.GetNode());
    std::vector<uint8_t> planes(10 * 4 + 2 * 5 * 2, 128);
    std::fill_n(planes.begin(), 10 * 2, 235);
    video->SetPixels(Texture::Format::Yuv420, {10, 4}, planes);
    Expect({{{0, 20}, Red}, {{0, -20}, Blue}, {{95, -220}, White}, {{95, -380}, {0.51f, 0.51f, 0.51f}}});
    video->Clear();
    Expect({{{95, -220}, Black}});

    // A texture drawn into, then given a video frame, then drawn into again, at the frame's size of 10 x 4.
    copy->SetPixels(Texture::Format::Yuv420, {10, 4}, planes);
    Expect({{{95, 80}, White}, {{95, -80}, {0.51f, 0.51f, 0.51f}}});
    Renderer::RenderTo(copy, picture.GetNode());
    Expect({{{0, 75}, Red}, {{0, -75}, Blue}});
}

TEST_F(Drawing, AVideoFrameOfAnyWidthIsDrawnRowForRow) {
    // The converter's rows are wider than 10 pixels; a row read from the wrong place shows another grey.
    constexpr PixelSize Size{10, 6};
    std::vector<uint8_t> planes(Size.Area() + 2 * 5 * 3, 128);
    for (int row = 0; row < Size.height; ++row)
        for (int column = 0; column < Size.width; ++column)
            planes[row * Size.width + column] = 16 + 30 * row + 4 * column;
    const TexturePtr video = Texture::Blank();
    video->SetPixels(Texture::Format::Yuv420, Size, planes);
    Place<RawImage>(Root(), {}, {100, 60}).SetTexture(video);

    const Bitmap expected = video->ToBitmap();
    ASSERT_EQ(expected.size, Size);
    for (int row = 0; row < Size.height; ++row)
        for (int column : {0, 4, 9}) {
            SCOPED_TRACE(Format("row {0}, column {1}", row, column));
            Expect({{{-45.0f + 10 * column, 25.0f - 10 * row}, expected.At(column, row)}});
        }
}

// A video frame's colours are worked out as it is drawn: drawn at its own size, it shows what the processor would make
// of it, with brightness and both colour planes all changing from pixel to pixel.
TEST_F(Drawing, AVideoFrameDrawnAtItsOwnSizeShowsTheProcessorsColours) {
    constexpr PixelSize Size{16, 8};
    const PixelSize chroma = Texture::ChromaSize(Size);
    std::vector<uint8_t> planes(Size.Area() + 2 * chroma.Area());
    for (size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<uint8_t>(16 + i * 37 % 220);
    const TexturePtr video = Texture::Blank();
    video->SetPixels(Texture::Format::Yuv420, Size, planes);
    // Two units to a pixel here.
    Place<RawImage>(Root(), {}, {2.0f * Size.width, 2.0f * Size.height}).SetTexture(video);

    const Bitmap expected = video->ToBitmap();
    const Vec2 corner = Screen::ToPixel({-1.0f * Size.width, 1.0f * Size.height});
    const Bitmap shot =
        Renderer::Capture().Cropped({static_cast<int>(corner.x), static_cast<int>(corner.y), Size.width, Size.height});
    ASSERT_EQ(shot.pixels.size(), expected.pixels.size());
    for (size_t i = 0; i < shot.pixels.size(); ++i) ASSERT_NEAR(shot.pixels[i], expected.pixels[i], 4) << "byte " << i;
}

// A new video frame of the size shown is stored on another thread as it is set, and both videos show theirs in the
// next frame. One of a new size is stored as it is drawn, which is costly, so a frame of the window stores one at most
// when it already has pictures of them all: the second shows its new frame a frame later. A shot shows them as they
// stand.
TEST_F(Drawing, VideoFramesStoredAheadShowAtOnceAndOfANewSizeOneAFrame) {
    const auto frame = [&](PixelSize size, uint8_t brightness) {
        std::vector<uint8_t> planes(size.Area() + 2 * Texture::ChromaSize(size).Area(), 128);
        std::fill_n(planes.begin(), size.Area(), brightness);
        return planes;
    };
    constexpr PixelSize Small{4, 4}, Large{6, 6};
    constexpr uint8_t Dark = 16, Bright = 235;
    Node& videos = Root().AddChild();
    videos.SetSize(Stage::DesignSize);
    const TexturePtr first = Texture::Blank(), second = Texture::Blank();
    const auto setBoth = [&](PixelSize size, uint8_t brightness) {
        for (const TexturePtr& video : {first, second})
            video->SetPixels(Texture::Format::Yuv420, size, frame(size, brightness));
    };
    for (const auto& [video, x] : {std::pair(first, -100.0f), std::pair(second, 100.0f)})
        Place<RawImage>(videos, {x, 0}, {100, 100}).SetTexture(video);
    setBoth(Small, Dark);
    RawImage& drawn = Place<RawImage>(Root(), {}, Stage::DesignSize);
    const TexturePtr target = Texture::Blank(Screen::Size());
    drawn.SetTexture(target);
    // What the frame drew, seen in a shot of the texture alone.
    const auto expectFrame = [&](Color left, Color right) {
        drawn.GetNode().SetActive(false);
        Renderer::DrawFrameInto(target);
        videos.SetActive(false);
        drawn.GetNode().SetActive(true);
        Expect({{{-100, 0}, left}, {{100, 0}, right}});
        videos.SetActive(true);
    };

    expectFrame(Black, Black);
    setBoth(Small, Bright);
    expectFrame(White, White);
    // Set twice before a frame: the last is shown.
    setBoth(Small, Dark);
    setBoth(Small, Bright);
    expectFrame(White, White);

    setBoth(Large, Dark);
    expectFrame(Black, White);
    expectFrame(Black, Black);

    setBoth(Small, Bright);
    drawn.GetNode().SetActive(false);
    Expect({{{-100, 0}, White}, {{100, 0}, White}});

    // The window draws a still picture only once; one with a video frame left waiting, once more.
    EXPECT_TRUE(Renderer::DrawFrame(false));
    EXPECT_FALSE(Renderer::DrawFrame(false));
    setBoth(Large, Dark);
    EXPECT_TRUE(Renderer::DrawFrame(false));
    EXPECT_TRUE(Renderer::DrawFrame(false));
    EXPECT_FALSE(Renderer::DrawFrame(false));
    setBoth(Large, Bright);
    EXPECT_TRUE(Renderer::DrawFrame(false));
    EXPECT_FALSE(Renderer::DrawFrame(false));
}

// The pixels of a frame being stored on the other thread stay until it has read them, however soon the frame is
// replaced, handed back or dropped.
TEST_F(Drawing, AVideoFrameStoredAheadIsReadBeforeItsPixelsGo) {
    constexpr PixelSize Size{64, 64};
    const auto frame = [&](uint8_t brightness) {
        std::vector<uint8_t> planes(Size.Area() + 2 * Texture::ChromaSize(Size).Area(), 128);
        std::fill_n(planes.begin(), Size.Area(), brightness);
        return planes;
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        TexturePtr video = Texture::Blank();
        video->SetPixels(Texture::Format::Yuv420, Size, frame(16));
        RawImage& image = Place<RawImage>(Root(), {}, {100, 100});
        image.SetTexture(video);
        Expect({{{}, Black}});
        video->SetPixels(Texture::Format::Yuv420, Size, frame(235));
        std::vector<uint8_t> given = video->TakeVideoFrame();
        std::ranges::fill(given, 0);
        video->SetPixels(Texture::Format::Yuv420, Size, frame(235));
        Expect({{{}, White}});
        video->SetPixels(Texture::Format::Yuv420, Size, frame(16));
        image.SetTexture(nullptr);
        video.reset();
        image.GetNode().Destroy();
    }
}

// Text's page of glyphs gets a few small ones at a time: only the parts that changed are stored again, and whatever
// lies between them, or was stored before, stays as it was.
TEST_F(Drawing, PartsOfAPageChangedAfterItWasDrawnShowWithAllElseKept) {
    constexpr PixelSize Size{64, 64};
    const TexturePtr page = Texture::Blank({}, "Page");
    page->SetPixels(Texture::Format::Coverage, Size, std::vector<uint8_t>(Size.Area()));
    // Two units to a pixel here.
    Place<RawImage>(Root(), {}, {2.0f * Size.width, 2.0f * Size.height}).SetTexture(page);
    const auto at = [&](int x, int y) { return Vec2(2 * x + 1 - Size.width, Size.height - 2 * y - 1); };
    const auto fill = [&](PixelRect part) {
        page->SetPixels(part, std::vector<uint8_t>(static_cast<size_t>(part.width) * part.height, 255).data());
    };
    Expect({{at(5, 5), Black}});

    fill({4, 4, 8, 8});
    fill({40, 48, 6, 10});
    Expect({{at(5, 5), White}, {at(44, 57), White}, {at(44, 8), Black}, {at(8, 52), Black}, {at(20, 30), Black}});
    fill({60, 0, 4, 4});
    Expect({{at(5, 5), White}, {at(44, 57), White}, {at(62, 1), White}, {at(13, 5), Black}, {at(59, 1), Black}});
}

TEST_F(Drawing, PicturesDecodedAheadLookAsThoseDecodedWhenDrawn) {
    constexpr Color halfOrange{1, 0.5f, 0, 0.5f}, over{0.5f, 0.25f, 0};
    const auto picture = [&] { return Painted({8, 8}, halfOrange); };
    Expect({});  // From now on frames are drawn, so pictures are decoded ahead.
    int told = 0;
    const Callback<> tell(&stage, [&] { ++told; });

    // One is drawn while it is still being decoded, one after its decoding was delivered, and one is only drawn.
    const TexturePtr drawnAtOnce = picture(), delivered = picture(), plain = picture();
    Place<RawImage>(Root(), {-100, 0}, {50, 50}).SetTexture(drawnAtOnce);
    Place<RawImage>(Root(), {0, 0}, {50, 50}).SetTexture(plain);
    drawnAtOnce->Preload(tell);
    delivered->Preload(tell);
    Expect({{{-100, 0}, over}, {{0, 0}, over}});
    FinishBackgroundWork();
    Step();
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(delivered->IsBeingDecoded());
    EXPECT_EQ(delivered->ToBitmap().At(3, 3), Bitmap::Filled({1, 1}, halfOrange).At(0, 0));
    EXPECT_FALSE(delivered->IsOpaque({0, 0, 1, 1}));
    Place<RawImage>(Root(), {100, 0}, {50, 50}).SetTexture(delivered);
    Expect({{{100, 0}, over}});
    EXPECT_THAT(log.TakeProblems(), ElementsAre());
}

// The start scene is built before the window opens, and its pictures are decoded meanwhile.
TEST_F(Drawing, PicturesAreDecodedAheadOnlyOnceFramesAreDrawnOrAWindowIsPromised) {
    const TexturePtr beforeAny = Painted({8, 8}, Red), afterPromise = Painted({8, 8}, Green);
    beforeAny->Preload();
    EXPECT_FALSE(beforeAny->IsBeingDecoded());
    Renderer::WillDraw();
    afterPromise->Preload();
    FinishBackgroundWork();
    Step();
    EXPECT_FALSE(beforeAny->IsDecoded());
    EXPECT_TRUE(afterPromise->IsDecoded());
    EXPECT_EQ(afterPromise->ToBitmap().At(3, 3), Bitmap::Filled({1, 1}, Green).At(0, 0));
}

// Room for the smaller levels is made with the first upload of a picture that is drawn small, or later when it first
// is.
TEST_F(Drawing, PicturesDrawnSmallShowWhetherOrNotTheyWereFirstDrawnLarge) {
    RawImage& large = Place<RawImage>(Root(), {-150, 0}, {256, 256});
    RawImage& small = Place<RawImage>(Root(), {150, 0}, {16, 16});
    large.SetTexture(Painted({128, 128}, Red));
    small.SetTexture(Painted({128, 128}, Green));
    Expect({{{-150, 0}, Red}, {{150, 0}, Green}});
    large.GetNode().SetSize({16, 16});
    Expect({{{-150, 0}, Red}, {{150, 0}, Green}});
}

// The smaller levels of a picture are made from its pixels: with its upload when it is first drawn small, and when it
// is first drawn large, from its copy in the graphics context or, for a large PNG, from the PNG read again. Either way
// a picture of stripes shows their average, and a picture of noise shows the same pixels, whatever its sides.
TEST_F(Drawing, PicturesDrawnSmallShowTheirAverageWhoeverWasFirst) {
    std::minstd_rand noise(7);
    const auto pictureOf = [&](PixelSize size, bool striped, bool jpeg) {
        Bitmap bitmap{size, std::vector<uint8_t>(size.Area() * Bitmap::Channels)};
        for (size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = striped ? (i % 4 == 3 || i / 4 % 2 == 0 ? 255 : 0) : static_cast<uint8_t>(noise());
        return jpeg ? bitmap.ToJpeg() : bitmap.ToPng();
    };
    // 32 units are 16 pixels here, so the pictures are drawn from their smallest level.
    const auto shown = [](const Bitmap& shot, const RawImage& image) {
        const Vec2 center = Screen::ToPixel(image.GetNode().WorldRect().Center());
        return shot.Cropped({static_cast<int>(center.x) - 6, static_cast<int>(center.y) - 6, 12, 12}).pixels;
    };
    for (const PixelSize size :
         {PixelSize{128, 128}, PixelSize{100, 60}, PixelSize{66, 34}, PixelSize{102, 70}, PixelSize{1601, 1563}}) {
        const bool large = size.width > 1000;
        for (const auto& [striped, jpeg] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
            // A large one, drawn first at more than its size, is read again only as a PNG, and its noise shows
            // whether it was.
            if (large && (striped || jpeg)) continue;
            SCOPED_TRACE(
                Format("{0} x {1}{2}{3}", size.width, size.height, striped ? ", striped" : "", jpeg ? ", JPEG" : ""));
            const std::string png = pictureOf(size, striped, jpeg);
            RawImage& firstSmall = Place<RawImage>(Root(), {-150, 0}, {32, 32});
            RawImage& firstLarge = Place<RawImage>(Root(), {150, 0}, Vec2(large ? 3400 : 256));
            firstSmall.SetTexture(Texture::FromEncoded(png));
            firstLarge.SetTexture(Texture::FromEncoded(png));
            Renderer::Capture();
            firstLarge.GetNode().SetSize({32, 32});
            if (striped) Expect({{{-150, 0}, Color{.5f, .5f, .5f}}, {{150, 0}, Color{.5f, .5f, .5f}}});
            const Bitmap shot = Renderer::Capture();
            EXPECT_EQ(shown(shot, firstSmall), shown(shot, firstLarge));
            firstSmall.GetNode().Destroy();
            firstLarge.GetNode().Destroy();
            Step();
        }
    }
}

// Copies of pictures that can be decoded again go, the longest undrawn first, once they are idle and all the copies
// hold too much; what was drawn into stays, for nothing else has it, and so does what is about to be drawn.
TEST_F(Drawing, LetsIdleCopiesOfDecodablePicturesGoAndDecodesThemWhenShownAgain) {
    constexpr PixelSize Page{2048, 2048};
    constexpr int64_t PageBytes = int64_t{Page.width} * Page.height * Bitmap::Channels;
    const std::string png = Bitmap::Filled(Page, Green).ToPng();
    const TexturePtr drawnInto = Texture::Blank(Page);
    Renderer::RenderTo(drawnInto, Box(Root(), {0, 500}, {100, 100}, Red).GetNode());
    std::vector<RawImage*> shown{&Place<RawImage>(Root(), {-250, 300}, {100, 100})};
    shown.front()->SetTexture(drawnInto);
    for (int i = 0; i < 5; ++i) {
        shown.push_back(&Place<RawImage>(Root(), {i * 120 - 250.0f, 0}, {100, 100}));
        shown.back()->SetTexture(Texture::FromEncoded(png));
    }
    const auto expectAll = [&] {
        for (RawImage* image : shown) Expect({{image->GetNode().Position(), image == shown[0] ? Red : Green}});
    };
    expectAll();
    EXPECT_GE(Renderer::HeldTextures().bytes, 6 * PageBytes);

    for (size_t i = 0; i + 1 < shown.size(); ++i) shown[i]->GetNode().SetActive(false);
    Wait(Gpu::IdleSeconds / 2);
    Renderer::Capture();
    EXPECT_GE(Renderer::HeldTextures().bytes, 6 * PageBytes) << "nothing is idle yet";
    Wait(Gpu::IdleSeconds);
    Renderer::Capture();
    EXPECT_LE(Renderer::HeldTextures().bytes, Gpu::KeptBytes);
    EXPECT_GE(Renderer::HeldTextures().bytes, 2 * PageBytes) << "the last page and what was drawn into stay";

    for (RawImage* image : shown) image->GetNode().SetActive(true);
    expectAll();
    Wait(2 * Gpu::IdleSeconds);
    Renderer::Capture();
    EXPECT_GE(Renderer::HeldTextures().bytes, 6 * PageBytes) << "a still screen keeps its pictures";
}

// Pixels decoded ahead for pictures that are not drawn after all, as for a form made ahead and never shown, count
// among the copies and go as idle ones do; the pictures still show when they are drawn at last.
TEST_F(Drawing, LetsPicturesDecodedAheadAndNeverDrawnGoOnceIdle) {
    constexpr PixelSize Page{2048, 2048};
    constexpr int64_t PageBytes = int64_t{Page.width} * Page.height * Bitmap::Channels;
    const std::string png = Bitmap::Filled(Page, Green).ToPng();
    const auto waiting = [] {
        int64_t bytes = 0;
        for (const Texture::Decoded& decoded : Texture::DecodedAndNotUploaded()) bytes += decoded.bytes;
        return bytes;
    };
    Expect({});  // From now on frames are drawn, so pictures are decoded ahead.
    std::vector<TexturePtr> ahead;
    for (int i = 0; i < 5; ++i) ahead.push_back(Texture::FromEncoded(png));
    for (const TexturePtr& picture : ahead) picture->Preload();
    FinishBackgroundWork();
    Step();
    EXPECT_EQ(waiting(), 5 * PageBytes);
    const TexturePtr shownLater = ahead.back();

    Wait(Gpu::IdleSeconds / 2);
    Renderer::Capture();
    EXPECT_EQ(waiting(), 5 * PageBytes) << "nothing is idle yet";
    Wait(Gpu::IdleSeconds);
    Renderer::Capture();
    EXPECT_LE(waiting() + Renderer::HeldTextures().bytes, Gpu::KeptBytes);
    EXPECT_GE(waiting(), 3 * PageBytes) << "no more go than need to";

    Place<RawImage>(Root(), {}, {100, 100}).SetTexture(shownLater);
    Expect({{{}, Green}});
    EXPECT_TRUE(shownLater->IsOpaque({0, 0, 1, 1}));
    EXPECT_THAT(log.TakeProblems(), ElementsAre());
}

// The room that a drawing's uploads take counts before they are made: a new screen's pictures do not come on top of
// the idle copies of the last one, which go first.
TEST_F(Drawing, LetsIdleCopiesGoBeforeTheUploadsThatWouldHoldTooMuch) {
    constexpr PixelSize Page{2048, 2048};
    constexpr int64_t PageBytes = int64_t{Page.width} * Page.height * Bitmap::Channels;
    const std::string png = Bitmap::Filled(Page, Green).ToPng();
    const auto show = [&](int count, float y) {
        std::vector<RawImage*> shown;
        for (int i = 0; i < count; ++i) {
            shown.push_back(&Place<RawImage>(Root(), {i * 120 - 120.0f, y}, {100, 100}));
            shown.back()->SetTexture(Texture::FromEncoded(png));
        }
        return shown;
    };
    const std::vector<RawImage*> before = show(3, 300);
    Expect({{{-120, 300}, Green}, {{120, 300}, Green}});
    for (RawImage* image : before) image->GetNode().SetActive(false);
    Renderer::Capture();
    Wait(2 * Gpu::IdleSeconds);
    Renderer::Capture();
    ASSERT_GE(Renderer::HeldTextures().bytes, 3 * PageBytes) << "within the budget, idle copies stay";

    show(2, -300);
    Expect({{{-120, -300}, Green}, {{0, -300}, Green}});
    EXPECT_LE(Renderer::HeldTextures().bytes, Gpu::KeptBytes);
    EXPECT_GE(Renderer::HeldTextures().bytes, 2 * PageBytes);
}

// Once the screen is left for a new one, what the new one's drawings leave out goes at once, whatever the copies hold;
// what they draw stays, and what went shows again when it is drawn.
TEST_F(Drawing, LetsTheCopiesOfAScreenLeftGoAtOnce) {
    constexpr PixelSize Page{1024, 1024};
    // Drawn small, each copy has its smaller levels.
    constexpr int64_t CopyBytes = (1024 * 1024 + 512 * 512 + 256 * 256) * Bitmap::Channels;
    const std::string png = Bitmap::Filled(Page, Green).ToPng();
    RawImage& kept = Place<RawImage>(Root(), {-100, 0}, {100, 100});
    RawImage& left = Place<RawImage>(Root(), {100, 0}, {100, 100});
    kept.SetTexture(Texture::FromEncoded(png));
    left.SetTexture(Texture::FromEncoded(png));
    Expect({{{-100, 0}, Green}, {{100, 0}, Green}});
    const int64_t both = Renderer::HeldTextures().bytes;

    Renderer::ScreenLeft();
    left.GetNode().SetActive(false);
    Renderer::Capture();
    EXPECT_EQ(Renderer::HeldTextures().bytes, both - CopyBytes);

    left.GetNode().SetActive(true);
    Expect({{{-100, 0}, Green}, {{100, 0}, Green}});
    EXPECT_EQ(Renderer::HeldTextures().bytes, both);
    EXPECT_THAT(log.TakeProblems(), ElementsAre());
}

// A copy made without smaller levels and then drawn small holds both rooms while it is copied into the new one, so a
// picture that has been drawn small has its levels from the start when it is shown again.
TEST_F(Drawing, RemembersThatAPictureIsDrawnSmall) {
    constexpr PixelSize Size{256, 256};
    constexpr int64_t WithLevels = (256 * 256 + 128 * 128 + 64 * 64) * Bitmap::Channels;
    RawImage& image = Place<RawImage>(Root(), {}, {32, 32});
    image.SetTexture(Texture::FromEncoded(Bitmap::Filled(Size, Green).ToPng()));
    Expect({{{}, Green}});
    image.GetNode().SetActive(false);
    Renderer::ScreenLeft();
    Renderer::Capture();
    const int64_t without = Renderer::HeldTextures().bytes;

    image.GetNode().SetSize({512, 512});
    image.GetNode().SetActive(true);
    Expect({{{}, Green}});
    EXPECT_EQ(Renderer::HeldTextures().bytes - without, WithLevels) << "drawn whole, it still has its levels";
    image.GetNode().SetSize({32, 32});
    Expect({{{}, Green}});
    EXPECT_EQ(Renderer::HeldTextures().bytes - without, WithLevels);
}

TEST_F(Drawing, MaterialsFollowTheirParameters) {
    Box(Root(), {0, 300}, {100, 100}, Green).SetGrey(true);
    MaterialPtr wipe, light;
    ReadLayoutValue("Wipe _Progress=0.5 _Angle=90", wipe);
    ReadLayoutValue("FlowLight _MoveTime=0.5 _Power=1 _LargeWidth=0.05 _FlowlightColor=#FF0000", light);
    Box(Root(), {}, {200, 200}, Red).SetMaterial(wipe);
    Box(Root(), {0, -300}, {200, 200}, Blue).SetMaterial(light);
    Image& outlined = Place<Image>(Root(), {250, 0}, {100, 100});
    outlined.SetSprite(Sprite::FromTexture(Painted({100, 100}, Color::Clear(), {30, 30, 40, 40}, Red)));
    outlined.SetMaterial(Material::Make("Outline"));
    outlined.GetMaterial()->SetFloat("_OutlineWidth", 10);

    Expect({{{0, 300}, {0.587f, 0.587f, 0.587f}}, {{0, -50}, Red}, {{0, 50}, Black}});
    Expect({{{0, -300}, {1, 0, 1}}, {{80, -300}, Blue}, {{250, 0}, Red}, {{275, 0}, White}, {{285, 0}, Black}});
    wipe->SetFloat("_Progress", 1);
    Expect({{{0, 98}, Red}});
    EXPECT_THROW(ReadLayoutValue("Wipe _Speed=1", wipe), ParseError);
}

TEST_F(Drawing, BrokenPicturesAndShadersAreLoggedOnceAndOnlyWhenDrawn) {
    static const Shader broken("Broken", "vec4 Shade() { return nonsense; }");
    const std::string cutOff = Bitmap::Filled({64, 64}, Red).ToPng().substr(0, 60);
    EXPECT_FALSE(Texture::FromEncoded("not a picture"));
    Place<RawImage>(Root(), {}, {100, 100}).SetTexture(Texture::FromEncoded(cutOff, "cut off"));
    Place<RawImage>(Root(), {}, {100, 100}).SetTexture(Texture::FromFile(scratch / "absent.png"));
    Box(Root(), {}, {100, 100}, Red).SetMaterial(Material::Make("Broken"));
    Step();
    EXPECT_TRUE(DrawOrder::Current().HitTest({}));
    EXPECT_THAT(log.TakeProblems(), ElementsAre());

    Expect({{{}, Black}});
    Expect({{{}, Black}});
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("cut off"), HasSubstr("absent.png"), HasSubstr("Broken")));
}

TEST_F(Drawing, BatchesAcrossNodesWithoutChangingWhatLiesOnTop) {
    const SpritePtr red = Sprite::FromTexture(Painted({8, 8}, Red));
    for (int i = 0; i < 60; ++i) {
        Image& cell = Place<Image>(Root(), {i % 6 * 110 - 275, i / 6 * 110 - 500}, {100, 100});
        cell.SetSprite(red);
        Place<Label>(cell.GetNode(), {}, {}).SetText("x" + std::to_string(i));
    }
    Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);

    Box(Root(), {0, 600}, {80, 60}, Blue);
    Place<Image>(Root(), {0, 600}, {30, 30}).SetSprite(red);
    Expect({{{0, 600}, Red}, {{30, 600}, Blue}});
}

// A shelf of cards, each a frame with a glow over it and an icon from the frame's atlas over that: every frame can go
// with the first, every glow with the first glow, and every icon with the first icon.
TEST_F(Drawing, LayeredCellsShareBatchesWithTheirNeighbours) {
    const SpritePtr atlas = Sprite::FromTexture(Painted({8, 8}, White)),
                    glow = Sprite::FromTexture(Painted({8, 8}, White));
    const auto layer = [](Node& parent, const SpritePtr& sprite, Vec2 size, Color color) {
        Image& image = Place<Image>(parent, {}, size);
        image.SetSprite(sprite);
        image.SetColor(color);
        return &image.GetNode();
    };
    for (int i = 0; i < 5; ++i) {
        Node& frame = *layer(Root(), atlas, {100, 100}, Red);
        frame.SetPosition({i * 120 - 240.0f, 0});
        layer(*layer(frame, glow, {60, 60}, Green), atlas, {30, 30}, Blue);
    }
    Expect({{{-240, 40}, Red},
            {{-240, 25}, Green},
            {{-240, 0}, Blue},
            {{240, 40}, Red},
            {{240, 25}, Green},
            {{240, 0}, Blue}});
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 4);
}

TEST_F(Drawing, SkipsWhatAnOpaquePictureHides) {
    Box(Root(), {}, {100, 100}, Red);
    RawImage& cover = Place<RawImage>(Root(), {}, Stage::DesignSize);
    const auto graphicsDrawn = [] { return Renderer::Capture(), Renderer::LastFrame().graphics; };

    cover.SetTexture(Painted({16, 16}, Blue, {4, 4, 1, 1}, Color::Clear()));
    EXPECT_EQ(graphicsDrawn(), 3);
    cover.SetUvRect({0.5f, 0, 0.5f, 0.5f});
    EXPECT_EQ(graphicsDrawn(), 1);
    cover.GetNode().SetAlpha(0.9f);
    EXPECT_EQ(graphicsDrawn(), 3);
}

// The stage's order copies the parts of the tree that have not changed from the last flattening; it must always be the
// order that a fresh look at the tree gives.
TEST_F(Drawing, AChangedTreeIsOrderedAsIfSeenAfresh) {
    std::mt19937 random(7);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto nodes = [&] {
        std::vector<Node*> all{&Root()};
        for (size_t i = 0; i < all.size(); ++i)
            for (Node& child : all[i]->Children()) all.push_back(&child);
        return all;
    };
    const auto anyBelowRoot = [&]() -> Node* {
        const std::vector<Node*> all = nodes();
        return all.size() > 1 ? all[1 + pick(static_cast<int>(all.size()) - 1)] : nullptr;
    };
    const std::function<void()> changes[] = {
        [&] {
            const std::vector<Node*> all = nodes();
            Node& parent = *all[pick(static_cast<int>(all.size()))];
            Box(parent, {static_cast<float>(pick(300)), 0}, {50, 50}, Red).SetEnabled(pick(4) > 0);
        },
        [&] {
            if (Node* node = anyBelowRoot()) node->SetActive(!node->ActiveSelf());
        },
        [&] {
            if (Node* node = anyBelowRoot()) node->SetSiblingIndex(pick(4));
        },
        [&] {
            Node* node = anyBelowRoot();
            const std::vector<Node*> all = nodes();
            Node& parent = *all[pick(static_cast<int>(all.size()))];
            if (node && !parent.IsInside(*node)) node->SetParent(parent);
        },
        [&] {
            if (Node* node = anyBelowRoot())
                node->SetCanvas(pick(3) ? std::optional(Canvas{.order = pick(3)}) : std::nullopt);
        },
        [&] {
            if (Node* node = anyBelowRoot())
                if (Image* image = node->Find<Image>()) image->SetEnabled(!image->Enabled());
        },
        [&] {
            if (Node* node = anyBelowRoot())
                node->Find<Mask>() ? node->Find<Mask>()->Destroy() : void(node->Add<Mask>());
        },
        [&] {
            if (Node* node = anyBelowRoot()) node->SetAlpha(static_cast<float>(pick(5)) / 4);
        },
        [&] {
            if (Node* node = anyBelowRoot(); node && pick(3) == 0) node->Destroy();
        },
    };
    for (int round = 0; round < 400; ++round) {
        changes[0]();
        for (int i = pick(3); i > 0; --i) changes[pick(std::size(changes))]();
        if (pick(3) == 0) Step();
        DrawOrder fresh(Root());
        const auto expected = fresh.Entries();
        const auto seen = DrawOrder::Current().Entries();
        ASSERT_EQ(seen.size(), expected.size()) << "round " << round;
        for (size_t i = 0; i < seen.size(); ++i) {
            ASSERT_EQ(seen[i].graphic, expected[i].graphic) << "round " << round << ", entry " << i;
            ASSERT_EQ(seen[i].alpha, expected[i].alpha) << "round " << round << ", entry " << i;
            ASSERT_EQ(seen[i].clip.rect, expected[i].clip.rect) << "round " << round << ", entry " << i;
        }
    }
    EXPECT_GT(DrawOrder::Current().Entries().size(), 20);
}

TEST_F(Drawing, NoticesEveryChangeThatNeedsANewFrame) {
    const TexturePtr texture = Texture::FromBitmap(Bitmap::Filled({1, 1}, Red));
    RawImage& picture = Place<RawImage>(Root(), {}, {100, 100});
    picture.SetTexture(texture);
    picture.SetMaterial(Material::Make("Wipe"));
    Batcher batcher;
    const auto changed = [&] {
        batcher.Build(DrawOrder::Current().Entries(), {{}, {-360, -640, 720, 1280}});
        return !batcher.SameAsLastBuild();
    };
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            picture.GetNode().SetPosition({1, 0});
        },
        [&] { picture.GetNode().SetAlpha(0.5f); },
        [&] { picture.GetMaterial()->SetFloat("_Progress", 0.2f); },
        [&] {
            texture->SetPixels(Texture::Format::Rgba, {1, 1}, {1, 2, 3, 4});
        },
        [&] { picture.SetEnabled(false); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(changed()) << &change - changes;
        EXPECT_FALSE(changed()) << &change - changes;
    }
}

}  // namespace
}  // namespace keepsake
