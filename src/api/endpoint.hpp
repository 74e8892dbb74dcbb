#pragma once

#include <string_view>

#include "engine/core/log.hpp"
#include "net/transport/answers.hpp"
#include "net/transport/envelope.hpp"

// The one form of every endpoint routine:
//
//     Task<std::string> AskShareLink() {
//         co_return (co_await CallForData<ShareUser>({"user", "share"}, NoFields{}))->shareUrl;
//     }
//     Task<std::string> GetShareLink() { return OrFailure(AskShareLink()); }
//
// A missing answer or record throws when it is read, so a routine's body needs no checks for them. A
// request is made inside the task, because asking the device for a fact may throw too.
namespace lumaloo::HttpHelper {

/// Sends the request and reads the answer; an empty reply gives no record.
template <Record Answer, Record Request>
Task<Maybe<Answer>> Call(Route route, Request request) {
    co_return ReadRecord<Answer>(co_await PostEnvelope(route, WriteRecord(request)));
}

/// The answer's `data`, whatever its code.
template <class Data, Record Request>
Task<Maybe<Data>> CallForData(Route route, Request request) {
    co_return std::move((co_await Call<TransferResponse<Data>>(route, std::move(request)))->data);
}

/// Whether the server answered with success.
template <Record Request>
Task<bool> CallForSuccess(Route route, Request request) {
    co_return (co_await Call<S_Corvel_Base>(route, std::move(request)))->code == kAnswerSuccess;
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

/// A call that only informs the server: nothing depends on how it goes.
template <Record Request>
Task<> Inform(Route route, Request request) {
    if (!co_await OrFailure(CallForSuccess(route, std::move(request)))) {
        Log::Info("{}/{} was not accepted", route.controller, route.action);
    }
}

}  // namespace lumaloo::HttpHelper
