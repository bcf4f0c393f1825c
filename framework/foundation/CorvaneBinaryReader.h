#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"

namespace keepsake {

/// Reads little-endian values from bytes that it does not own. Reading past their end throws `ParseError`.
class CorvaneBinaryReader {
public:
    explicit CorvaneBinaryReader(std::string_view bytes) : _rest(bytes) {}

    uint8_t ReadByte();
    bool ReadBoolean() { return ReadByte() != 0; }
    /// Seven bits to a byte, the lowest first, with the high bit set while more follow.
    int Read7BitEncodedInt();
    float ReadSingle();
    /// A 7-bit-encoded length, then that many bytes.
    std::string ReadString();

    /// Four bytes, where `ReadColor` takes four floats.
    Color ReadColor32() { return {ReadChannel(), ReadChannel(), ReadChannel(), ReadChannel()}; }
    Color ReadColor() { return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()}; }
    DateTime ReadDateTime();
    Rect ReadRect() { return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()}; }
    Vec2 ReadVector2() { return {ReadSingle(), ReadSingle()}; }
    Vec3 ReadVector3() { return {ReadSingle(), ReadSingle(), ReadSingle()}; }
    Vec4 ReadVector4() { return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()}; }
    Vec4 ReadQuaternion() { return ReadVector4(); }

private:
    std::string_view Take(size_t count);
    uint64_t ReadUnsigned(size_t byteCount);
    float ReadChannel() { return ReadByte() / 255.0f; }

    std::string_view _rest;
};

}  // namespace keepsake
