#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The two things that the server asks of WeChat. It calls them from one thread at a time.
namespace lumaloo::server {

struct WeChatUser {
    std::string openId;
    std::string nickname;
};

class CodeChecker {
public:
    virtual ~CodeChecker() = default;

    /// Whom an authorisation code stands for; nothing when it is no good.
    virtual std::optional<WeChatUser> Check(std::string_view code) = 0;
};

/// A transfer that waits for the payee to confirm it on the phone.
struct Bill {
    std::string number;
    /// What the phone needs to ask for the confirmation.
    std::string merchant, package;
};

class BillPayer {
public:
    virtual ~BillPayer() = default;

    /// Asking again for the same order must give the same bill.
    virtual Bill Open(std::string_view orderNumber, int64_t fen, std::string_view payeeOpenId) = 0;
    virtual bool IsPaid(std::string_view billNumber) = 0;
};

}  // namespace lumaloo::server
