#pragma once

#include <string_view>

namespace lumaloo {

/// Each program defines this. An error that escapes it is a finding, as is whatever a sanitizer sees.
void TryInput(std::string_view input);

/// Makes a finding of a promise that does not hold.
void Insist(bool holds, std::string_view promise);

/// Runs a reader that is entitled to refuse its input with this one kind of error.
template <class Error, class Reader>
void Allowing(const Reader& read) {
    try {
        read();
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): a refusal is a right answer
    }
}

}  // namespace lumaloo
