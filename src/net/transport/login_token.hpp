#pragma once

#include <string>

/// The token that tells the server who is playing. It outlives the program, and is never logged.
namespace lumaloo::LoginToken {

/// Empty when none is stored.
std::string Get();
void Set(std::string token);
void Delete();

}  // namespace lumaloo::LoginToken
