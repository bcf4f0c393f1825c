/*
 * Encrypts and decrypts whole strings with AES through OpenSSL. Both directions share `Run`, which
 * picks the cipher from key length and mode and throws `std::invalid_argument` when the key,
 * vector or data does not fit.
 */
#include "framework/foundation/Aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Format.h"

namespace keepsake {
namespace {

constexpr size_t BlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(const Aes& aes, std::string_view input, bool encrypt) {
    const char* mode = aes.mode == CipherMode::CBC ? "CBC" : aes.mode == CipherMode::ECB ? "ECB" : "CFB8";
    // A key of 32 bytes in CBC mode asks for "AES-256-CBC"; a length AES lacks finds no cipher.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(Format("AES-{0}-{1}", aes.key.size() * 8, mode).c_str());
    if (!cipher) throw std::invalid_argument("An AES key has 16, 24 or 32 bytes.");
    // OpenSSL gets only a pointer to the vector and reads a full block from it, so the length is
    // checked here.
    if (aes.mode != CipherMode::ECB && aes.iv.size() != BlockSize)
        throw std::invalid_argument("An AES initialisation vector has 16 bytes.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS7 can add up to one whole block.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    const bool succeeded = EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(aes.key), Bytes(aes.iv), encrypt) &&
                           EVP_CIPHER_CTX_set_padding(context.get(), aes.padding == PaddingMode::PKCS7) &&
                           EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
                           EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!succeeded) throw std::invalid_argument("The data does not fit the AES key and padding.");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Aes::Encrypt(std::string_view plain) const {
    std::string padded(plain);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16.
    if (padding == PaddingMode::Zeros) padded.resize((plain.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Run(*this, padded, true);
}

std::string Aes::Decrypt(std::string_view cipher) const {
    // Zero padding stays on the result, as the original length is not stored.
    return Run(*this, cipher, false);
}

}  // namespace keepsake
