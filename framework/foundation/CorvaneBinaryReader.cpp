#include "framework/foundation/CorvaneBinaryReader.h"

#include <bit>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

namespace keepsake {

uint8_t CorvaneBinaryReader::ReadByte() {
    return static_cast<uint8_t>(Take(1).front());
}

int CorvaneBinaryReader::Read7BitEncodedInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const uint8_t byte = ReadByte();
        value |= (byte & 0x7Fu) << shift;
        if (byte < 0x80) return static_cast<int>(value);
    }
    throw ParseError("7 bit encoded int is invalid.");
}

float CorvaneBinaryReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadUnsigned(sizeof(float))));
}

std::string CorvaneBinaryReader::ReadString() {
    return std::string(Take(static_cast<uint32_t>(Read7BitEncodedInt())));
}

DateTime CorvaneBinaryReader::ReadDateTime() {
    return DateTime(static_cast<int64_t>(ReadUnsigned(sizeof(int64_t))));
}

std::string_view CorvaneBinaryReader::Take(size_t count) {
    if (count > _rest.size()) throw ParseError(Format("{0} bytes are needed and {1} are left.", count, _rest.size()));
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

uint64_t CorvaneBinaryReader::ReadUnsigned(size_t byteCount) {
    uint64_t value = 0;
    for (size_t i = 0; i < byteCount; ++i) value |= uint64_t{ReadByte()} << 8 * i;
    return value;
}

}  // namespace keepsake
