/*
 * Sends good and impossible pictures and films through one shared callback, then compares the
 * reports, in call order, with the files in the album.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/media/Gallery.h"
#include "engine/render/Texture.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

TEST(Gallery, SavesIntoTheAlbumAndReportsWhatItCannot) {
    TestStage game;
    std::vector<bool> results;
    const Gallery::Result note(&game.stage, [&](bool saved, const std::string&) { results.push_back(saved); });
    const Path album = Folders::Current().gallery / "Album";
    // A plain file takes this name, so no album folder can be made there and the last save fails.
    WriteFile(Folders::Current().gallery / "NoFolder", "");

    Gallery::SaveImage(*Texture::FromBitmap(Bitmap::Filled({16, 8}, {1, 0, 0})), "Album", "1.jpg", note);
    Gallery::SaveVideo("film", "Album", "1.mp4", note);
    Gallery::SaveImage(*Texture::Blank(), "Album", "2.jpg", note);
    // This name would climb out of the album, so it is refused.
    Gallery::SaveVideo("film", "Album", "../../2.mp4", note);
    Gallery::SaveVideo("film", "NoFolder", "3.mp4", note);
    game.Step();

    EXPECT_THAT(results, testing::ElementsAre(true, true, false, false, false));
    EXPECT_EQ(ReadFile(album / "1.mp4"), "film");
    const std::string jpeg = ReadFile(album / "1.jpg").value();
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
    // JPEG is lossy, so the red of the far corner pixel is compared within 0.02.
    EXPECT_NEAR(Bitmap::Decode(jpeg).value().At(15, 7).r, 1, 0.02);
}

}  // namespace
}  // namespace keepsake
