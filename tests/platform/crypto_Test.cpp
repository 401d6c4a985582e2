/*
 * Checks the digest, key derivation, cipher, Base64, deflate and random helpers against known
 * answers and against input they must refuse. Operations that can fail return an optional-like
 * result, so each test asserts that it holds a value before reading it, and expects it to be empty
 * for bad input. Encoding and decoding are also run back to back to show that they undo each
 * other. The tests share no state.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

using namespace platform::crypto;

namespace {
// Reads the result without a check, so it may be given only well-formed hex literals.
Bytes Hex(std::string_view h) { return *FromHex(h); }
}

TEST(Crypto, DigestsKnownAnswers)
{
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(ToHex(Sha256(ToBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Md5OfTwoPiecesIsThatOfTheirJoin)
{
    // Written over a longer earlier digest: nothing of it may be left behind.
    std::string out(64, 'x');
    // The output string is reused and starts at 64 characters, so the call must also shorten it to
    // the 32 of an MD5 text.
    Md5HexInto(out, "The quick brown fox ", "jumps over the lazy dog");
    EXPECT_EQ(out, "9e107d9d372bb6826bd81d3542a419d6");
    // Either piece may be empty, and so may both; the split must not change the digest.
    const struct {
        std::string_view first, second;
    } cases[] = {{"", ""}, {"", "abc"}, {"abc", ""}, {"{\"a\":1}", "secret"}};
    for (const auto& c : cases) {
        Md5HexInto(out, c.first, c.second);
        EXPECT_EQ(out, Md5Hex(std::string(c.first) + std::string(c.second))) << c.first << " + " << c.second;
    }
}

TEST(Crypto, Pbkdf2HmacSha1Rfc6070)
{
    auto one = Pbkdf2HmacSha1(ToBytes("password"), ToBytes("salt"), 1, 20);
    ASSERT_TRUE(one);
    EXPECT_EQ(ToHex(*one), "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    auto many = Pbkdf2HmacSha1(ToBytes("password"), ToBytes("salt"), 4096, 20);
    ASSERT_TRUE(many);
    EXPECT_EQ(ToHex(*many), "4b007901b765489abead49d926f721d065a429c1");
    // Zero iterations are refused instead of giving a key.
    EXPECT_FALSE(Pbkdf2HmacSha1(ToBytes("p"), ToBytes("s"), 0, 20));
}

TEST(Crypto, AesCbcNistVectorAndPadding)
{
    Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes block = Hex("6bc1bee22e409f96e93d7e117393172a");
    auto enc = Aes256CbcEncrypt(key, iv, block);
    ASSERT_TRUE(enc);
    ASSERT_EQ(enc->size(), 32u); // a full padding block follows
    // The plain text fills exactly one block, so only the first 16 bytes can be compared with the
    // vector; the rest is encrypted padding.
    EXPECT_EQ(ToHex(Bytes(enc->begin(), enc->begin() + 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    auto dec = Aes256CbcDecrypt(key, iv, *enc);
    ASSERT_TRUE(dec);
    EXPECT_EQ(*dec, block);

    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u}) {
        auto c = Aes256CbcEncrypt(key, iv, Bytes(n, 7));
        ASSERT_TRUE(c);
        // Padding always adds between 1 and 16 bytes: 15 gives 16, while 16 gives 32 and 0 gives
        // 16.
        EXPECT_EQ(c->size(), 16 * (n / 16 + 1)) << n;
    }
    EXPECT_FALSE(Aes256CbcDecrypt(key, iv, Bytes(17, 1)));      // not a multiple of 16
    Bytes tampered = *enc;
    // Changing the last ciphertext byte garbles the whole last block once decrypted, so its
    // padding no longer fits.
    tampered.back() ^= 0x55;
    EXPECT_FALSE(Aes256CbcDecrypt(key, iv, tampered));          // bad padding
    EXPECT_FALSE(Aes256CbcEncrypt(Bytes(16), iv, block));       // short key
}

TEST(Crypto, Base64Rfc4648AndStrictDecode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(Base64Encode(ToBytes(plain)), coded);
        auto back = Base64Decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(ToString(*back), plain);
    }
    // Refused are missing, surplus or misplaced padding, characters outside the alphabet, a
    // trailing newline, and "Zh==", whose unused low bits are not zero.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "{\"a\":1}", "Zh==", "=Zg=", "Zm=v"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Crypto, RawDeflateKnownAnswersAndLimits)
{
    auto abc = DeflateRaw(ToBytes("abc"), 9);
    ASSERT_TRUE(abc);
    EXPECT_EQ(Base64Encode(*abc), "S0xKBgA=");
    auto empty = DeflateRaw({}, 9);
    ASSERT_TRUE(empty);
    EXPECT_EQ(Base64Encode(*empty), "AwA=");

    Bytes big(100000, 'x');
    auto packed = DeflateRaw(big, 9);
    ASSERT_TRUE(packed);
    auto unpacked = InflateRaw(*packed, big.size());
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, big);
    // The limit is exact: the true size passes above, one byte less fails.
    EXPECT_FALSE(InflateRaw(*packed, big.size() - 1));                         // past the limit
    EXPECT_FALSE(InflateRaw(Bytes(packed->begin(), packed->begin() + 5), 1 << 20)); // truncated
    EXPECT_FALSE(InflateRaw(ToBytes("abc"), 1 << 20));                        // not deflate
}

TEST(Crypto, ConstantTimeEqualsAndRandomBytes)
{
    EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abcd"));
    EXPECT_EQ(RandomBytes(16).size(), 16u);
    // Two draws of 16 bytes could match only by a negligible chance.
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
}
