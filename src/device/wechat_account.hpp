#pragma once

#include <string>

namespace lumaloo {

/// A simulated WeChat account: a random secret in the data folder. The phone has two.
class WeChatAccount {
public:
    enum class Slot { Main, Second };

    /// Makes the account when the phone does not have it yet. Throws a FileError when it cannot be kept.
    explicit WeChatAccount(Slot slot);

    const std::string& Nickname() const { return nickname_; }
    /// What proves the account to the server. It holds the secret, so it is never logged.
    std::string AuthorisationCode() const { return "sim." + secret_ + "." + nickname_; }

private:
    std::string secret_;
    std::string nickname_;
};

}  // namespace lumaloo
