#pragma once

#include <fstream>
#include <memory>

#include "engine/core/FileSlice.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace keepsake {

/// Decodes one track of an MP4 with FFmpeg, on whichever thread owns it. Every failure throws `MediaError`.
class Mp4Reader {
public:
    enum class Track { Picture, Sound };

    /// Reads the header, and checks that the file holds all that it promises.
    explicit Mp4Reader(FileSlice source);
    ~Mp4Reader();

    /// The first of that kind; null when there is none.
    const AVStream* Find(Track track) const;

    /// Once, before any reading.
    void Select(Track track);
    /// Good until the next call; null at the end.
    const AVFrame* NextFrame();
    /// In seconds.
    double TimeOf(const AVFrame& frame) const;
    void Rewind();

private:
    struct Free {
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVFormatContext* container) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVIOContext* input) const;
        void operator()(AVPacket* packet) const;
    };

    static int OnRead(void* reader, uint8_t* bytes, int count);
    static int64_t OnSeek(void* reader, int64_t offset, int whence);

    void CheckWhole() const;
    void FeedDecoder();

    FileSlice _source;
    std::ifstream _file;
    int64_t _position = 0;
    std::unique_ptr<AVIOContext, Free> _input;
    std::unique_ptr<AVFormatContext, Free> _container;
    const AVStream* _stream = nullptr;
    std::unique_ptr<AVCodecContext, Free> _decoder;
    std::unique_ptr<AVPacket, Free> _packet;
    std::unique_ptr<AVFrame, Free> _frame;
};

}  // namespace keepsake
