/*
 * Brings the channel record and the app configuration into `GameData`, and posts a hook text. The
 * coroutines of the unnamed namespace read their answers unchecked. `OrFailure` around them turns
 * a missing answer into a logged warning and a result of false or an empty text.
 */
#include "api/calls/config.hpp"

#include "api/endpoint.hpp"
#include "api/game_data.hpp"
#include "api/requests/config.hpp"
#include "foundation/boxes/box_manager.hpp"

namespace lumaloo::HttpHelper {
namespace {

constexpr char kMaintenanceNotice[] = "版本维护中,请稍后再试！";

Task<bool> AskChannel() {
    const auto answer = co_await Call<TransferResponse<ChannelInfo>>({"pno", "channel"}, C_ChannelInfo{});
    switch (answer->code) {
        case kAnswerSuccess:
            // A success code is not enough: with a `status_switch` of 0 the record is not stored
            // and the result is false.
            if (answer->data->status_switch != 0) {
                GameData::Instance().chanelInfo = answer->data;
                co_return true;
            }
            BoxManager::Instance().ShowPopupMessage(kMaintenanceNotice);
            break;
        // A refusal that still carries a record is shown as maintenance; without one the server's
        // own message is shown.
        case kAnswerRefused:
            BoxManager::Instance().ShowPopupMessage(answer->data ? kMaintenanceNotice : answer->msg);
            break;
        case kAnswerUpdateRequired:
            GameData::Instance().onUpdateRequired.Emit(answer->data->more_detailed_address);
            break;
        default: break;
    }
    co_return false;
}

Task<std::string> AskConfig() {
    constexpr Route kRoute{"pno", "config", false};
    // Copied out, since the answer is a temporary of this statement. A missing one throws here,
    // before any stored setting changes.
    const ConfigData config = *(co_await Call<ConfigResponse>(kRoute, PnoConfigModel{}))->data;
    GameData& stored = GameData::Instance();
    stored.kfUrl = config.oss + config.service_qr;
    stored.announcement = config.announcement;
    stored.InterstitialFullAd_Loop_Time = config.InterstitialFullAd_Loop_Time;
    co_return stored.kfUrl;
}

}  // namespace

Task<bool> GetChannelInfo() {
    return OrFailure(AskChannel());
}

Task<std::string> GetPnoConfig() {
    return OrFailure(AskConfig());
}

Task<bool> GetAgreementHook(std::string hook) {
    return OrFailure(CallForSuccess({"pno", "agreementHook"}, C_AgreementHook{.hook = std::move(hook)}));
}

}  // namespace lumaloo::HttpHelper
