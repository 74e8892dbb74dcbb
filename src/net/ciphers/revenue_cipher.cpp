#include "net/ciphers/revenue_cipher.hpp"

#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/settings.hpp"

namespace lumaloo::HttpHelper {

std::string EncryptByAESCorvel(std::string_view key, std::string_view input) {
    return ToBase64(AesEncrypt(key, Settings::Instance().Text("cipher.ad_revenue_iv"), input));
}

}  // namespace lumaloo::HttpHelper
