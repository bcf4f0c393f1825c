/*
 * Finds a clip's length from its Ogg bytes alone, and puts off decoding until a voice needs the
 * samples. The bytes are kept for the clip's whole life, since both decoding and streaming read
 * them in place.
 */
#include "engine/media/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/media/Audio.h"

namespace keepsake {
namespace {

// The size is given because the mark ends in a zero byte, where a plain literal would stop.
constexpr std::string_view PageMark{"OggS\0", 5};
constexpr size_t PagePositionOffset = 6;
constexpr std::string_view VorbisMark = "\x01vorbis";
constexpr size_t VorbisRateOffset = 12;

uint64_t LittleEndianAt(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) throw AudioError("The Ogg file is cut short.");
    uint64_t value = 0;
    // The lowest byte comes first: 44 AC 00 00 in hexadecimal gives 0xAC44, or 44100.
    for (size_t i = 0; i < size; ++i) value |= uint64_t{static_cast<uint8_t>(bytes[offset + i])} << 8 * i;
    return value;
}

/// Read from the container, because the mixer decodes nothing without a device: the first page holds the sample rate,
/// and the last the number of samples so far.
double SecondsOf(std::string_view ogg) {
    const size_t header = ogg.find(VorbisMark);
    if (!ogg.starts_with(PageMark) || header == std::string_view::npos) throw AudioError("It is not Ogg Vorbis.");
    const uint64_t rate = LittleEndianAt(ogg, header + VorbisRateOffset, sizeof(uint32_t));
    const uint64_t samples = LittleEndianAt(ogg, ogg.rfind(PageMark) + PagePositionOffset, sizeof(uint64_t));
    // A position with its top bit set, such as all ones, is no sample count.
    if (rate == 0 || !std::in_range<int64_t>(samples)) throw AudioError("The Ogg file has no length.");
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace

// `_ogg` is declared before `_seconds`, so it is filled by the time it is parsed.
AudioClip::AudioClip(std::string ogg) : _audio(Audio::Share()), _ogg(std::move(ogg)), _seconds(SecondsOf(_ogg)) {}

AudioClip::~AudioClip() {
    if (_decoded) Mix_FreeChunk(_decoded);
}

Mix_Chunk* AudioClip::Decoded() {
    // SDL_TRUE hands the reader to the mixer to close. A failure leaves null, so the next call
    // tries again.
    if (!_decoded) _decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(_ogg.data(), static_cast<int>(_ogg.size())), SDL_TRUE);
    return _decoded;
}

}  // namespace keepsake
