#pragma once

#include <stdexcept>
#include <string>

namespace lumaloo::server {

enum class Code { Failure = 0, Success = 1, LoginExpired = 70001, UpdateRequired = 70002 };

/// Ends a request and undoes all that it changed. The message is for the player to read.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, Code answerCode = Code::Failure)
        : std::runtime_error(message), code(answerCode) {}

    Code code;
};

inline void Require(bool holds, const char* refusal) {
    if (!holds) throw Refusal(refusal);
}

}  // namespace lumaloo::server
