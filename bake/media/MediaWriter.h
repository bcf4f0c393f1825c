#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bake/sound/Samples.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;

namespace keepsake::bake {

/// Encodes streams into one media file in memory, the same bytes each time. Add every stream, write to them in any
/// order, then Finish. Every failure throws std::runtime_error.
///
///     MediaWriter writer("ogg");
///     writer.WriteSound(writer.AddSoundStream("libvorbis", 96'000), samples);
///     std::string file = writer.Finish();
class MediaWriter {
public:
    /// `container` is FFmpeg's name for it: "ogg", "mp4".
    explicit MediaWriter(const char* container);
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    /// Adds a stream and gives its number. `configure` sets up the encoder, its time base included, before it opens.
    int AddStream(const char* encoder, const std::function<void(AVCodecContext&)>& configure);
    /// The same for stereo sound: "libvorbis", "aac".
    int AddSoundStream(const char* encoder, int bitsPerSecond);

    /// The frame's `pts` is in the encoder's time base.
    void WriteFrame(int stream, const AVFrame& frame);
    /// Writes the whole of a sound stream.
    void WriteSound(int stream, const Samples& samples);

    /// Drains the encoders and gives the file.
    std::string Finish();

private:
    struct Free {
        void operator()(AVCodecContext* encoder) const;
        void operator()(AVFormatContext* container) const;
        void operator()(AVIOContext* output) const;
    };

    static int OnWrite(void* writer, uint8_t* bytes, int count);
    static int64_t OnSeek(void* writer, int64_t offset, int whence);

    /// No frame drains the encoder.
    void Encode(int stream, const AVFrame* frame);

    std::string _file;
    size_t _position = 0;
    bool _hasHeader = false;
    std::unique_ptr<AVIOContext, Free> _output;
    std::unique_ptr<AVFormatContext, Free> _container;
    std::vector<std::unique_ptr<AVCodecContext, Free>> _encoders;
};

}  // namespace keepsake::bake
