/*
 * Leads the client into the game server in two steps, each a locked-screen request sent through
 * Ask. The reply to the version check goes to HaHa, which keeps the configuration it carries and
 * decides whether the login follows. The login's reply leaves the account key and the zone in
 * PacketBundle, for use by later packets, and sets the clock to the server's time. A failed
 * request calls no further step, so the sequence simply ends there.
 */
#include "shell/login/game_server_login.hpp"

#include "engine/core/browser.hpp"
#include "engine/core/log.hpp"
#include "engine/core/system_info.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/timing/routine_runner.hpp"
#include "foundation/timing/server_time.hpp"
#include "native/store/store_caller.hpp"
#include "net/game_server/http/net_manager.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/messages/handshake.pb.h"

namespace lumaloo {
namespace {

using namespace Com::Communication;

constexpr int kLoginZone = 999;

/// Sends with the screen locked, and goes on only with a reply of the kind that is expected.
template <class Reply>
void Ask(int opcode, GameMessagePtr request, void (*onReply)(std::shared_ptr<const Reply>)) {
    // The handler holds a plain function pointer and nothing of this call's locals, so it may run
    // long after Ask has returned. A successful packet whose body is of another kind is passed to
    // the error check in place of the step's own function.
    const auto handler = [onReply](const Packet& packet, bool success) {
        if (!success) return;
        if (const auto reply = packet.BodyAs<Reply>()) return onReply(reply);
        NetManager::CheckErrorPacket(packet);
    };
    NetManager::Instance().SendHttp(opcode, std::move(request), handler, true);
}

void OnLoggedIn(std::shared_ptr<const SCLogin> reply) {
    PacketBundle::Instance().m_sAccountLoginKey = reply->accountkey();
    PacketBundle::Instance().m_nServerID = reply->zoneid();
    // Key and zone are stored before this, so a time outside the valid range costs the clock
    // correction and a log line, but not the login.
    try {
        ServerTimerTool::CorrectTime(reply->servertimenow());
        Log::Info("The game server's time is {}",
                  ServerTimerTool::Java2CSTime(reply->servertimenow()).Format("yyyy-MM-dd HH:mm:ss"));
    } catch (const std::out_of_range& error) {
        Log::Error("{}", error.what());
    }
}

void SendLogin() {
    const std::string deviceId = NativeCaller::GetDeviceId();
    const SystemInfo& system = SystemInfo::Instance();
    const auto login = std::make_shared<CSLogin>();
    login->set_platformuid(NativeCaller::getChannelId());
    login->set_authcode(deviceId);
    login->set_authpass(deviceId);
    login->set_zoneid(kLoginZone);
    login->set_devicemodel(system.deviceModel);
    login->set_devicename(system.deviceName);
    login->set_devicetype(system.deviceType);
    login->set_operatingsystemfamily(system.operatingSystemFamily);
    login->set_operatingsystem(system.operatingSystem);
    login->set_deviceuniqueidentifier(deviceId);
    Ask(OpDefine::CSLogin, login, OnLoggedIn);
}

void OnVersionChecked(std::shared_ptr<const SCCheckVersion> reply) {
    // HaHa takes the shared pointer by value, which keeps the reply alive while the routine waits
    // for the next frame.
    RunCoroutine::Run(GameServerLogin::HaHa(std::move(reply)));
}

}  // namespace

void GameServerLogin::SendCheckVersion() {
    const auto check = std::make_shared<CSCheckVersion>();
    check->set_appversion(VersionTool::appVersion);
    check->set_funversion(VersionTool::funVersion);
    check->set_channelid(NativeCaller::getChannelId());
    check->set_deviceuniqueidentifier(NativeCaller::GetDeviceId());
    Ask(OpDefine::CSCheckVersion, check, OnVersionChecked);
}

Task<> GameServerLogin::HaHa(std::shared_ptr<const SCCheckVersion> reply) {
    co_await NextFrame();
    for (const PBConfigData& entry : reply->configdata()) {
        // Each entry is copied, so the map does not hold on to the reply. A repeated name replaces
        // the earlier entry, and names that a later check leaves out remain.
        Instance().globalConfigDatas[entry.name()] = std::make_shared<PBConfigData>(entry);
    }
    // With "update_app" the player gets the box and no login is sent; "select_update_app" sends
    // none either. Any other text, an empty one included, goes on to the login.
    if (reply->actionmethod() == "update_app") {
        // The address is copied into the button's function, because the press may come after the
        // reply is gone.
        BoxManager::Instance().CreatOneButtonBox("确定", "有新版本可供更新，前往更新哦",
                                                 [url = reply->actionparam1()] { Browser::OpenURL(url); });
    } else if (reply->actionmethod() != "select_update_app") {
        SendLogin();
    }
}

}  // namespace lumaloo
