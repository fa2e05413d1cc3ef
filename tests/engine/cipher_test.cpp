/*
 * Holds the string cipher to a fixed Triple DES result, and checks that texts survive the round
 * trip while cut cipher texts are refused.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(CipherTest, MatchesAnIndependentTripleDes) {
    const std::string expected("\x2d\x46\x59\x12\xd2\xfb\x05\xfa\xe7\x19\x90\xc4\xfe\x03\x37\xaa", 16);
    EXPECT_EQ(Cipher::Encipher("Kavorun!!", "open sesame"), expected);
}

TEST(CipherTest, EveryLengthComesBackAndABrokenTextDoesNot) {
    // Lengths 0 to 17 pass both sides of the 8-byte block edges at 8 and 16.
    for (std::string plain; plain.size() <= 17; plain.push_back('\x08')) {
        EXPECT_EQ(Cipher::Decipher(Cipher::Encipher(plain, "key"), "key"), plain);
    }
    const std::string whole = Cipher::Encipher("two blocks long", "key");
    // The 15 characters encipher to 16 bytes: 0 leaves nothing, 8 a whole block without the last
    // one, and 15 a broken block.
    for (const std::size_t length : {0, 8, 15}) EXPECT_FALSE(Cipher::Decipher(whole.substr(0, length), "key"));
}

}  // namespace
}  // namespace kv
