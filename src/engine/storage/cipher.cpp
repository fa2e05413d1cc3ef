/*
 * Enciphers and deciphers whole strings in memory. Both directions share `Transform`, which
 * derives the key and runs the blocks in place; they differ in the key setter they pass and in who
 * handles padding. `Encipher` pads before the transform, while `Decipher` checks and strips the
 * padding after it. A failure inside the library throws, whereas unsuitable input to `Decipher`
 * gives none.
 */
#include "engine/storage/cipher.h"

#include <mbedtls/des.h>
#include <mbedtls/md.h>

#include <array>
#include <stdexcept>

namespace kv::Cipher {
namespace {

constexpr std::size_t kBlockSize = 8;

using Key = std::array<unsigned char, 2 * MBEDTLS_DES_KEY_SIZE>;
using KeySetter = int (*)(mbedtls_des3_context*, const unsigned char*);

/// `bytes` is a whole number of blocks.
std::string Transform(std::string bytes, std::string_view passPhrase, KeySetter setKey) {
    mbedtls_des3_context context;
    mbedtls_des3_init(&context);

    Key key{};
    const auto* phrase = reinterpret_cast<const unsigned char*>(passPhrase.data());
    // The 16 bytes of the digest fill the two 8-byte DES keys exactly. A failure here skips the
    // loop but still reaches the call that frees the context.
    bool done = mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_MD5), phrase, passPhrase.size(), key.data()) == 0 &&
                setKey(&context, key.data()) == 0;
    for (std::size_t at = 0; done && at < bytes.size(); at += kBlockSize) {
        auto* block = reinterpret_cast<unsigned char*>(&bytes[at]);
        done = mbedtls_des3_crypt_ecb(&context, block, block) == 0;
    }

    mbedtls_des3_free(&context);
    if (!done) throw std::runtime_error("Mbed TLS could not run MD5 or Triple DES");
    return bytes;
}

}  // namespace

std::string Encipher(std::string_view plain, std::string_view passPhrase) {
    // From 1 to 8, never 0: 13 bytes get 3 more, and 16 get 8, so the last byte can always tell
    // how many to strip.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    return Transform(std::string(plain).append(padding, static_cast<char>(padding)), passPhrase,
                     mbedtls_des3_set2key_enc);
}

std::optional<std::string> Decipher(std::string_view enciphered, std::string_view passPhrase) {
    // Refusing empty input also keeps `back()` below valid.
    if (enciphered.empty() || enciphered.size() % kBlockSize != 0) return std::nullopt;
    std::string plain = Transform(std::string(enciphered), passPhrase, mbedtls_des3_set2key_dec);

    const std::size_t padding = static_cast<unsigned char>(plain.back());
    // The text holds at least one block, so a count of at most 8 cannot exceed its length.
    if (padding == 0 || padding > kBlockSize || !plain.ends_with(std::string(padding, plain.back()))) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace kv::Cipher
