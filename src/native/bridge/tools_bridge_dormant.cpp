// The operations of the tools bridge that nothing in play calls.
#include <algorithm>

#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/files/settings.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"

namespace lumaloo {
namespace {

constexpr double kPingTimerSeconds = 0.3;

template <class Result, class Question>
Result OrElse(Result failure, Question question) {
    try {
        return question();
    } catch (const std::exception&) {
        return failure;
    }
}

}  // namespace

int AndroidVantorTools::GetUseXSYD() {
    return AskInt("GetUseXSYD", 0);
}

std::string AndroidVantorTools::GetDrawableByPackageName() {
    return Ask("getDrawableByPackageName").Text();
}

bool AndroidVantorTools::EnterQQGroup(std::string group) {
    return Ask("EnterQQGroup", true, {std::move(group)}).Flag();
}

bool AndroidVantorTools::AddQQService(std::string qq) {
    return Ask("AddQQService", true, {std::move(qq)}).Flag();
}

void AndroidVantorTools::SetOcean(std::string text) {
    Ask("OceanEventDispatch", {}, {std::move(text)});
}

void AndroidVantorTools::SetKSInit() {
    if (!OnAndroid()) return Log::Debug("开启了SetKSInit");
    Ask("SetKSInit");
}

int AndroidVantorTools::GetConfigByDefaultTick() {
    return AskInt("GetConfigByDefaultTick", 1);
}

int AndroidVantorTools::GetConfigByDefaultTick_2() {
    return AskInt("GetConfigByDefaultTick_2", 1);
}

int AndroidVantorTools::GetConfigByDefaultTick_force() {
    return AskInt("GetConfigByDefaultTick_force", 1);
}

int64_t AndroidVantorTools::GetYsdkConfig() {
    return OrElse(int64_t{0}, [] { return ParseInt64(Ask("GetTencentYSDK").Text()).value_or(0); });
}

bool AndroidVantorTools::GetIsPut() {
    return Ask("GetIsPut", false).Flag();
}

std::string AndroidVantorTools::GetVXCode() {
    return Ask("GetVXCode", Settings::Instance().Text("editor.wechat_user")).Text();
}

int AndroidVantorTools::GetJumpState() {
    return AskInt("GetJumpState", 1);
}

int AndroidVantorTools::GetJumpConfirmPanel() {
    return AskInt("GetJumpConfirmPanel", 0);
}

int AndroidVantorTools::GetRestrictiveRules() {
    return AskInt("GetRestrictiveRules", 0);
}

int AndroidVantorTools::GetShiWanSignConfig() {
    return OrElse(1, [] { return AskInt("GetShiWanSignConfig", 1); });
}

int AndroidVantorTools::GetChaPingConfig() {
    return OrElse(0, [] { return AskInt("GetchapingConfig", 0); });
}

std::string AndroidVantorTools::GetKFQQAndroid() {
    return OrElse(std::string(), [] { return DecryptByAES(Ask("GetQQKF").Text()); });
}

std::string AndroidVantorTools::GetQQGroupAndroid() {
    return OrElse(std::string(), [] { return DecryptByAES(Ask("GetQQGroup").Text()); });
}

void AndroidVantorTools::ChannelCheck() {
    if (!OnAndroid()) return;
    try {
        std::string channel = GetChanl();
        if (channel != GameData::GetChannel()) GameData::DeleteJwt();
        GameData::SetChannel(std::move(channel));
    } catch (const std::exception& error) {
        Log::Debug("The channel was not checked: {}", error.what());
    }
}

int64_t AndroidVantorTools::SetListTaskBy60002() {
    const int64_t id = GetTaskId();
    std::erase_if(listTask, [id](const TaskListModel& task) { return task.id == id; });
    listTask.push_back({.id = id});
    return id;
}

bool AndroidVantorTools::GetTaskState(int64_t id) const {
    return std::ranges::any_of(listTask,
                               [id](const TaskListModel& task) { return task.id == id && task.state > 1; });
}

void AndroidVantorTools::TimerStartTask() {
    timer_.Stop();
    timer_ = InvokeRepeating(kPingTimerSeconds, kPingTimerSeconds, [this] { TaskEvent(); });
}

}  // namespace lumaloo
