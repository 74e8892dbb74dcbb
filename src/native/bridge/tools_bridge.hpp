#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java.hpp"
#include "engine/scene/scene.hpp"
#include "native/store/ping_task.hpp"
#include "net/transport/device_facts.hpp"

namespace lumaloo {

/// The gateway to the phone's tools class. Off the phone every operation has a fixed answer. The phone
/// sends its messages to the object "AndroidVantorTools".
class AndroidVantorTools : public SoleComponent<AndroidVantorTools>, public DeviceFacts {
public:
    static AndroidVantorTools& Instance() { return FindOrCreate("AndroidVantorTools"); }

    /// Unix seconds.
    static int64_t GetTimeStamp();
    static int64_t GetTimeStampMill();

    // The app and the device.
    std::string GetNetWorkLink() override;
    std::string GetChanl() override;
    std::string GetVersion() override;
    std::string GetMobileBrand() override;
    std::string GetMobileModel() override;
    std::string GetSysVersion() override;
    std::string DeviceId() override { return oaid; }
    /// The edition letter, in lower case.
    std::string GetVersionType();
    /// 1 for edition "a", 3 for "c", and 2 for any other.
    int GetVersionTypeByInt();
    int GetConfigByAgreement() { return 1; }
    int GetConfigByDefaultDialog();

    /// The system's device identifier; empty when it has none or does not answer in time.
    Task<std::string> GetOAID();
    /// The identifier that the tools class works out by itself, which takes about two seconds.
    Task<std::string> GetOAIDByOwn();
    // The static text fields of the tools class.
    void SetFieldInfo(std::string_view name, std::string value);
    std::string GetFieldInfo(std::string_view name);

    std::string GetClipboard();
    bool SetClipboard(std::string text);
    void ShareLinkOnClick(std::string text);
    void InstallApk(std::string path);
    /// The phone answers through `onAdSdkReady`.
    void InitAdSdk();

    /// Puts a screenshot into the phone's album.
    void SavePingMuJieTu();
    void CaptureAndSaveToAlbum();
    // Each fetches its picture into `GameData`, unless it is there already. Only over https.
    void SetShareImg(std::string url);
    void SetKfImg(std::string url);

    // The user agreement and the privacy policy: in the browser, and as the phone's own dialogs.
    void OpenYongHuXieYi();
    void OpenYinSiXieYi();
    void ShowYHXY();
    void ShowYSXY();

    void SetDebugLogger();

    /// With the key and IV of the base address. The empty text gives the empty text.
    static std::string DecryptByAES(std::string_view hex);
    static std::string StringToUrlCode(std::string_view text);
    /// Empty when the text is not properly escaped.
    static std::string UrlCodeToString(std::string_view text);

    // Nothing in play uses the operations from here on (tools_bridge_dormant.cpp).
    int GetUseXSYD();
    /// The bytes of the app's icon.
    std::string GetDrawableByPackageName();
    bool EnterQQGroup(std::string group);
    bool AddQQService(std::string qq);
    void SetOcean(std::string text);
    void SetKSInit();
    int GetConfigByDefaultTick();
    int GetConfigByDefaultTick_2();
    int GetConfigByDefaultTick_force();
    int64_t GetYsdkConfig();
    bool GetIsPut();
    std::string GetVXCode();
    int GetJumpState();
    int GetJumpConfirmPanel();
    int GetRestrictiveRules();
    int GetShiWanSignConfig();
    int GetChaPingConfig();
    std::string GetKFQQAndroid();
    std::string GetQQGroupAndroid();
    /// Forgets the login when the channel is not the one that was last seen.
    void ChannelCheck();

    static std::string GetUrlEnCode(std::string_view /*text*/) { return ""; }
    std::string GetStorageList() { return ""; }
    std::string GetQQList() { return ""; }
    std::string GetMacAddress() { return ""; }
    std::string GetMobileMFT() { return ""; }
    std::string GetIMEI() { return ""; }
    void InitOAID() {}
    void InitOAIDByOwn() {}
    void InitAdSdk2() {}
    void SetPingDataByActive() {}

    int64_t GetTaskId() { return ++taskId_; }
    /// Adds a ping task, and gives its id.
    int64_t SetListTaskBy60002();
    bool GetTaskState(int64_t id) const;
    void TimerStartTask();

    std::string oaid;
    std::string oaidOwn;
    /// The phone has answered `GetOAID`.
    bool isGetOaid = false;
    std::vector<TaskListModel> listTask;

    /// The phone's advertising kit has started.
    Signal<> onAdSdkReady;

private:
    /// A static call of the tools class; off the phone, the answer `elsewhere`.
    static JavaValue Ask(std::string_view method, JavaValue elsewhere = {},
                         const JavaArguments& arguments = {});
    static int AskInt(std::string_view method, int elsewhere);

    void OnAttach() override;
    void OnFirstFrame() override { SetDebugLogger(); }
    void OnBackground(bool inBackground) override;
    void TaskEvent() {}

    int64_t taskId_ = 0;
    RoutineHandle timer_;
};

}  // namespace lumaloo
