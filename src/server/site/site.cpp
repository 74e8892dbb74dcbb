#include "server/site/site.hpp"

#include <fmt/core.h>

#include "server/api/fields.hpp"
#include "server/books/calendar.hpp"
#include "server/site/pages.hpp"
#include "server/site/qr_picture.hpp"

namespace lumaloo::server {
namespace {

constexpr std::string_view kPackageFile = "game.apk";

HttpReply Html(std::string page) {
    return {.contentType = "text/html; charset=utf-8", .body = std::move(page)};
}

HttpReply Qr(const std::string& link) {
    return {.contentType = "image/png", .body = QrPicture(link)};
}

/// The game reads these values by their places.
HttpReply NetworkTime(int64_t nowSeconds) {
    const std::tm time = LocalTime(nowSeconds);
    return {.body = fmt::format("unix={};\r\nyear={};\r\nmonth={};\r\nday={};\r\nweekday={};\r\n"
                                "hour={};\r\nminute={};\r\nsecond={};\r\n",
                                nowSeconds, time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_wday,
                                time.tm_hour, time.tm_min, time.tm_sec)};
}

/// The number between the two parts of a path. Whether it is a player's is not for strangers to learn.
std::optional<PlayerId> InviterIn(std::string_view path, std::string_view start, std::string_view end) {
    if (!path.starts_with(start) || !path.substr(start.size()).ends_with(end)) return {};
    return IntegerOf(path.substr(start.size(), path.size() - start.size() - end.size()));
}

}  // namespace

HttpReply Site::Serve(const HttpCall& call, int64_t nowSeconds) const {
    const std::string& path = call.path;
    const std::string& contact = config_.channel.serviceContact;
    if (path == "/uploads/xieyi/用户协议.html") return Html(UserAgreementPage(contact));
    if (path == "/uploads/xieyi/隐私协议.html") return Html(PrivacyPage(contact));
    if (path == "/time.asp") return NetworkTime(nowSeconds);
    if (path == Addresses::kServicePage) return Html(ServicePage(contact));
    if (path == Addresses::kServicePicture)
        return Qr(addresses_.plain + std::string(Addresses::kServicePage));
    if (const auto inviter = InviterIn(path, Addresses::kInvitationPage, ""))
        return Html(InvitationPage(*inviter));
    if (const auto inviter = InviterIn(path, Addresses::kInvitationPicture, ".png")) {
        return Qr(addresses_.InvitationLink(*inviter));
    }
    if (path == Addresses::kPackage) {
        // Sent from the file as the client takes it: a package is large, and many may download it at once.
        FileShelf::Lookup package = shelf_.Open(folder_.PathOf(kPackageFile));
        if (package.body) return {.contentType = "application/octet-stream", .file = std::move(package.body)};
        // A package that is there is never said to be missing, which would tell a phone that there is none.
        if (package.unavailable)
            return {.status = HttpStatus::ServiceUnavailable, .body = "Try again later\n"};
    }
    return {.status = HttpStatus::NotFound, .body = "Not found\n"};
}

}  // namespace lumaloo::server
