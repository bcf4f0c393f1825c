// The engine's video player, on clips that the bake's writer makes.

#include <thread>

#include <gmock/gmock.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "bake/media/MediaWriter.h"
#include "engine/core/Clock.h"
#include "engine/media/ClipSound.h"
#include "engine/media/MediaError.h"
#include "engine/media/OnDemandFeed.h"
#include "engine/media/PictureDecoder.h"
#include "engine/media/ThreadedFeed.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestStage.h"

namespace keepsake::bake {
namespace {

using testing::ElementsAre;

constexpr int Side = 48;
constexpr int FramesPerSecond = 10;
// Must exceed the highest frame number in use, which is 19, for the greys to stay distinct.
constexpr int GreySteps = 21;

/// A steady tone, and frames that tell their number by their grey.
std::string Mp4(int frames) {
    MediaWriter writer("mp4");
    const int picture = writer.AddStream("libx264", [](AVCodecContext& encoder) {
        encoder.width = encoder.height = Side;
        encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        // With a time base of one frame, the frame's index serves as its time stamp.
        encoder.time_base = {1, FramesPerSecond};
        encoder.framerate = {FramesPerSecond, 1};
    });
    const int sound = writer.AddSoundStream("aac", 64'000);
    // The chroma planes have half the width and height, hence a quarter of the size, and 128 is
    // neutral, which leaves pure grey.
    std::vector<uint8_t> luma, chroma(Side * Side / 4, 128);
    for (int i = 0; i < frames; ++i) {
        // Video luma runs from 16 to 235, a span of 219. Frame 10 gets 16 + 104 = 120, which reads
        // back as 104 / 219 * 21 = 9.97 and rounds to 10.
        luma.assign(Side * Side, 16 + 219 * i / GreySteps);
        writer.WriteFrame(picture, {.data = {luma.data(), chroma.data(), chroma.data()},
                                    .linesize = {Side, Side / 2, Side / 2},
                                    .width = Side,
                                    .height = Side,
                                    .format = AV_PIX_FMT_YUV420P,
                                    .pts = i});
    }
    // As many samples as the frames last: 10 frames make one second.
    std::vector<float> tone(SampleRate * frames / FramesPerSecond);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(i * 0.05f);
    writer.WriteSound(sound, {tone, tone});
    return writer.Finish();
}

int FrameNumber(const Bitmap& picture) {
    // An empty bitmap means that nothing has been shown yet, and gives -1. Otherwise the middle
    // pixel's green is turned back into a number; a step is about 10 luma levels, so rounding
    // absorbs a coding error of up to about 5.
    return picture.pixels.empty() ? -1 : std::lround(picture.At(Side / 2, Side / 2).g * GreySteps);
}

struct Video : testing::Test {
    /// Between other bytes, as in a pack.
    VideoClipPtr ClipOf(const std::string& mp4) {
        // A file of its own for each clip, so that several can be open at once.
        const Path file = game.scratch / std::to_string(++clips);
        WriteFile(file, "before" + mp4 + "after");
        // The slice starts at 6, past the word "before", and ends ahead of "after". A reader that
        // ignored either bound would meet bytes that are no part of the film.
        return std::make_shared<VideoClip>(FileSlice{file, 6, std::ssize(mp4)}, "clip");
    }
    VideoPlayer& PlayerOf(VideoClipPtr clip) {
        // The player sits in the stage's tree, and the stage outlives the test body, so the
        // reference may be kept throughout a test.
        auto& player = game.Root().AddChild().Add<VideoPlayer>();
        player.SetClip(std::move(clip));
        return player;
    }

    TestStage game;
    int clips = 0;
};

TEST_F(Video, ThreeClipsPlayAtOnceAndEndOnTimeAtAnyGameSpeed) {
    // Game time stands still, so the clips can advance only by real time.
    Clock::SetSpeed(0);
    std::map<int, std::vector<long>> endsInTenths;
    std::vector<VideoPlayer*> players;
    for (const int frames : {7, 12, 20}) {
        VideoPlayer& player = *players.emplace_back(&PlayerOf(ClipOf(Mp4(frames))));
        // The length is captured by value, since the loop variable is gone by the time the clip
        // ends.
        player.Ended.Add(&player, [&, frames] { endsInTenths[frames].push_back(std::lround(Clock::RealTime() * 10)); });
        player.Play();
    }
    players[0]->SetLooping(true);

    // Waits stop midway through a frame, away from its edges. At 1.05 s frame 10 is due; the
    // looping clip of 7 frames is then 3 frames into its second lap.
    game.Wait(1.05);
    EXPECT_EQ(FrameNumber(players[0]->Target()->ToBitmap()), 3);
    EXPECT_EQ(FrameNumber(players[1]->Target()->ToBitmap()), 10);
    game.Wait(1.5);
    // By 2.55 s the looping clip has ended three times and its next end would be at 2.8 s. The
    // others report their end once and stop.
    EXPECT_THAT(endsInTenths[7], ElementsAre(7, 14, 21));
    EXPECT_THAT(endsInTenths[12], ElementsAre(12));
    EXPECT_THAT(endsInTenths[20], ElementsAre(20));

    players[1]->Play();
    // Playing after the end starts again from the first frame, and shows it without waiting for a
    // step.
    EXPECT_EQ(FrameNumber(players[1]->Target()->ToBitmap()), 0);
    players[2]->SetClip(nullptr);
    auto& picture = game.Root().AddChild().Add<RawImage>();
    picture.GetNode().FillParent();
    picture.SetTexture(players[2]->Target());
    // The image fills the screen with a single grey, so the pixel read from the capture need not
    // be the middle of the screen.
    EXPECT_EQ(FrameNumber(Renderer::Capture()), 19) << "the texture keeps its last frame";
}

TEST_F(Video, PreparingShowsNothingAndAHiddenOrPausedPlayerWaits) {
    VideoPlayer& player = PlayerOf(ClipOf(Mp4(20)));
    int prepared = 0;
    player.Prepared.Add(&player, [&] { ++prepared; });
    player.Prepare();
    // Preparing takes time, so it cannot be done yet when the call returns.
    EXPECT_FALSE(player.IsPrepared());
    game.Wait(1);
    EXPECT_EQ(prepared, 1);
    // The target is still empty after a second of waiting: a prepared clip must not flash its
    // first frame before Play.
    EXPECT_EQ(FrameNumber(player.Target()->ToBitmap()), -1);

    player.Play();
    game.Wait(0.5);
    game.stage.SetPaused(true);
    game.Wait(1);
    game.stage.SetPaused(false);
    player.GetNode().SetActive(false);
    game.Wait(1);
    // Two and a half seconds have passed, but one of them paused and one hidden, so the player
    // stands where it was after the first half second.
    EXPECT_NEAR(player.Time(), 0.5, 1e-3);
}

TEST_F(Video, TheDecodingThreadDeliversFramesAndSoundLapAfterLap) {
    ThreadedFeed feed(ClipOf(Mp4(10)));
    const TexturePtr target = Texture::Blank();
    // The clip lasts one second, so 1.0 is frame 0 of the next lap and 3.55 is frame 5 three laps
    // on.
    for (const auto& [seconds, frame] : {std::pair{0.0, 0}, {0.15, 1}, {0.99, 9}, {1.0, 0}, {3.55, 5}}) {
        // The decoder runs on a real thread, so the frame is polled for, with at least 5 seconds
        // in all before the check below fails.
        for (int tries = 0; tries < 5000 && FrameNumber(target->ToBitmap()) != frame; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            feed.Show(*target, seconds);
        }
        EXPECT_EQ(FrameNumber(target->ToBitmap()), frame) << seconds << " " << feed.Error();
    }
    // One second of sound with left and right interleaved, hence two values for each sample time.
    ASSERT_EQ(feed.Sound().size(), 2u * SampleRate);
    // Sample 20,000 of the left channel should be 0.5 * sin(1000), about 0.41. A start late by
    // 1,024 samples, the usual lead-in of AAC, would give about 0.02 and fail.
    EXPECT_NEAR(feed.Sound()[2 * 20'000] / 32768.0, 0.5 * std::sin(20'000 * 0.05), 0.05) << "in step with the picture";
}

TEST_F(Video, OnVirtualTimeTheFrameDueIsShownAndOnlyAChangeIsUploaded) {
    OnDemandFeed feed(ClipOf(Mp4(10))), other(ClipOf(Mp4(20)));
    const TexturePtr target = Texture::Blank();
    // The version tells an upload apart from a call that left the texture alone, which the frame
    // number could not.
    uint64_t version = target->Version();
    struct Step {
        OnDemandFeed* feed;
        double seconds;
        int frame;
        bool changed;
    };
    // The clip lasts one second, so 0.05 and 1.08 fall within the frame already shown. After the
    // other feed has written to the target, frame 0 must be uploaded again though this feed showed
    // it last. The jump to 35.55 skips many laps and still lands on frame 5.
    for (const Step& step : {Step{&feed, 0.0, 0, true},
                             {&feed, 0.05, 0, false},
                             {&feed, 0.15, 1, true},
                             {&feed, 0.99, 9, true},
                             {&feed, 1.0, 0, true},
                             {&feed, 1.08, 0, false},
                             {&other, 1.55, 15, true},
                             {&feed, 1.09, 0, true},
                             {&feed, 35.55, 5, true},
                             {&feed, 35.56, 5, false},
                             {&feed, 35.61, 6, true}}) {
        step.feed->Show(*target, step.seconds);
        EXPECT_EQ(FrameNumber(target->ToBitmap()), step.frame) << step.seconds;
        EXPECT_EQ(target->Version() != version, step.changed) << step.seconds;
        version = target->Version();
    }
    EXPECT_EQ(feed.Error(), "");
}

TEST_F(Video, OnVirtualTimeATextureLeftUndrawnGetsTheFrameDueWhenDrawnAgain) {
    Renderer::Capture();  // Frames are drawn, so the feed starts decoding as it is made.
    OnDemandFeed feed(ClipOf(Mp4(10)));
    const TexturePtr drawn = Texture::Blank(), undrawn = Texture::Blank();
    // Shown frame after frame but not drawn, while the decoding thread has time to run ahead.
    const auto showUndrawn = [&](const TexturePtr& target, double from, double to) {
        // The small margin keeps the last step from being lost to rounding, since the sixtieths
        // are added up.
        for (double seconds = from; seconds <= to + 1e-9; seconds += 1.0 / 60) {
            feed.Show(*target, seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    feed.Show(*drawn, 0);
    EXPECT_EQ(FrameNumber(drawn->ToBitmap()), 0);
    showUndrawn(drawn, 0.05, 0.75);
    // Reading the texture back counts as use: the frame due at 0.75 s must be there, although no
    // frame was drawn on the way.
    EXPECT_EQ(FrameNumber(drawn->ToBitmap()), 7);
    // Meanwhile the feed went on into another texture, so the first no longer shows the frame that it holds.
    showUndrawn(undrawn, 0.8, 0.92);
    feed.Show(*drawn, 0.95);
    // The other texture was the last to be shown, so a single Show must bring the first one up to
    // date.
    EXPECT_EQ(FrameNumber(drawn->ToBitmap()), 9);
    showUndrawn(drawn, 1.0, 1.45);
    // At 1.45 s the one second clip is at frame 4 of its second lap.
    EXPECT_EQ(FrameNumber(drawn->ToBitmap()), 4) << "into the next lap";
    showUndrawn(drawn, 1.5, 3.2);
    EXPECT_EQ(FrameNumber(drawn->ToBitmap()), 2) << "laps later";
    EXPECT_EQ(feed.Error(), "");
}

// The pixels of a frame that is done with are decoded into again, rather than freed and made afresh.
TEST_F(Video, FramesAreDecodedIntoThePixelsOfFramesDoneWith) {
    PictureDecoder decoder(*ClipOf(Mp4(3)));
    SpareFrames spares;
    // Nothing has been given back yet, so Take yields an empty buffer and the decoder has to make
    // room itself.
    std::optional<VideoFrame> first = decoder.Next(spares.Take());
    // Moving a vector keeps its storage, so the address is enough to know the same room again.
    const uint8_t* const room = first->pixels.data();
    spares.GiveBack(std::move(first->pixels));
    std::optional<VideoFrame> second = decoder.Next(spares.Take());
    EXPECT_EQ(second->pixels.data(), room);
    const TexturePtr shown = Texture::Blank();
    shown->SetPixels(Texture::Format::Yuv420, second->size, std::move(second->pixels));
    // The reused room must hold the second frame in full, with nothing left over from the first.
    EXPECT_EQ(FrameNumber(shown->ToBitmap()), 1);

    // The one buffer given back earlier has been taken, so these three are all that is counted.
    // They are not empty because an empty buffer is how Take says that none is left.
    for (int i = 0; i < 3; ++i) spares.GiveBack(std::vector<uint8_t>(10));
    int kept = 0;
    while (!spares.Take().empty()) ++kept;
    EXPECT_EQ(kept, 2) << "a few are kept, and the rest freed";
}

TEST_F(Video, CorruptClipsAreReported) {
    std::string mp4 = Mp4(10);
    // No bytes, bytes of another kind and half a film are refused as soon as the clip is made,
    // before a player is involved.
    for (const std::string& bytes : {std::string(), std::string("not a film"), mp4.substr(0, mp4.size() / 2)})
        EXPECT_THROW(ClipOf(bytes), MediaError) << bytes.size();

    // Only the media data is overwritten. Its content starts after the four letters "mdat", and if
    // "moov" comes later the filling stops four bytes short of that name, where the size of its
    // box is kept. The clip can therefore still be opened, and fails at decoding.
    const size_t frames = mp4.find("mdat") + 4, header = mp4.find("moov");
    std::fill(mp4.begin() + frames, header > frames ? mp4.begin() + header - 4 : mp4.end(), '\xEE');
    const VideoClipPtr garbled = ClipOf(mp4);
    // A player without a clip must fail in the same way as one whose frames cannot be decoded.
    for (const VideoClipPtr& clip : {garbled, VideoClipPtr()}) {
        VideoPlayer& player = PlayerOf(clip);
        std::string error;
        player.Failed.Add(&player, [&](VideoPlayer&, const std::string& reason) { error = reason; });
        player.Play();
        game.Step();
        EXPECT_EQ(FrameNumber(player.Target()->ToBitmap()), -1);
        // The failure may come a step after Play, so a second step is made before the error is
        // expected. Until then the target just stays empty.
        game.Step();
        EXPECT_NE(error, "");
        EXPECT_FALSE(player.IsPlaying());
    }
    const ThreadedFeed feed(garbled);
    while (!feed.IsReady() && feed.Error().empty()) std::this_thread::yield();
    EXPECT_NE(feed.Error(), "");
}

}  // namespace
}  // namespace keepsake::bake
