#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/routines/task.hpp"

namespace lumaloo {

inline constexpr char kNoAnswerNotice[] = "登陆失败，请联系客服或稍后尝试重新登陆！";

/// Its message is the notice for the player.
class LoginFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The login's talk with the server: registers the device when there is no token, logs in with WeChat
/// when there is a code, and reads the account. Throws a LoginFailure unless that is in order.
Task<> LogIn(std::string wxCode);

/// The inviter's id in a text such as "invite:42"; empty when it names none.
std::string InviterIn(std::string_view clipboard);

}  // namespace lumaloo
