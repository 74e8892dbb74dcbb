#include "net/transport/login_token.hpp"

#include "engine/files/preferences.hpp"

namespace lumaloo::LoginToken {
namespace {

constexpr std::string_view kKey = "GameJwt";

}  // namespace

std::string Get() {
    return Preferences::Instance().GetString(kKey);
}

void Set(std::string token) {
    Preferences::Instance().SetString(kKey, std::move(token));
}

void Delete() {
    Preferences::Instance().DeleteKey(kKey);
}

}  // namespace lumaloo::LoginToken
