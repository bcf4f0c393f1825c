/*
 * Demuxes and decodes one track of an MP4 that may lie inside a larger file. FFmpeg reads through
 * OnRead and OnSeek, which confine it to the slice and share _position. The constructor opens the
 * container, Select then sets up the decoder, and only after that can NextFrame, TimeOf and Rewind
 * be used. NextFrame asks the decoder first and calls FeedDecoder whenever it wants more input.
 */
#include "engine/media/Mp4Reader.h"

#include <array>
#include <mutex>
#include <span>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/media/MediaError.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

namespace {

constexpr int BufferSize = 32 * 1024;

void Check(int status) {
    if (status >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(status, text.data(), text.size());
    throw MediaError(std::string("The clip cannot be read: ") + text.data());
}

std::span<AVStream*> StreamsOf(const AVFormatContext& container) {
    return {container.streams, container.nb_streams};
}

}  // namespace

Mp4Reader::Mp4Reader(FileSlice source) : _source(std::move(source)), _file(_source.file, std::ios::binary) {
    static std::once_flag once;
    // The log level belongs to the whole process, and readers may be made on several threads.
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
    if (!_file) throw MediaError("The clip's file cannot be opened.");

    auto* buffer = static_cast<uint8_t*>(av_malloc(BufferSize));
    // FFmpeg keeps this pointer for its callbacks, so the reader must stay at one address for
    // life.
    _input.reset(avio_alloc_context(buffer, BufferSize, 0, this, &OnRead, nullptr, &OnSeek));
    AVFormatContext* container = avformat_alloc_context();
    if (!_input || !container) throw std::bad_alloc();
    container->pb = _input.get();
    // The format is not guessed, because some would follow addresses inside the file.
    Check(avformat_open_input(&container, nullptr, av_find_input_format("mp4"), nullptr));
    // Taken over only after success, since avformat_open_input frees the context itself when it
    // fails.
    _container.reset(container);
    CheckWhole();
}

// Members go in reverse order of declaration, so the container is closed while _input and _file
// still exist.
Mp4Reader::~Mp4Reader() = default;

void Mp4Reader::CheckWhole() const {
    for (AVStream* stream : StreamsOf(*_container)) {
        const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
        // Compares the last indexed sample of a track with the slice's length. In a slice of 1000
        // bytes, a last sample of 200 may start at 800 at the latest. Subtracting on the right
        // keeps a huge position from overflowing a sum.
        if (last && last->pos > _source.length - last->size) throw MediaError("The clip is cut short.");
    }
}

const AVStream* Mp4Reader::Find(Track track) const {
    const AVMediaType type = track == Track::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    for (const AVStream* stream : StreamsOf(*_container))
        if (stream->codecpar->codec_type == type) return stream;
    return nullptr;
}

void Mp4Reader::Select(Track track) {
    _stream = Find(track);
    const AVCodec* codec = _stream ? avcodec_find_decoder(_stream->codecpar->codec_id) : nullptr;
    if (!codec) throw MediaError("The clip has no such track that can be decoded.");
    // Lets the demuxer skip the other tracks; FeedDecoder still compares the index of what
    // arrives.
    for (AVStream* stream : StreamsOf(*_container))
        if (stream != _stream) stream->discard = AVDISCARD_ALL;

    _decoder.reset(avcodec_alloc_context3(codec));
    _packet.reset(av_packet_alloc());
    _frame.reset(av_frame_alloc());
    if (!_decoder || !_packet || !_frame) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(_decoder.get(), _stream->codecpar));
    // These settings must come before avcodec_open2. The limit on pixels bounds what a frame's
    // stated size can make the decoder allocate, and AV_EF_EXPLODE turns damage that it detects
    // into an error.
    _decoder->pkt_timebase = _stream->time_base;
    _decoder->max_pixels = int64_t{Bitmap::MaxSide} * Bitmap::MaxSide;
    _decoder->err_recognition = AV_EF_EXPLODE;
    Check(avcodec_open2(_decoder.get(), codec, nullptr));
}

const AVFrame* Mp4Reader::NextFrame() {
    int status = 0;
    while ((status = avcodec_receive_frame(_decoder.get(), _frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
    if (status == AVERROR_EOF) return nullptr;
    Check(status);
    return _frame.get();
}

// May send nothing, when the packet is of another track; the loop in NextFrame then simply calls
// again.
void Mp4Reader::FeedDecoder() {
    av_packet_unref(_packet.get());
    const int status = av_read_frame(_container.get(), _packet.get());
    // A null packet starts draining, so that frames held back for reordering still come out before
    // NextFrame reports the end.
    if (status == AVERROR_EOF) return Check(avcodec_send_packet(_decoder.get(), nullptr));
    Check(status);
    if (_packet->stream_index == _stream->index) Check(avcodec_send_packet(_decoder.get(), _packet.get()));
}

double Mp4Reader::TimeOf(const AVFrame& frame) const {
    const int64_t stamp = frame.best_effort_timestamp;
    // Stamps count in units of the stream's time base: 12000 at 1/24000 is 0.5 s. A frame without
    // a stamp counts as 0.
    return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * av_q2d(_stream->time_base);
}

void Mp4Reader::Rewind() {
    Check(av_seek_frame(_container.get(), _stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops frames from before the seek and ends draining; otherwise a decoder that had reached
    // the end would go on reporting it.
    avcodec_flush_buffers(_decoder.get());
}

int Mp4Reader::OnRead(void* reader, uint8_t* bytes, int count) {
    auto& self = *static_cast<Mp4Reader*>(reader);
    // Clipped to the slice: at position 990 of 1000, a request for 32768 bytes gets 10, and the
    // next one gets the end of file.
    const int64_t wanted = std::min<int64_t>(count, self._source.length - self._position);
    if (wanted <= 0) return AVERROR_EOF;
    self._file.seekg(self._source.offset + self._position);
    if (!self._file.read(reinterpret_cast<char*>(bytes), wanted)) return AVERROR(EIO);
    self._position += wanted;
    return static_cast<int>(wanted);
}

int64_t Mp4Reader::OnSeek(void* reader, int64_t offset, int whence) {
    auto& self = *static_cast<Mp4Reader*>(reader);
    // FFmpeg asks for the size through this same callback, so that must be answered before the
    // offset is considered.
    if (whence & AVSEEK_SIZE) return self._source.length;
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return self._position = offset;
}

void Mp4Reader::Free::operator()(AVCodecContext* decoder) const {
    avcodec_free_context(&decoder);
}

void Mp4Reader::Free::operator()(AVFormatContext* container) const {
    avformat_close_input(&container);
}

void Mp4Reader::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void Mp4Reader::Free::operator()(AVIOContext* input) const {
    // The buffer is taken from the context, because FFmpeg may have replaced the one allocated in
    // the constructor.
    av_free(input->buffer);
    avio_context_free(&input);
}

void Mp4Reader::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

}  // namespace keepsake
