#pragma once

#include <string>
#include <string_view>

#include "server/books/money.hpp"

namespace lumaloo::server {

/// Where the server's pages and pictures are found. The API hands these out and the site answers them.
struct Addresses {
    static constexpr std::string_view kInvitationPage = "/invite/";
    static constexpr std::string_view kInvitationPicture = "/uploads/qrcode/invite/";
    static constexpr std::string_view kServicePage = "/service.html";
    static constexpr std::string_view kServicePicture = "/uploads/qrcode/service.png";
    static constexpr std::string_view kPackage = "/uploads/game.apk";

    std::string InvitationLink(PlayerId inviter) const {
        return plain + std::string(kInvitationPage) + std::to_string(inviter);
    }
    std::string InvitationPicture(PlayerId inviter) const {
        return secure + std::string(kInvitationPicture) + std::to_string(inviter) + ".png";
    }

    /// The two origins, without a closing slash: https for the game, http for browsers.
    std::string secure, plain;
};

}  // namespace lumaloo::server
