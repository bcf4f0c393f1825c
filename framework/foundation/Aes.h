#pragma once

#include <string>
#include <string_view>

namespace keepsake {

enum class CipherMode { CBC, ECB, CFB };
enum class PaddingMode { PKCS7, None, Zeros };

/// One setting of the AES cipher. Both operations throw `std::invalid_argument` for a key that is not 16, 24 or 32
/// bytes, a vector that is not 16 (ECB needs none), and data that does not fit the padding.
struct Aes {
    std::string_view key;
    std::string_view iv;
    CipherMode mode = CipherMode::CBC;
    PaddingMode padding = PaddingMode::PKCS7;

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view cipher) const;
};

}  // namespace keepsake
