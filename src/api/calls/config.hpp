#pragma once

#include <string>

#include "api/answers/config.hpp"
#include "engine/routines/task.hpp"

// What the operator decides for this installation.
namespace lumaloo::HttpHelper {

/// True when an open channel's record was stored. Tells the player of maintenance or a refusal, and
/// `GameData::onUpdateRequired` of a forced update.
Task<bool> GetChannelInfo();
/// Stores the app configuration, and gives the address of the customer-service picture.
Task<std::string> GetPnoConfig();
Task<bool> GetAgreementHook(std::string hook);

}  // namespace lumaloo::HttpHelper
