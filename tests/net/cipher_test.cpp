// Every expected cipher text and digest here was made with the openssl command.
#include "api_support/scripted_api.hpp"
#include "engine/core/date_time.hpp"
#include "engine/crypto/encoding.hpp"
#include "net/ciphers/private_key_mng.hpp"
#include "net/ciphers/revenue_cipher.hpp"
#include "net/ciphers/signed_form.hpp"
#include "net/transport/envelope.hpp"
#include "net/transport/login_token.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace PrivateKeyMng;

class Ciphers : public WorldTest {
protected:
    static void SetHour(int hour) {
        Clock::Instance().SkipWallClock((hour - GetDateTimeNowH() + 24) % 24 * 3600);
    }
};

TEST_F(Ciphers, TheAddressCipherMatchesItsVector) {
    const std::string cipher = "CED031B522EE794D4EE4169DB918ADB72FA04A25351CBFEF9F108F8502540672";
    EXPECT_EQ(CVEncryptByAES("https://羊.test/api/"), cipher);
    EXPECT_EQ(CVDecryptByAES(cipher.substr(0, 2) + " " + ToLowerHex(FromHex(cipher.substr(2)))),
              "https://羊.test/api/");
    EXPECT_EQ(CVDecryptByAES(""), "");
    for (const std::string& bad : {cipher.substr(1), cipher.substr(0, 32), std::string("zz")}) {
        EXPECT_THROW(CVDecryptByAES(bad), CryptoError) << bad;
    }
}

TEST_F(Ciphers, TheLengthOfAnAdvertisementKeyChoosesTheCipher) {
    const std::string key = "0123456789abcdefghijklmnopqrstuv";
    EXPECT_EQ(HttpHelper::EncryptByAESCorvel(key.substr(0, 16), "1234.5"), "QN3Pk1Az35n0wD4E9JH5lA==");
    EXPECT_EQ(HttpHelper::EncryptByAESCorvel(key.substr(0, 24), "1234.5"), "jsJ56i9drfpvWXyUO4e8rg==");
    EXPECT_EQ(HttpHelper::EncryptByAESCorvel(key, "1234.5"), "Hxeo/vCavWQO0n+5BUOosQ==");
    EXPECT_THROW(HttpHelper::EncryptByAESCorvel(key.substr(0, 10), "1234.5"), CryptoError);
}

TEST_F(Ciphers, Md5CountsEachForeignCharacterAsAQuestionMark) {
    EXPECT_EQ(GetMd5("a羊🐑"), "dd59fecedd4c2bf8682c6cc05f051f53");
}

TEST_F(Ciphers, RsaAgreesWithItsVectorBothWays) {
    const std::string publicKey = R"(-----BEGIN PUBLIC KEY-----
MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAMXwp8NDzPLtPAqiq7gN67faRmYsnRnk
2vEi35rGpGxIMTzh4Frz6w888xW2jZnwu6PIB/b3AbmYGghaMkJzhkMCAwEAAQ==
-----END PUBLIC KEY-----)";
    const std::string privateKey =
        "<RSAKeyValue><Exponent>AQAB</Exponent>"
        "<Modulus>xfCnw0PM8u08CqKruA3rt9pGZiydGeTa8SLfmsakbEgxPOHgWvPrDzzzFbaNmfC7o8gH9vcBuZgaCFoyQnOGQw==</"
        "Modulus>"
        "<D>UkmapK2SDUecl1tLAggff14puB5B7VrbvjVeOezsu+qHoKL7zHMMrx39I7xbySMrRXlPniOM3qHO6IVn4nxaUQ==</D></"
        "RSAKeyValue>";
    const std::string cipher = FromBase64(
        "Ihs1jB81S10FTPB6ZdvQzVw0uPYzhtXX1OHKDWAnrsz+3/MzetYFQeS8B/w9MOEDl+Mn583qYO/ORdrm66bT9A==");
    EXPECT_EQ(HttpHelper::DecryptData(cipher, privateKey), "小羊 lamb");
    EXPECT_EQ(
        HttpHelper::DecryptData(FromBase64(Await(HttpHelper::EncryptData("咩", publicKey))), privateKey),
        "咩");
    EXPECT_THROW(HttpHelper::DecryptData(cipher, ""), CryptoError);
    EXPECT_EQ(ErrorOf([] { HttpHelper::GetPublicKeyParameters("no key"); }), "无法解析PEM公钥");
}

TEST_F(Ciphers, AnHoursCipherOpensInTheHoursBesideItButNotAcrossMidnight) {
    SetHour(0);
    EXPECT_EQ(EncryptByAES("midnight"), "1F2A4852C6AEF394013C5BB712BD7AFB");
    for (int made = 0; made < 24; ++made) {
        SetHour(made);
        const std::string cipher = EncryptByAES("小羊");
        for (int read = 0; read < 24; ++read) {
            SetHour(read);
            EXPECT_EQ(DecryptByAES(cipher), std::abs(made - read) <= 1 ? "小羊" : "") << made << " " << read;
        }
    }
    EXPECT_EQ(DecryptByAES("not hexadecimal"), "");
}

TEST_F(Ciphers, ASignedFormCarriesItsSignatureAndIsTriedAgain) {
    ScriptedApi api;
    LoginToken::Set("secret");
    api.replies = {{.status = 500}, {.status = 200, .body = "done"}};
    ModelTest1 model;
    model.h = "a b";
    model.signature = "stale";
    EXPECT_EQ(Await(HttpHelper::DoPostByAes("form", model, 3)), "done");

    ASSERT_EQ(api.sent.size(), 2u);
    const SentRequest& sent = api.sent.back();
    EXPECT_EQ(sent.path, "form");
    EXPECT_EQ(sent.Header("Jwt"), "secret");
    constexpr std::string_view kStart = "c=b01&v=1.02&param=";
    ASSERT_TRUE(sent.http.body->starts_with(kStart));
    const auto signedModel = ReadRecord<ModelTest1>(DecryptByAES(sent.http.body->substr(kStart.size())));
    EXPECT_EQ(signedModel->signature, "a47798ee55c40984be7393225631639d");
    EXPECT_EQ(signedModel->timestamp, Clock::Instance().UnixSeconds());
}

}  // namespace
}  // namespace lumaloo
