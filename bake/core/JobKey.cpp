/*
 * Chains SHA-256 over the parts of a key. Each Add hashes the previous digest's text followed by
 * the new bytes, so both the order of the parts and the borders between them count: "ab" then "c"
 * differs from "a" then "bc".
 */
#include "bake/core/JobKey.h"

#include <array>
#include <memory>

#include <openssl/evp.h>

namespace keepsake::bake {

namespace {

constexpr size_t DigestBytes = 16;

std::string Digest(std::string_view previous, std::string_view bytes) {
    // Fetched once and shared by later calls, as a fetch is slow next to hashing a short text.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                                        EVP_MD_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    EVP_DigestInit_ex(context.get(), sha256.get(), nullptr);
    EVP_DigestUpdate(context.get(), previous.data(), previous.size());
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);

    constexpr const char* Digits = "0123456789abcdef";
    std::string text;
    // Half of the SHA-256 digest is kept, as 32 digits. Byte 175 gives 10 and 15, so "af".
    for (size_t i = 0; i < DigestBytes; ++i) {
        text += Digits[digest[i] / 16];
        text += Digits[digest[i] % 16];
    }
    return text;
}

}  // namespace

JobKey::JobKey(std::string_view baker, int version) {
    // The int version converts to double and goes through the overload for numbers.
    Add(baker).Add(version);
}

JobKey& JobKey::Add(std::string_view bytes) {
    _digest = Digest(_digest, bytes);
    return *this;
}

JobKey& JobKey::Add(double number) {
    // Hashes the number's bytes in memory, so 0.0 and -0.0 give different keys.
    return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

}  // namespace keepsake::bake
