#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/rsa.hpp"
#include "engine/json/record.hpp"
#include "engine/routines/task.hpp"

namespace lumaloo {

/// Names a call of the API server. The words are literals, sent exactly as they are written.
struct Route {
    std::string_view controller;
    std::string_view action;
    /// False for the two calls that travel without signature and timestamp.
    bool isSigned = true;
};

/// The route as it travels, enciphered, inside the envelope.
struct AllApiPost_copies_data {
    RECORD((std::string, controller), (std::string, api_name), (std::string, request, "post"))
};

/// The envelope without signature: the enciphered pieces of the request record and of the route.
struct AllApiPost2 {
    RECORD((std::vector<std::string>, data), (std::vector<std::string>, copies_data))
};

struct AllApiPost : AllApiPost2 {
    RECORD_EXTENDING(AllApiPost2, (std::string, signature), (int, timestamp))
};

namespace HttpHelper {

/// Pieces of at most 80 UTF-16 units, so that each fits one RSA block. No character is cut in two.
std::vector<std::string> SplitStringData(std::string_view text);

/// The first public key of a PEM text; anything else is a CryptoError.
RsaKey GetPublicKeyParameters(std::string_view pem);
/// One RSA block in Base64. An empty key stands for the server's.
Task<std::string> EncryptData(std::string data, std::string publicKey = "");
/// Deciphers one RSA block with a private key given as an RSAKeyValue element of XML.
std::string DecryptData(std::string_view encryptedData, std::string_view privateKey);

/// Enciphers the request into an envelope and posts it. Gives the answer's text, which is empty when
/// the status is no success; anything else that goes wrong is thrown.
Task<std::string> PostEnvelope(Route route, std::string requestJson);

}  // namespace HttpHelper
}  // namespace lumaloo
