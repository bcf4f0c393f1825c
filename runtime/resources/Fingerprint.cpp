#include "runtime/resources/Fingerprint.h"

#include <utility>

#include <zlib.h>

#include "runtime/resources/ResourceError.h"

namespace keepsake {

Fingerprint Fingerprint::Of(std::string_view bytes) {
    if (!std::in_range<int>(bytes.size())) throw ResourceError("A resource file must be smaller than 2 GiB.");
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return {static_cast<int>(bytes.size()), static_cast<int>(crc)};
}

}  // namespace keepsake
