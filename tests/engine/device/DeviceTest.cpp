/*
 * Checks how a screen size maps to the canvas, when input events become visible, which addresses
 * open, and how long an identifier lasts. Screen and Input are static and keep what SetSize and
 * Push gave them, so the order of those calls and of Step is part of each check.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

TEST(Screen, KeepsTheDesignSizeWhollyVisible) {
    struct Case {
        PixelSize screen;
        PixelRect viewport;
        float canvasHeight;
    };
    TestStage test;
    // The canvas stays 720 wide: 540 x 960 gives 960 * 720 / 540 = 1280 units of height. A screen
    // too wide for that height is narrowed instead: 640 * 720 / 1280 = 360 pixels, starting at
    // (1920 - 360) / 2 = 780.
    for (const auto& [screen, viewport, canvasHeight] :
         {Case{{540, 960}, {0, 0, 540, 960}, 1280}, Case{{1080, 2400}, {0, 0, 1080, 2400}, 1600},
          Case{{1920, 640}, {780, 0, 360, 640}, 1280}}) {
        Screen::SetSize(screen);
        EXPECT_EQ(Screen::Viewport(), viewport);
        EXPECT_EQ(test.Root().WorldRect(), (Rect{-360, -canvasHeight / 2, 720, canvasHeight}));
        EXPECT_EQ(Screen::ToWorld({viewport.x, 0}), Vec2(-360, canvasHeight / 2));
        EXPECT_EQ(Screen::ToPixel({360, 0}), Vec2(viewport.x + viewport.width, screen.height / 2));
    }
}

TEST(Input, ShowsAnEventInTheNextFrameOnly) {
    TestStage test;
    Input::Push({InputEvent::Kind::Back});
    EXPECT_FALSE(Input::BackPressed());
    test.Step();
    EXPECT_TRUE(Input::BackPressed());

    Input::Push({InputEvent::Kind::PointerDown, {10, 20}});
    Input::Push({InputEvent::Kind::Back});
    // By the second frame Back has lapsed, while the pointer's state is kept.
    test.Step(2);
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_EQ(Input::PointerPixel(), Vec2(10, 20));
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    TestStage test;
    for (const char* url : {"https://example.com/a?b=$(c)", "mailto:help@example.com"})
        EXPECT_TRUE(Device::OpenUrl(url)) << url;
    for (const char* url : {"file:///etc/passwd", "--help", "run.desktop", ""})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

TEST(Device, KeepsOneIdentifierForEachHomeFolder) {
    const TempFolder home;
    // The stage ends with each call, so the second call starts afresh on the same folder and must
    // find the same identifier.
    const auto identifierIn = [](const Path& folder) {
        TestStage test(folder);
        return Device::UniqueIdentifier();
    };
    const std::string first = identifierIn(home.Get());
    EXPECT_EQ(identifierIn(home.Get()), first);
    EXPECT_NE(identifierIn({}), first);
}

}  // namespace
}  // namespace keepsake
