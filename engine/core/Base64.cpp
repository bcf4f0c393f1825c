#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::string packed = Join(SplitWords(text), "");
    const size_t padding = packed.size() - (packed.find_last_not_of('=') + 1);
    std::string bytes(packed.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
    const bool paddedAtEndOnly = packed.find('=') >= packed.size() - padding;
    if (length < 0 || static_cast<size_t>(length) != packed.size() / 4 * 3 || padding > 2 || !paddedAtEndOnly)
        throw ParseError("The text is not Base64.");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace keepsake
