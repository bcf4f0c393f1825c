/*
 * Drives FFmpeg to encode frames and collect them in a media file held in a string. All streams
 * come first, because the first call of Encode writes the header that describes them. Frames then
 * pass through Encode, and Finish drains each encoder before it writes the trailer. FFmpeg reaches
 * the string only through OnWrite and OnSeek, which get the writer's own address, so the object
 * must not move.
 */
#include "bake/media/MediaWriter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace keepsake::bake {
namespace {

constexpr int OutputBufferSize = 1 << 16;

// FFmpeg reports a failure as a negative number; zero and above is success. `step` completes the
// sentence "cannot ...".
void Check(int result, const char* step) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", step, reason));
}

// Gives the pointer back so that it can wrap a call in place; FFmpeg's allocators answer a lack of
// memory with null.
template <class T>
T* Allocated(T* object) {
    if (!object) throw std::bad_alloc();
    return object;
}

struct FreeBuffer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

}  // namespace

void MediaWriter::Free::operator()(AVCodecContext* encoder) const {
    avcodec_free_context(&encoder);
}

void MediaWriter::Free::operator()(AVFormatContext* container) const {
    // This frees the streams too, but not the custom output in `pb`, which has its own owner.
    avformat_free_context(container);
}

void MediaWriter::Free::operator()(AVIOContext* output) const {
    // avio_context_free leaves the buffer alone, so it is freed first, while the context can still
    // be asked for it. FFmpeg may have replaced the one given at creation.
    av_free(output->buffer);
    avio_context_free(&output);
}

MediaWriter::MediaWriter(const char* container) {
    av_log_set_level(AV_LOG_ERROR);
    // FFmpeg may free or replace this buffer itself, so it has to come from av_malloc.
    auto* buffer = static_cast<uint8_t*>(Allocated(av_malloc(OutputBufferSize)));
    _output.reset(Allocated(avio_alloc_context(buffer, OutputBufferSize, 1, this, nullptr, OnWrite, OnSeek)));

    AVFormatContext* context = nullptr;
    Check(avformat_alloc_output_context2(&context, nullptr, container, nullptr), "create the container");
    _container.reset(context);
    context->pb = _output.get();
    context->flags |= AVFMT_FLAG_BITEXACT;  // No random stream serials, no version stamps.
    context->max_interleave_delta = 0;      // Holds one stream back for as long as the other takes to catch up.
}

// Members are destroyed in reverse order of declaration: the encoders, then the container, then
// the output that the container points to.
MediaWriter::~MediaWriter() = default;

int MediaWriter::AddStream(const char* encoder, const std::function<void(AVCodecContext&)>& configure) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec) throw std::runtime_error(fmt::format("FFmpeg has no encoder '{}'", encoder));

    AVCodecContext& context = *_encoders.emplace_back(Allocated(avcodec_alloc_context3(codec)));
    context.flags |= AV_CODEC_FLAG_BITEXACT;
    // Containers such as MP4 keep the encoder's setup data in their header and not in the packets.
    // The encoder must know this before it opens.
    if (_container->oformat->flags & AVFMT_GLOBALHEADER) context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Runs after the flags are set, so a `configure` that assigned `flags` outright would lose
    // them.
    configure(context);
    Check(avcodec_open2(&context, codec, nullptr), "open the encoder");

    AVStream* stream = Allocated(avformat_new_stream(_container.get(), nullptr));
    // Only a wish: writing the header may give the stream another time base, which is why Encode
    // rescales each packet.
    stream->time_base = context.time_base;
    // Comes after the encoder is opened, since opening fills in the setup data that is copied
    // here.
    Check(avcodec_parameters_from_context(stream->codecpar, &context), "describe the stream");
    // Each call adds one encoder and one stream, so this number is also the encoder's place in
    // _encoders.
    return stream->index;
}

