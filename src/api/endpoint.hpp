#pragma once

#include <string_view>

#include "engine/core/log.hpp"
#include "net/transport/answers.hpp"
#include "net/transport/envelope.hpp"

// The one form of every endpoint routine:
//
//     Task<std::string> AskShareLink() {
//         const auto answer = co_await Call<TransferResponse<ShareUser>>({"user", "share"},
//         C_UserPoolCoin{}); co_return answer->data->shareUrl;
//     }
//     Task<std::string> GetShareLink() { return OrFailure(AskShareLink()); }
//
// A missing answer or record throws when it is read, so a routine's body needs no checks for them.
namespace lumaloo::HttpHelper {

/// Sends the request and reads the answer; an empty reply gives no record.
template <Record Answer, Record Request>
Task<Maybe<Answer>> Call(Route route, Request request) {
    co_return ReadRecord<Answer>(co_await PostEnvelope(route, WriteRecord(request)));
}

/// The catch-all: whatever goes wrong in the call is logged, and gives the routine's failure value.
template <class Result>
Task<Result> OrFailure(Task<Result> call, Result failure = {}, std::string_view logPrefix = "Error:") {
    try {
        co_return co_await call;
    } catch (const std::exception& error) {
        Log::Warning("{}{}", logPrefix, error.what());
    }
    co_return failure;
}

}  // namespace lumaloo::HttpHelper
