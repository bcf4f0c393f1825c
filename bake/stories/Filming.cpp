/*
 * Paints a scene as a single JPEG or as the frames of an MP4 clip with sound. For a clip, each
 * frame number becomes a time, the time a Moment, and the painted canvas is converted to YUV and
 * handed to the writer. One converter frame is reused throughout, so a frame has to be written
 * before the next is converted.
 */
#include "bake/stories/Filming.h"

#include <memory>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "bake/media/MediaWriter.h"
#include "bake/stories/ScenePainter.h"

namespace keepsake::bake {

namespace {

constexpr int StillWidth = 1248;
constexpr int StillHeight = 1664;
constexpr int StillQuality = 88;

// Half the still's width and height, so both show the same framing. Both numbers must stay even,
// as YUV 4:2:0 stores colour for blocks of 2 x 2 pixels.
constexpr int ClipWidth = 624;
constexpr int ClipHeight = 832;
constexpr int FramesPerSecond = 24;
constexpr int SoundBitsPerSecond = 64'000;

void ConfigureVideo(AVCodecContext& encoder) {
    encoder.width = ClipWidth;
    encoder.height = ClipHeight;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    // swscale converts with the BT.601 matrix to limited range unless told otherwise. These tags
    // tell players the same; a mismatch would shift the colours.
    encoder.colorspace = AVCOL_SPC_SMPTE170M;
    encoder.color_range = AVCOL_RANGE_MPEG;
    encoder.time_base = {1, FramesPerSecond};
    encoder.framerate = {FramesPerSecond, 1};
    // Without B-frames, frames are stored in the order in which they are shown.
    encoder.max_b_frames = 0;
    encoder.thread_count = 1;  // Clips are baked side by side, and the bytes must not depend on the number of cores.
    av_opt_set(encoder.priv_data, "preset", "veryfast", 0);
    av_opt_set(encoder.priv_data, "crf", "22", 0);
}

/// Turns painted frames into the encoder's pixel format.
class FrameConverter {
public:
    FrameConverter() {
        // The members are initialised before this body runs, and whichever of them exists is freed
        // if it throws.
        if (!_scaler || !_frame) throw std::bad_alloc();
        _frame->format = AV_PIX_FMT_YUV420P;
        _frame->width = ClipWidth;
        _frame->height = ClipHeight;
        if (av_frame_get_buffer(_frame.get(), 0) < 0) throw std::bad_alloc();
    }

    const AVFrame& Convert(const Canvas& canvas, int number) {
        // The encoder may still hold a reference to the last frame's buffer. In that case this
        // moves to a new buffer instead of painting over pixels in use.
        if (av_frame_make_writable(_frame.get()) < 0) throw std::bad_alloc();
        const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<const uint8_t*>(canvas.Pixels())};
        const int strides[AV_NUM_DATA_POINTERS] = {ClipWidth * static_cast<int>(sizeof(uint32_t))};
        sws_scale(_scaler.get(), planes, strides, 0, ClipHeight, _frame->data, _frame->linesize);
        // Counted in units of the encoder's time base, 1/24 second: frame 36 is shown at 1.5
        // seconds.
        _frame->pts = number;
        return *_frame;
    }

private:
    struct Free {
        void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
        void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    };

    std::unique_ptr<SwsContext, Free> _scaler{sws_getContext(ClipWidth, ClipHeight, AV_PIX_FMT_RGB32, ClipWidth,
                                                             ClipHeight, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                                             nullptr, nullptr)};
    std::unique_ptr<AVFrame, Free> _frame{av_frame_alloc()};
};

}  // namespace

std::string Photograph(const Scene& scene) {
    return ScenePainter(scene, StillWidth, StillHeight, 1).Paint({}).Jpeg(StillQuality);
}

std::string Film(const Scene& scene, Clip clip, const Samples& sound) {
    MediaWriter writer("mp4");
    const int video = writer.AddStream("libx264", ConfigureVideo);
    // The sound stream is added while the argument is evaluated, so both streams exist before the
    // first data is written.
    writer.WriteSound(writer.AddSoundStream("aac", SoundBitsPerSecond), sound);

    // Given the largest zoom that MomentOf returns; the still above is never zoomed and passes 1.
    ScenePainter painter(scene, ClipWidth, ClipHeight, LongestZoom);
    FrameConverter converter;
    // The end itself is left out: 4.5 seconds give frames 0 to 107. For the idle loop this keeps
    // the first picture from appearing twice in a row at the seam.
    for (int number = 0; number < SecondsOf(clip) * FramesPerSecond; ++number) {
        const Moment moment = MomentOf(clip, static_cast<double>(number) / FramesPerSecond);
        writer.WriteFrame(video, converter.Convert(painter.Paint(moment), number));
    }
    return writer.Finish();
}

}  // namespace keepsake::bake
