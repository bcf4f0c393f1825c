/*
 * Reduces bytes to a length and a CRC-32 and compares them with the expected pair, length first,
 * so a file that was cut short is reported as a length error.
 */
#include "runtime/resources/Fingerprint.h"

#include <utility>

#include <zlib.h>

#include "engine/core/Format.h"
#include "runtime/resources/ResourceError.h"

namespace keepsake {

Fingerprint Fingerprint::Of(std::string_view bytes) {
    // Guards the cast of the length to `int` below.
    if (!std::in_range<int>(bytes.size())) throw ResourceError("A resource file must be smaller than 2 GiB.");
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // The upper half of the unsigned range turns negative: a CRC of 0xFFFFFFFF becomes -1.
    return {static_cast<int>(bytes.size()), static_cast<int>(crc)};
}

void Fingerprint::Verify(std::string_view bytes, std::string_view what) const {
    const Fingerprint got = Of(bytes);
    if (got.length != length)
        throw ResourceError(Format("{0} length error, need '{1}', downloaded '{2}'.", what, length, got.length));
    if (got.hash != hash)
        throw ResourceError(Format("{0} hash code error, need '{1}', downloaded '{2}'.", what, hash, got.hash));
}

}  // namespace keepsake
