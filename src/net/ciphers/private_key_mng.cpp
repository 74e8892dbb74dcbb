#include "net/ciphers/private_key_mng.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/core/date_time.hpp"
#include "engine/core/text.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/settings.hpp"

namespace lumaloo::PrivateKeyMng {
namespace {

constexpr int kHoursPerDay = 24;
constexpr size_t kSecretLength = 16;
constexpr size_t kPieceLength = 2;
constexpr size_t kIvLength = 16;

/// For each hour, which scramble each of the eight pieces of a secret gets.
using Selectors = std::array<std::string_view, kHoursPerDay>;

constexpr Selectors kStrsKey = {"37152846", "82641573", "15738264", "64827315", "28573641", "73416528",
                                "46285137", "51364782", "17482635", "85236147", "32715468", "68143752",
                                "24678513", "71854326", "43561287", "56327814", "13845762", "87512436",
                                "35684217", "62371854", "21436785", "78263541", "48751623", "54128376"};
constexpr Selectors kStrsIV = {"61427385", "25813764", "74368152", "18654237", "53281476", "86735421",
                               "42176853", "37542618", "65318724", "27164538", "72845361", "14537682",
                               "58726143", "83452716", "47683215", "31278564", "63754128", "26481357",
                               "75123846", "12867453", "57316284", "84675132", "41532867", "38247651"};

constexpr int kLeftShiftBits = 3;
constexpr int kRightShiftBits = 2;
constexpr size_t kLeadingBinaryDigits = 20;
constexpr int64_t kOffset = 48'611;
constexpr int64_t kFactor = 37;
constexpr std::string_view kWord = "clover";

/// The codes of the first four characters, written one after another. A shorter piece is repeated.
int64_t CodesAsNumber(std::string_view piece) {
    constexpr size_t kCharacters = 4;
    std::string digits = "0";
    for (size_t i = 0; i < kCharacters && !piece.empty(); ++i) {
        digits += std::to_string(static_cast<unsigned char>(piece[i % piece.size()]));
    }
    return std::stoll(digits);
}

std::string Confusion1(std::string_view piece) {
    return {piece.rbegin(), piece.rend()};
}
std::string Confusion2(std::string_view piece) {
    return std::to_string(CodesAsNumber(piece) << kLeftShiftBits);
}
std::string Confusion3(std::string_view piece) {
    return std::to_string(CodesAsNumber(piece) >> kRightShiftBits);
}
std::string Confusion4(std::string_view piece) {
    const std::string leadingDigits =
        fmt::format("{:b}", CodesAsNumber(piece)).substr(0, kLeadingBinaryDigits);
    return std::to_string(std::stoll(leadingDigits, nullptr, 2));
}
std::string Confusion5(std::string_view piece) {
    return std::string(piece).append(kWord);
}
std::string Confusion6(std::string_view piece) {
    return std::to_string(CodesAsNumber(piece) + kOffset);
}
std::string Confusion7(std::string_view piece) {
    return std::to_string(CodesAsNumber(piece) - kOffset);
}
std::string Confusion8(std::string_view piece) {
    return std::to_string(CodesAsNumber(piece) * kFactor);
}

std::string Derive(std::string_view secret, const Selectors& selectors, int hour) {
    if (hour < 0 || hour >= kHoursPerDay) throw CryptoError("There is no key for that hour");
    if (secret.size() != kSecretLength) throw CryptoError("A cipher setting has not 16 characters");
    std::string scrambled;
    for (const char selector : selectors[hour]) {
        scrambled += ConfusionSelect(secret.substr(0, kPieceLength), selector - '0');
        secret.remove_prefix(kPieceLength);
    }
    return GetMd5(scrambled);
}

std::string IvOfHour(int hour) {
    return GetNetWorkIV(hour).substr(0, kIvLength);
}

}  // namespace

const std::string& GetNetK() {
    return Settings::Instance().Text("cipher.address_key");
}

const std::string& GetNetV() {
    return Settings::Instance().Text("cipher.address_iv");
}

const std::string& GetMSGKey() {
    return Settings::Instance().Text("cipher.message_key");
}

std::string CVEncryptByAES(std::string_view text) {
    return ToHexString(AesEncrypt(GetNetK(), GetNetV(), text));
}

std::string CVDecryptByAES(std::string_view hex) {
    return hex.empty() ? "" : AesDecrypt(GetNetK(), GetNetV(), StrToHexByte(hex));
}

std::string EncryptByAES(std::string_view text) {
    const int hour = GetDateTimeNowH();
    return ToHexString(AesEncrypt(GetNetWorkKey(hour), IvOfHour(hour), text));
}

std::string DecryptByAES(std::string_view hex) {
    const int now = GetDateTimeNowH();
    for (const int hour : {now, now - 1, now + 1}) {
        try {
            // One wrong key in 256 happens to leave good padding, but hardly ever good UTF-8 too.
            std::string text = AesDecrypt(GetNetWorkKey(hour), IvOfHour(hour), StrToHexByte(hex));
            if (ToUtf8(ToCodePoints(text)) == text) return text;
        } catch (const CryptoError&) {
            continue;
        }
    }
    return "";
}

std::string GetNetWorkKey(int hour) {
    return Derive(GetNetK(), kStrsKey, hour);
}

std::string GetNetWorkIV(int hour) {
    return Derive(GetNetV(), kStrsIV, hour);
}

std::string ConfusionSelect(std::string_view piece, int selector) {
    constexpr std::array kScrambles = {Confusion1, Confusion2, Confusion3, Confusion4,
                                       Confusion5, Confusion6, Confusion7, Confusion8};
    return selector >= 1 && selector <= std::ssize(kScrambles) ? kScrambles[selector - 1](piece) : "";
}

int GetDateTimeNowH() {
    return DateTime::Now().Calendar().hour;
}

std::string GetMd5(std::string_view text) {
    constexpr char32_t kLastAscii = 0x7F;
    std::string ascii;
    for (const char32_t character : ToCodePoints(text)) {
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return ToLowerHex(Md5(ascii));
}

std::string StrToHexByte(std::string_view hex) {
    return FromHex(ReplaceAll(hex, " ", ""));
}

std::string ToHexString(std::string_view bytes) {
    return ToUpperHex(bytes);
}

}  // namespace lumaloo::PrivateKeyMng
