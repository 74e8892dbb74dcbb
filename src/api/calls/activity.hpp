#pragma once

#include <string>

#include "api/answers/activity.hpp"
#include "engine/routines/task.hpp"

// The daily sign-in, sharing, and the lists of what has happened. Pages count from 1.
namespace lumaloo::HttpHelper {

Task<Maybe<SignData>> GetSignList();
/// Signs the day that has this id in the list.
Task<bool> SetSign(int signId);

/// The player's invitation link.
Task<std::string> GetShareLink();
/// The share summary, with the address of the invitation's QR picture.
Task<Maybe<ShareDataModel>> GetShareImage();

Task<Maybe<JinBiMingXi>> GetCoinList(int page);
Task<Maybe<ShouYiMingXi>> GetMoneyRecord(int page);
Task<Maybe<BuTieMingXi>> GetChildMoneyRecord(int page);
Task<Maybe<HaoYouMingXi>> GetChildrenList(int page, int size);

}  // namespace lumaloo::HttpHelper
