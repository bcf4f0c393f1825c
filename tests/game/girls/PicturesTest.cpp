/*
 * Downloads picture groups and saves them to the gallery in a running game, and checks the order,
 * the retries and the files that result. The fixture records the end of each download, and
 * Outcomes turns those records into signed ids that a test can compare in one line. Groups come
 * from the packaged host folder unless a test points the resource component at a TestHost, whose
 * scripted answers can be damaged or cut off. The tests share no state, as each gets its own game.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Bitmap.h"
#include "game/data/events/PictureEvents.h"
#include "game/girls/pictures/DownloadStashData.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr PictureCategory MainLevel = PictureCategory::MainLevel;

class Pictures : public testing::Test {
protected:
    Pictures() {
        game.Wait(2);  // What the start asked for has arrived by then.
        // Ends from the start-up downloads are dropped, so that the first Outcomes holds only what
        // the test asked for.
        ends.heard.clear();
    }

    /// The ends of the downloads until all is quiet: the picture's id, negative for a failure.
    std::vector<int> Outcomes() {
        game.Wait(10);
        std::vector<int> outcomes;
        // The exchange empties the record, so each call reports only what ended since the one
        // before.
        for (const auto& end : std::exchange(ends.heard, {}))
            outcomes.push_back(end.isFinish ? end.pictureId : -end.pictureId);
        return outcomes;
    }
    // Reads the genuine pack of a group. The part of the update prefix from "Corvane" on is also
    // the path below the host folder; a prefix without that word makes substr throw, and a missing
    // pack makes value() throw.
    static std::string PackOf(int pictureId) {
        const std::string prefix =
            CorvaneBuiltinDataComponent::UpdatePrefixOf(*GameEntry::BuiltinData->GetVersionInfo());
        const Path folder = Folders::Current().package / "../host" / prefix.substr(prefix.find("Corvane"));
        return ReadFile(folder / Format("Group{0}.pack", pictureId)).value();
    }
    // Changes the last byte and keeps the length, so that only the hash can tell the pack from a
    // good one. The pack must not be empty.
    static std::string Damaged(std::string pack) {
        ++pack.back();
        return pack;
    }
    static std::vector<Path> GalleryFiles() {
        std::vector<Path> files;
        for (const auto& entry : std::filesystem::directory_iterator(Folders::Current().gallery / "Keepsake"))
            files.push_back(entry.path());
        // A directory is listed in no particular order, and the tests pick files by index.
        std::ranges::sort(files);
        return files;
    }

    // The game comes first because the reference below reads GameEntry::Picture when the fixture
    // is built. Members go in reverse order, so the recorder is gone before the game.
    TestGame game;
    PictureComponent& pictures = *GameEntry::Picture;
    EventRecorder<PictureDownloadEndEventArgs> ends;
};

TEST_F(Pictures, ArriveOneAtATimeUrgentFirstThenByLastDigit) {
    pictures.DownloadPicture(3013, MainLevel, 1);
    game.Step();
    pictures.PreLoadNextPicture({3023, 3022, 3021, 4013, 4012, 1011, 3013}, MainLevel, 2);
    pictures.DownloadStoryOpenActionVideo(3020, MainLevel, 2);
    pictures.PriorityDownload({4013, 4012}, true);
    pictures.PriorityDownload({4012}, false);
    // 3013 was already running and ends once, although it is asked for twice. 4013 is still urgent
    // and passes 3021, while 4012 has lost its urgency and waits among the others by last digit:
    // 3021, then 4012 and 3022, then 3023. 1011 brings no end at all.
    EXPECT_THAT(Outcomes(), ElementsAre(3013, 3020, 4013, 3021, 4012, 3022, 3023));

    pictures.CheckAndLoadPictureAsset(3023, true);
    pictures.CheckAndLoadPictureAsset(3031, true);
    pictures.CheckAndLoadPictureAsset(3032, false);
    // 3023 has arrived before and still gets an end of its own, whereas 3032, asked for with
    // false, gets none.
    EXPECT_THAT(Outcomes(), ElementsAre(3023, 3031));
}

TEST_F(Pictures, OnlyAHashErrorIsRetriedOnceAndTheQueueGoesOn) {
    TestHost host;
    // The answers are given out one per request. 3010 is good on its second try, 3011 would be
    // good only on a third, and the good answer for 3012 stays unused until the test asks again.
    host.Serve("/Group3010.pack", {{Damaged(PackOf(3010))}, {PackOf(3010)}});
    host.Serve("/Group3011.pack", {{Damaged(PackOf(3011))}, {Damaged(PackOf(3011))}, {PackOf(3011)}});
    host.Serve("/Group3012.pack", {{PackOf(3012), TestHost::Answer::CutOffHalfWay}, {PackOf(3012)}});
    host.Serve("/Group3023.pack", {{PackOf(3023)}});
    GameEntry::Resource->SetUpdatePrefixUri(host.Url());

    // The host lacks 3013, and there is no such group as 72.
    pictures.PreLoadNextPicture({3010, 3011, 3012, 72, 3013, 3023}, MainLevel, 1);
    // A damaged pack reports its failure and is then fetched once more, hence -3010, 3010 and
    // twice -3011. The cut-off 3012, the unknown 72 and the absent 3013 fail once each, and 3023
    // still gets its turn.
    EXPECT_THAT(Outcomes(), ElementsAre(-3010, 3010, -3011, -3011, -3012, -72, -3013, 3023));
    EXPECT_TRUE(pictures.HasPictureAssetExisted(3010));
    EXPECT_FALSE(pictures.HasPictureAssetExisted(3011));

    // A failed group can be asked for again, and this request takes the second answer for 3012.
    pictures.DownloadPicture(3012, MainLevel, 1);
    EXPECT_THAT(Outcomes(), ElementsAre(3012));
}

TEST_F(Pictures, NothingIsAskedForWithoutInternet) {
    game.SetNetwork(false);
    pictures.DownloadPicture(3011, MainLevel, 1);
    EXPECT_EQ(pictures.DownLoadVideoBytes(3011, MainLevel, "StoryFinish"), "");
    game.SetNetwork(true);
    // Requests made without a network are dropped, not kept for later: nothing ends even after it
    // is back.
    EXPECT_THAT(Outcomes(), ElementsAre());
}

TEST_F(Pictures, GoingOnlineKeepsTheRequestsThatWaitAndTheOneThatRuns) {
    // With the update prefix on the read-only path the component counts as offline, which the next
    // line makes sure of.
    GameEntry::Resource->SetUpdatePrefixUri(GameEntry::Resource->ReadOnlyPath());
    ASSERT_TRUE(pictures.IsOfflineMode());
    pictures.PreLoadNextPicture({3011, 3012}, MainLevel, 1);
    game.Step();
    pictures.SetOnlineMode();
    // Each request ends exactly once and in order, so the switch neither loses nor repeats any.
    EXPECT_THAT(Outcomes(), ElementsAre(3011, 3012));
}

TEST_F(Pictures, AreSavedToTheGalleryAsValidFiles) {
    pictures.SaveDownLoadPicture(1011);
    game.Until([this] { return game.Shows("Saved to your gallery"); }, "the toast");
    // The second time its group is on the device already, and the resource component reports nothing.
    for (int time = 0; time < 2; ++time) {
        pictures.DownLoadVideoBytes(3011, MainLevel, "StoryFinish");
        EXPECT_THAT(Outcomes(), ElementsAre(3011));
    }

    const std::vector<Path> files = GalleryFiles();
    // One picture and two videos: the second save of 3011 must get a name of its own and not
    // replace the first. An assertion, as the indexing below needs all three.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_THAT(files[0].filename().string(), MatchesRegex("1011_[0-9]{18}\\.jpg"));
    EXPECT_EQ(Bitmap::Decode(ReadFile(files[0]).value()).value().size, (PixelSize{1248, 1664}));
    EXPECT_THAT(files[1].filename().string(), MatchesRegex("3011_[0-9]{18}_StoryFinish\\.mp4"));
    EXPECT_GT(VideoClip(FileSlice::Whole(files[1]).value(), "saved").Length(), 1);
}

TEST_F(Pictures, ASaveThatFailsSaysSo) {
    // A plain file now has the name that the album folder needs, so nothing can be written below
    // it.
    WriteFile(Folders::Current().gallery / "Keepsake", "in the album's way");
    for (const int pictureId : {1011, 4053}) {
        pictures.SaveDownLoadPicture(pictureId);
        game.Until([this] { return game.Shows("Could not save it"); }, "the toast");
        // Gives the first toast time to go, or it could pass for the second one.
        game.Wait(3);
    }
    game.TakeLog();
}

}  // namespace
}  // namespace keepsake
