#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Triple DES in ECB mode with PKCS#7 padding, keyed by the MD5 digest of a pass phrase. It keeps a file from
/// casual editing, and no more: it neither authenticates nor stands up to an attack.
namespace kv::Cipher {

std::string Encipher(std::string_view plain, std::string_view passPhrase);

/// None when the length or the padding is wrong. Another pass phrase may also give garbage.
std::optional<std::string> Decipher(std::string_view enciphered, std::string_view passPhrase);

}  // namespace kv::Cipher
