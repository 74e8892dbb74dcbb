#include "net/transport/envelope.hpp"

#include <pugixml.hpp>

#include "engine/core/log.hpp"
#include "engine/crypto/encoding.hpp"
#include "net/transport/senders.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo::HttpHelper {
namespace {

/// At three bytes a unit this is 240 bytes, and a block of a 2048-bit key takes 245.
constexpr int kPieceUnits = 80;

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::vector<std::string> EncipherPieces(std::string_view text, const RsaKey& key) {
    std::vector<std::string> pieces = SplitStringData(text);
    for (std::string& piece : pieces) piece = ToBase64(key.Encrypt(piece));
    return pieces;
}

}  // namespace

std::vector<std::string> SplitStringData(std::string_view text) {
    std::vector<std::string> pieces;
    int unitsLeft = 0;
    for (const char32_t character : ToCodePoints(text)) {
        if (Utf16Units(character) > unitsLeft) {
            pieces.emplace_back();
            unitsLeft = kPieceUnits;
        }
        pieces.back() += ToUtf8({&character, 1});
        unitsLeft -= Utf16Units(character);
    }
    return pieces;
}

RsaKey GetPublicKeyParameters(std::string_view pem) {
    try {
        return RsaKey::FromPem(pem);
    } catch (const CryptoError&) {
        throw CryptoError("无法解析PEM公钥");
    }
}

Task<std::string> EncryptData(std::string data, std::string publicKey) {
    if (publicKey.empty()) publicKey = co_await GetSignPublicKey();
    co_return ToBase64(GetPublicKeyParameters(publicKey).Encrypt(data));
}

std::string DecryptData(std::string_view encryptedData, std::string_view privateKey) {
    pugi::xml_document document;
    document.load_buffer(privateKey.data(), privateKey.size());
    const auto number = [&](const char* name) {
        const std::string_view text = Trim(document.child("RSAKeyValue").child_value(name));
        if (text.empty()) throw CryptoError(fmt::format("The private key has no {}", name));
        return FromBase64(text);
    };
    return RsaKey::FromNumbers(number("Modulus"), number("Exponent"), number("D")).Decrypt(encryptedData);
}

Task<std::string> PostEnvelope(Route route, std::string requestJson) {
    // The key is asked for once, so that a refresh cannot fall between two pieces.
    const S_GetSignaturekey_Data issued = co_await FreshSignatureKey();
    const RsaKey key = GetPublicKeyParameters(issued.public_key);
    const AllApiPost_copies_data routeRecord{.controller = std::string(route.controller),
                                             .api_name = std::string(route.action)};
    const AllApiPost2 pieces{.data = EncipherPieces(requestJson, key),
                             .copies_data = EncipherPieces(WriteRecord(routeRecord), key)};
    Log::Debug("{}/{} encryData:{} timestamp:{}", route.controller, route.action, pieces.data.size(),
               issued.timestamp);
    co_return co_await DoPostCorvelEncryDataHasToken(
        route.isSigned ? WriteRecord(AllApiPost{pieces, issued.signature, issued.timestamp})
                       : WriteRecord(pieces));
}

}  // namespace lumaloo::HttpHelper