int MediaWriter::AddSoundStream(const char* encoder, int bitsPerSecond) {
    return AddStream(encoder, [bitsPerSecond](AVCodecContext& context) {
        // Planar floats keep left and right in separate planes, which WriteSound fills one by one.
        context.sample_fmt = AV_SAMPLE_FMT_FLTP;
        context.sample_rate = SampleRate;
        // One tick is one sample, so WriteSound can use a sample's index as its `pts`.
        context.time_base = {1, SampleRate};
        context.bit_rate = bitsPerSecond;
        av_channel_layout_default(&context.ch_layout, 2);
    });
}

void MediaWriter::WriteFrame(int stream, const AVFrame& frame) {
    Encode(stream, &frame);
}

void MediaWriter::WriteSound(int stream, const Samples& samples) {
    const AVCodecContext& encoder = *_encoders.at(stream);
    const auto total = static_cast<int64_t>(samples.left.size());
    // Cuts the sound into frames of the size the encoder asks for; only the last may be shorter.
    // With a frame size of 1024, 2500 samples become 1024, 1024 and 452. The encoder must have a
    // fixed frame size, and the right channel must be as long as the left.
    for (int64_t start = 0; start < total; start += encoder.frame_size) {
        const std::unique_ptr<AVFrame, FreeBuffer> frame(Allocated(av_frame_alloc()));
        frame->format = encoder.sample_fmt;
        frame->nb_samples = static_cast<int>(std::min<int64_t>(encoder.frame_size, total - start));
        frame->pts = start;
        Check(av_channel_layout_copy(&frame->ch_layout, &encoder.ch_layout), "describe a frame");
        Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
        std::copy_n(samples.left.begin() + start, frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
        std::copy_n(samples.right.begin() + start, frame->nb_samples, reinterpret_cast<float*>(frame->data[1]));
        Encode(stream, frame.get());
    }
}

std::string MediaWriter::Finish() {
    // Encoders hold frames back, and their last packets come out only now. After this they accept
    // no more frames.
    for (int stream = 0; stream < std::ssize(_encoders); ++stream) Encode(stream, nullptr);
    Check(av_write_trailer(_container.get()), "finish the file");
    // The string is moved out, so the writer is of no use afterwards.
    return std::move(_file);
}

void MediaWriter::Encode(int stream, const AVFrame* frame) {
    if (!_hasHeader) Check(avformat_write_header(_container.get(), nullptr), "begin the file");
    _hasHeader = true;

    AVCodecContext* encoder = _encoders.at(stream).get();
    Check(avcodec_send_frame(encoder, frame), "encode a frame");
    const std::unique_ptr<AVPacket, FreeBuffer> packet(Allocated(av_packet_alloc()));
    while (true) {
        const int result = avcodec_receive_packet(encoder, packet.get());
        // The encoder wants another frame, or is fully drained. Neither is a failure, as one frame
        // may yield no packet or several.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encode a frame");
        // Without a duration the last picture of a video would not count towards its length.
        if (encoder->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration == 0) packet->duration = 1;
        // Must follow the line above, so that the duration is converted as well. A `pts` of 3 at
        // 1/30 becomes 1536 if the stream uses 1/15360.
        av_packet_rescale_ts(packet.get(), encoder->time_base, _container->streams[stream]->time_base);
        packet->stream_index = stream;
        // This takes over the packet's data and leaves the packet blank, ready for the next round.
        Check(av_interleaved_write_frame(_container.get(), packet.get()), "write a packet");
    }
}

int MediaWriter::OnWrite(void* writer, uint8_t* bytes, int count) {
    auto& self = *static_cast<MediaWriter*>(writer);
    // Grows the file only when the write goes past its end. After a seek back, 10 bytes at
    // position 20 of a 100-byte file replace what was there. A gap left by a seek beyond the end
    // is filled with zeros.
    self._file.resize(std::max(self._file.size(), self._position + count));
    std::copy_n(bytes, count, self._file.data() + self._position);
    self._position += count;
    return count;
}

int64_t MediaWriter::OnSeek(void* writer, int64_t offset, int whence) {
    auto& self = *static_cast<MediaWriter*>(writer);
    // FFmpeg asks for the size this way, and the position must stay as it is.
    if (whence == AVSEEK_SIZE) return std::ssize(self._file);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    self._position = static_cast<size_t>(offset);
    return offset;
}

}  // namespace keepsake::bake
