/*
 * Fetches a page from the address in the settings and reads a date and time out of it. The request
 * blocks the calling thread. A missing address, an HttpError, an unsuccessful response and an
 * unreadable page all come out as an empty result, which GetBeijingTime turns into a false ok and
 * a fixed date.
 */
#include "foundation/timing/network_time.hpp"

#include "engine/core/text.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {
namespace {

constexpr double kTimeLimitSeconds = 3;
constexpr size_t kMaxPageBytes = 64 << 10;
constexpr CalendarTime kDateWithoutAnswer{.year = 2011};

std::optional<DateTime> FetchTime() {
    const std::string& address = Settings::Instance().Text("network_time.address");
    if (address.empty()) return {};
    try {
        const HttpResponse response =
            HttpClient::Instance().SendBlocking({.url = address,
                                                 .timeoutSeconds = kTimeLimitSeconds,
                                                 .maxAnswerBytes = kMaxPageBytes,
                                                 .followRedirects = true});
        return response.Succeeded() ? ParseTimePage(response.body) : std::nullopt;
    } catch (const HttpError&) {
        return {};
    }
}

}  // namespace

std::optional<DateTime> ParseTimePage(std::string_view page) {
    const std::vector<std::string_view> pieces = Split(page, ';');
    // No part of a date can be -1, so a piece that is missing or no number spoils the whole.
    const auto number = [&](size_t index) {
        if (index >= pieces.size()) return -1;
        const std::vector<std::string_view> sides = Split(pieces[index], '=');
        return sides.size() < 2 ? -1 : ParseInt(sides[1]).value_or(-1);
    };
    // Pieces 0 and 4 are not used. The page "a=0;b=2024;c=5;d=9;e=4;f=13;g=7;h=30" gives 2024, 5,
    // 9, 13, 7, 30.
    return DateTime::FromCalendar({number(1), number(2), number(3), number(5), number(6), number(7)});
}

DateTime TimeHelper::GetBeijingTime(bool& ok) {
    const std::optional<DateTime> time = FetchTime();
    ok = time.has_value();
    // Callers must look at ok, since the fallback is an ordinary date. It is built on every call,
    // even after a good answer, so kDateWithoutAnswer has to stay a valid date or value() throws.
    return time.value_or(DateTime::FromCalendar(kDateWithoutAnswer).value());
}

}  // namespace lumaloo
