#pragma once

#include "server/wechat/wechat.hpp"

namespace lumaloo::server {

/// The counterpart of the stand-in phone. It reaches nobody and moves no real money.
///
/// A code is "sim.SECRET" or "sim.SECRET.NICKNAME", where the secret has 32 to 64 lower-case
/// hexadecimal digits and stands for the account. Every bill counts as paid once it is asked about.
class SimulatedWeChat : public CodeChecker, public BillPayer {
public:
    std::optional<WeChatUser> Check(std::string_view code) override;
    Bill Open(std::string_view orderNumber, int64_t fen, std::string_view payeeOpenId) override;
    bool IsPaid(std::string_view) override { return true; }
};

}  // namespace lumaloo::server
