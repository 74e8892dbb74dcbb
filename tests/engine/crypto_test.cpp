/*
 * Checks the ciphers, digests and encodings against fixed answers, so that an error made alike in
 * both directions cannot hide in a round trip. Each group also feeds in malformed input and
 * expects CryptoError. Binary results are compared as hex, which makes the encoding helpers part
 * of the cipher tests.
 */
#include <gtest/gtest.h>

#include "engine/crypto/aes.hpp"
#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/crypto/rsa.hpp"

// The expected values were made with the openssl command: enc, dgst, genrsa and pkeyutl.
namespace lumaloo {
namespace {

// 16 bytes, the block size of AES, whatever the size of the key.
constexpr std::string_view kIv = "fedcba9876543210";

// The keys have 16, 24 and 32 bytes. Padding is added even to full blocks: the empty text becomes
// one block, and the 16 bytes of the second case become two.
TEST(Ciphers, AesMatchesKnownAnswersForEveryKeySize) {
    const struct {
        std::string_view key, plain, cipherHex;
    } cases[] = {
        {"0123456789abcdef", "", "3c492cedd954cc383f3d3ee93e728484"},
        {"0123456789abcdef01234567", "exactly 16 bytes",
         "267bc3e58fe551e47a4cfc5017fb11d83a0a73eb886ed8fa54236772937b5e6c"},
        {"0123456789abcdef0123456789abcdef", "小羊", "6437ccba705fb0045ec8115b3ee1b5e4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLowerHex(AesEncrypt(c.key, kIv, c.plain)), c.cipherHex);
        EXPECT_EQ(AesDecrypt(c.key, kIv, FromHex(c.cipherHex)), c.plain);
    }
}

TEST(Ciphers, AesRefusesWrongSizesAndWrongPadding) {
    const std::string key(16, 'k');
    const std::string cipher = AesEncrypt(key, kIv, "exactly 16 bytes");
    EXPECT_THROW(AesEncrypt("short", kIv, ""), CryptoError);
    EXPECT_THROW(AesEncrypt(key, "short", ""), CryptoError);
    // The whole cipher has 32 bytes. Length 0 has no block to hold padding and 31 is no multiple
    // of 16. Length 16 decrypts, but its last byte is the "s" of "bytes", 115, which is no valid
    // padding length.
    for (const size_t length : {0, 16, 31}) {
        EXPECT_THROW(AesDecrypt(key, kIv, cipher.substr(0, length)), CryptoError) << length;
    }
}

TEST(Ciphers, DigestsMatchKnownAnswers) {
    EXPECT_EQ(ToLowerHex(Md5("lamb")), "236eb95c2806c6c711a77068c8af5c70");
    EXPECT_EQ(ToLowerHex(Sha256("lamb")), "9d23384be3fd6cce052968aab1f9e7abd3a8ee88d3748e0eb1912d3beabd5eaa");
    EXPECT_EQ(ToLowerHex(HmacSha256("key", "lamb")),
              "2e896b6a30f519d5f3505466ae9806b2fe43deabe3610795644712299b7e1c5f");
    EXPECT_TRUE(SecretsMatch("lamb", "lamb"));
    // One pair differs in the last byte and the other in length, so comparing just the common part
    // would not do.
    EXPECT_FALSE(SecretsMatch("lamb", "lamp") || SecretsMatch("lamb", "lambs"));
}

TEST(Ciphers, RsaAgreesWithAKeyMadeElsewhere) {
    const std::string pem =
        "-----BEGIN PUBLIC KEY-----\n"
        "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAMqii2SF30/qkus2OKThzFYSapIeY6X3\n"
        "w52heooqnddu9ydXDBbrPhr+t2yf6rjPCyAaUvBQpUNIgAUAcv3Dh+kCAwEAAQ==\n"
        "-----END PUBLIC KEY-----\n";
    const std::string modulus = FromHex(
        "caa28b6485df4fea92eb3638a4e1cc56126a921e63a5f7c39da17a8a2a9dd76e"
        "f727570c16eb3e1afeb76c9feab8cf0b201a52f050a5434880050072fdc387e9");
    const std::string privateExponent = FromHex(
        "2dbf7cd0f9186da67bfcf684db54cf192f9737ddfc895fe29e17f2de76b8a406"
        "5696bb07bce6418194922343e86613b62d2ecda796c23fa1f0cd13998b602c01");
    const std::string cipher = FromHex(
        "810a31e63586a4827164c07baafad831a9691890d82e0a17c0affaf80e7dba15"
        "634a018d4a841c5d5ae58fa213f7c1c4dd6fe39fc4f189599199f4deea802bac");

    const RsaKey publicKey = RsaKey::FromPem(pem);
    EXPECT_EQ(publicKey.Modulus(), modulus);
    // The private key is built from bare numbers, yet must give the same PEM as the one that was
    // read.
    const RsaKey privateKey = RsaKey::FromNumbers(modulus, publicKey.Exponent(), privateExponent);
    EXPECT_EQ(privateKey.PublicPem(), pem);
    EXPECT_EQ(privateKey.Decrypt(cipher), "lamb");

    // The padding takes at least 11 bytes of a block as long as the modulus: 64 - 11 leaves 53,
    // and one more byte must be refused. Padding is random, so the result is checked by decrypting
    // it.
    const std::string longest(modulus.size() - 11, 'x');
    EXPECT_EQ(privateKey.Decrypt(publicKey.Encrypt(longest)), longest);
    EXPECT_THROW(publicKey.Encrypt(longest + "x"), CryptoError);
    // A key read from a public PEM has no private exponent to decrypt with.
    EXPECT_THROW(publicKey.Decrypt(cipher), CryptoError);
    for (const size_t length : {0, 80}) EXPECT_THROW(RsaKey::FromPem(pem.substr(0, length)), CryptoError);
}

TEST(Encodings, WellFormedTextDecodesAndAnythingElseIsRefused) {
    // The cases cover no, two, one and again no padding signs, and the two symbols + and /. The
    // zero byte needs the counted constructor, since a literal would end there.
    const std::pair<std::string, std::string> base64[] = {
        {"", ""}, {std::string(1, '\0'), "AA=="}, {"\xFB\xFF", "+/8="}, {"lam", "bGFt"}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In order: missing padding, one character with too few bits for a byte, padding alone, data
    // after padding, a line break, and the URL alphabet.
    for (const char* text : {"bGF", "b===", "====", "AA=A", "bGF\n", "-_8="}) {
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
    }
    EXPECT_EQ(ToUpperHex(FromHex("00aBfF")), "00ABFF");
    // An odd length, a character that is no digit, and bytes that are negative where char is
    // signed.
    for (const char* text : {"abc", "0g", "\xFF\xFF"}) EXPECT_THROW(FromHex(text), CryptoError) << text;
    // A space becomes %20 and not +, ~ stays, and the last character is encoded as its three UTF-8
    // bytes.
    EXPECT_EQ(PercentEncode("a~ +&/羊"), "a~%20%2B%26%2F%E7%BE%8A");
}

}  // namespace
}  // namespace lumaloo
