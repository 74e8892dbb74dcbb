#pragma once

#include <string>
#include <string_view>

#include "server/books/money.hpp"

// The pages that a player opens in a browser. Each is one HTML text that needs no other file.
namespace lumaloo::server {

std::string UserAgreementPage(std::string_view serviceContact);
std::string PrivacyPage(std::string_view serviceContact);
std::string ServicePage(std::string_view serviceContact);
/// Puts the invitation on the clipboard, where the game looks for it when it registers.
std::string InvitationPage(PlayerId inviter);

}  // namespace lumaloo::server
