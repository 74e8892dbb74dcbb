/*
 * Gives the advertisement kinds their common access to Java, their cool-down and their unit
 * lookup. A subclass supplies only its Kind(), and the class name, markers and cool-down field are
 * read from there. The server's answers are read from GameData on each call, so the methods also
 * work before those have arrived and then give 0 or an empty string.
 */
#include "native/ads/ad_controller.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "api/game_data.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"

namespace lumaloo {

int64_t AdController::GetVideoPlayCD() const {
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    if (videoPlayLastTime_ == 0 || !Kind().coolDown || !channel) return 0;
    // With a last time of 1000 and a duration of 30, the clock at 1010 leaves 20 seconds. At 1040
    // the difference is -10, which the clamp turns into 0.
    const int64_t end = videoPlayLastTime_ + (channel->dateadnumber.*Kind().coolDown).ad_duration;
    return std::max<int64_t>(end - AndroidVantorTools::GetTimeStamp(), 0);
}

void AdController::SetVideoPlayLastTime() {
    videoPlayLastTime_ = AndroidVantorTools::GetTimeStamp();
}

JavaValue AdController::Call(std::string_view method, const JavaArguments& arguments, JavaValue elsewhere) {
    if (!OnAndroid()) return elsewhere;
    JavaRuntime& java = Provided<JavaRuntime>::Get();
    // The Java object is fetched on the first call and kept, so later calls reach the same one.
    if (!javaObject_) javaObject_ = java.CallStatic(Kind().javaClass, "Instance", {}).Object();
    return java.Call(*javaObject_, method, arguments);
}

void AdController::CallStatic(std::string_view method, const JavaArguments& arguments) const {
    if (OnAndroid()) Provided<JavaRuntime>::Get().CallStatic(Kind().javaClass, method, arguments);
}

void AdController::Ignore(std::initializer_list<const char*> methods) {
    // Registers a handler that does nothing, so the message has a receiver.
    for (const char* method : methods) JavaMessages::Instance().Listen(*this, method, [](std::string) {});
}

std::string AdController::FindUnit() const {
    const Maybe<AdpositionModelResponse>& positions = GameData::Instance().result_AdPos;
    if (!positions || !positions->data) return "";
    for (const AdData& position : *positions->data) {
        const auto describes = [&](std::string_view marker) {
            // An unused marker slot is empty, and find() reports an empty string as present in
            // every description, so it must be ruled out first.
            return !marker.empty() && position.position_des.find(marker) != std::string::npos;
        };
        // The order of the server's positions decides, not the order of the markers: the first
        // position that matches either marker wins.
        if (std::ranges::any_of(Kind().markers, describes)) return std::to_string(position.ad_id);
    }
    return "";
}

int AdController::UserId() {
    const Maybe<S_AutoLogin>& login = GameData::Instance().s_AutoLogin;
    return login && login->data ? login->data->user_id : 0;
}

void AdController::Tell(std::string_view reason) {
    BoxManager::Instance().ShowPopupMessage(fmt::format("UID:{}，{}", UserId(), reason));
}

void AdController::LoseLogin(int code, std::string_view reason) {
    Tell(code == kAnswerLoginExpired ? "登陆信息过期，请重新登陆！" : reason);
    LoginState::SetLoginBack();
}

}  // namespace lumaloo
