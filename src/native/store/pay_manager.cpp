#include "native/store/pay_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"
#include "net/game_server/http/back_ends.hpp"

namespace lumaloo {
namespace {

/// Keeps one sender for as long as its request takes.
Task<> Post(std::string url, std::string bytes) {
    PayWebRequestUtil sender;
    sender.Init(std::move(url), PayManager::SessionCompleted);
    sender.Send(std::move(bytes));
    co_await Until([&sender] { return !sender.IsBusy(); });
}

}  // namespace

void PayManager::Send(std::string url, std::string bytes) {
    Spawn(Post(std::move(url), std::move(bytes)));
}

void PayManager::SessionCompleted(bool success, std::string_view data) {
    Log::Error("SessionCompleted:{} ret:{}", success ? "True" : "False", ToUtf8(ToCodePoints(data)));
}

}  // namespace lumaloo
