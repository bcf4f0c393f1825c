/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a stream over the input,
 * let Drain run deflate or inflate to the end, and release the stream afterwards.
 */
#include "engine/core/Gzip.h"

#include <array>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace keepsake {

namespace {

// Adding 16 to the window size asks for the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

// The stream only points at the input, which must outlive it.
z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

std::optional<std::string> Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t maxLength) {
    std::string output;
    std::array<char, 16 * 1024> chunk;
    int status = Z_OK;
    // The limit is tested after each chunk, so the output passes maxLength by at most 16 KiB.
    // Input that breaks off makes inflate return something other than Z_OK, which ends the loop
    // without Z_STREAM_END.
    while (status == Z_OK && output.size() <= maxLength) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    if (status != Z_STREAM_END || output.size() > maxLength) return std::nullopt;
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    auto zipped = Drain(stream, deflate, Z_FINISH, std::string::npos);
    deflateEnd(&stream);
    return std::move(zipped).value();
}

std::optional<std::string> Gunzip(std::string_view zipped, size_t maxLength) {
    z_stream stream = StreamOver(zipped);
    if (inflateInit2(&stream, GzipWindowBits)) throw std::bad_alloc();
    auto bytes = Drain(stream, inflate, Z_NO_FLUSH, maxLength);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace keepsake
