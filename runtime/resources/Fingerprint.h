#pragma once

#include <string_view>

namespace keepsake {

/// What a downloaded file is checked against: its length and its CRC-32, in the signed form of the version file.
struct Fingerprint {
    int length = 0;
    int hash = 0;

    /// Throws `ResourceError` for 2 GiB or more.
    static Fingerprint Of(std::string_view bytes);

    /// Throws `ResourceError` for other bytes than these: "<what> length error…" or "<what> hash code error…".
    void Verify(std::string_view bytes, std::string_view what) const;

    bool operator==(const Fingerprint&) const = default;
};

}  // namespace keepsake
