/*
 * Sends the sign-in, sharing and history requests, and stores none of the answers. The coin,
 * earnings and subsidy lists go through GetHistory with one fixed page size, while the friends
 * list has its own request and lets the caller choose the size.
 */
#include "api/calls/activity.hpp"

#include "api/endpoint.hpp"
#include "api/requests/activity.hpp"

namespace lumaloo::HttpHelper {
namespace {

constexpr int kRecordsPerPage = 12;

Task<bool> AskSign(int signId) {
    co_return co_await CallForSuccess({"prv", "sign"}, C_sign{.id = signId});
}

Task<std::string> AskShareLink() {
    // Opened inside the coroutine that GetShareLink hands to OrFailure, so that a failure here
    // does not bypass it.
    co_return (co_await CallForData<ShareUser>({"user", "share"}, C_UserPoolCoin{}))->shareUrl;
}

template <class History>
Task<Maybe<History>> GetHistory(Route route, int page) {
    // With 12 records to a page, page 3 stands for records 25 to 36.
    return OrFailure(CallForData<History>(route, C_PageList{.page = page, .limit = kRecordsPerPage}));
}

}  // namespace

Task<Maybe<SignData>> GetSignList() {
    return OrFailure(Call<SignData>({"prv", "signList"}, C_UserPoolCoin{}));
}

Task<bool> SetSign(int signId) {
    return OrFailure(AskSign(signId));
}

Task<std::string> GetShareLink() {
    return OrFailure(AskShareLink());
}

Task<Maybe<ShareDataModel>> GetShareImage() {
    return OrFailure(CallForData<ShareDataModel>({"prv", "shareData"}, C_UserPoolCoin{}));
}

Task<Maybe<JinBiMingXi>> GetCoinList(int page) {
    return GetHistory<JinBiMingXi>({"prv", "coinList"}, page);
}

Task<Maybe<ShouYiMingXi>> GetMoneyRecord(int page) {
    return GetHistory<ShouYiMingXi>({"prv", "moneyRecord"}, page);
}

Task<Maybe<BuTieMingXi>> GetChildMoneyRecord(int page) {
    return GetHistory<BuTieMingXi>({"prv", "childMoneyRecord"}, page);
}

Task<Maybe<HaoYouMingXi>> GetChildrenList(int page, int size) {
    return OrFailure(
        CallForData<HaoYouMingXi>({"user", "childrenList"}, C_FriendList{.page = page, .size = size}));
}

}  // namespace lumaloo::HttpHelper
