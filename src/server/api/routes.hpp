#pragma once

#include "server/api/call.hpp"

namespace lumaloo::server {

// The routes that travel in an envelope, by topic.
Routes AccountRoutes();
Routes ChannelRoutes();
Routes AdRoutes();
Routes RewardRoutes();
Routes WalletRoutes();
Routes WithdrawalRoutes();
Routes TeamRoutes();

// The answers to the plain GET calls.
Json SignatureKey(Call& call);
Json Register(Call& call);
Json Wallet(Call& call);

}  // namespace lumaloo::server
