/*
 * Checks how sprites are found by "folder/name" and how a missing folder is requested. The first
 * test listens for requests itself and hands an atlas back later; the second watches whether the
 * entry component is listening as it is enabled and disabled.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteLibrary.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "tests/framework/TestFramework.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

TEST(SpriteLibrary, AsksOnceForAFolderItLacksAndTakesTheAtlasHandedBack) {
    TestStage run;
    std::vector<std::string> asked;
    Callback<SpriteLibrary::AtlasPtr> handBack;
    SpriteLibrary::AtlasRequested().Add(Callback<std::string_view, Callback<SpriteLibrary::AtlasPtr>>::Unowned(
        [&](std::string_view tag, Callback<SpriteLibrary::AtlasPtr> callback) {
            asked.emplace_back(tag);
            // The callback is kept so that the atlas can arrive after the failed lookups.
            handBack = callback;
        }));

    // "Album" is already there and "plain" names no folder, so neither is asked for. "Late" is
    // missed twice but requested once.
    for (const char* name : {"Album/nothing", "Late/card", "Late/shelf", "plain"})
        EXPECT_FALSE(SpriteLibrary::Find(name));
    EXPECT_THAT(asked, ElementsAre("Late"));

    // The library files the atlas under the folder that was asked for, whatever its own name, so
    // "Late/card" is the very sprite of "Album/card".
    handBack(SpriteLibrary::FindAtlas("Album"));
    const SpritePtr card = SpriteLibrary::Find("Late/card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card, SpriteLibrary::Find("Album/card"));
    // Once the folder has its atlas, a missing sprite causes no new request.
    EXPECT_FALSE(SpriteLibrary::Find("Late/nothing"));
    EXPECT_THAT(asked, ElementsAre("Late"));
}

TEST(EntryBase, AnswersAtlasRequestsOnlyWhileEnabled) {
    TestFramework test;
    const auto& requested = SpriteLibrary::AtlasRequested();
    EXPECT_TRUE(requested.Empty());
    auto& entry = test.Add<CorvaneGameEntryBase>();
    EXPECT_FALSE(requested.Empty());
    entry.SetEnabled(false);
    // Disabling must take the listener away, or requests would still reach an entry that is
    // switched off.
    EXPECT_TRUE(requested.Empty());
    entry.SetEnabled(true);
    EXPECT_FALSE(requested.Empty());
}

}  // namespace
}  // namespace keepsake
