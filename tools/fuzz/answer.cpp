// The input is read as every kind of answer that the API server gives.

#include "api/answers/account.hpp"
#include "api/answers/activity.hpp"
#include "api/answers/ads.hpp"
#include "api/answers/coins.hpp"
#include "api/answers/config.hpp"
#include "api/answers/withdrawal.hpp"
#include "fuzz_target.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo {
namespace {

// Each type gets its own Allowing and a new answer, so a refusal by one does not keep the input
// from the types after it.
template <class... Answers>
void ReadAs(const Json& json) {
    (Allowing<JsonError>([&] {
         Maybe<Answers> answer;
         FromJson(json, answer);
     }),
     ...);
}

template <class... Data>
void ReadAsDataOf(const Json& json) {
    ReadAs<TransferResponse<Data>...>(json);
}

}  // namespace

void TryInput(std::string_view input) {
    Json json;
    // A refused input leaves json at its default value, and the rest still runs with that.
    Allowing<JsonError>([&] { json = Json::Parse(input); });
    const std::string written = json.Dump();
    // This parse stands outside Allowing, so a refusal of our own output escapes as a finding.
    // Texts are compared, not values, so the input's own spacing does not matter.
    Insist(Json::Parse(written).Dump() == written, "what is written reads back the same");

    ReadAs<S_Common, S_CommonData, S_AutoLogin, S_Rigster, S_UserInfoExtends, S_VisitorLogin,
           AdpositionModelResponse, CreatAdsModelResponse, AddCoinResponse, S_JiLiShiPinReward, TagsResponse,
           S_TiXianConfig>(json);
    ReadAsDataOf<S_GetSignaturekey_Data, Upgrade, S_BindSecondaryWeChat, SignListData, ShareUser,
                 ShareDataModel, JinBiMingXi, ShouYiMingXi, HaoYouMingXi, AdInfoSigle, PoolCool, GroupData,
                 DayCount, ConfigData, ChannelInfo, ZhiPiaoData, TransferBillSuccess, TiXianRespModel>(json);
}

}  // namespace lumaloo
