/*
 * Answers the game's calls for banners, feeds, interstitials and splashes with house
 * advertisements. The first three keep a stock of one: a routine fills it, and a show empties it
 * and starts the next load. The splash has no stock and is shown as soon as it is asked for. Each
 * class has one `Display`, kept alive by the method handlers that share it, and it turns the
 * advertisement's signals into messages for the game.
 */
#include <memory>

#include <fmt/core.h>

#include "device/ads/ad_network.hpp"
#include "device/classes/classes.hpp"
#include "engine/core/clock.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

// All that differs between the formats, so that `Display` can have one logic for them. `Display`
// keeps a reference to its entry, which must therefore outlive it; the constants below do.
struct DisplayClass {
    AdFormat format;
    const char* name;
    /// The scene object that gets its messages.
    const char* receiver;
    const char* showMethod;
    // Sent as it appears and as it goes; null for none.
    const char* shownMessage;
    const char* closedMessage;
};

constexpr DisplayClass kBanner{AdFormat::Banner, "com.adtools.BannerAd", "CSJSDK_BannerAd",
                               "ShowBanner",     "onShowSuccess",        "onAdClosedCallBack"};
constexpr DisplayClass kFeed{AdFormat::Feed, "com.adtools.NativeAd", "CSJSDK_NativeAd",
                             "ShowNativeAd", "onRenderSuccess",      "CloseNativeCallBack"};
constexpr DisplayClass kInterstitial{
    AdFormat::Interstitial,    "com.adtools.InterstitialFullAd", "CSJSDK_InterstitialFullAd", "Show", nullptr,
    "onInterstitialFullClosed"};
constexpr DisplayClass kSplash{
    AdFormat::Splash, "com.adtools.SplashAd", "CSJSDK_SplashAd", "ShowSplash", nullptr, nullptr};

/// What stands behind one of the four classes. It keeps one advertisement loaded.
class Display : public Tracked {
public:
    explicit Display(const DisplayClass& kind) : kind_(kind) {}

    // An advertisement that is already loaded stays, and is then shown under the new unit.
    void SetUnit(std::string unit) {
        unit_ = std::move(unit);
        Load();
    }
    void Load() {
        // Does nothing while one is loaded, while no unit is set, or while a load is running, so
        // repeated calls do not pile up routines.
        if (!loaded_ && !unit_.empty() && !loading_.Running()) loading_ = Spawn(*this, Fill());
    }
    int LoadedCount() const { return loaded_ ? 1 : 0; }

    void ShowLoaded(const std::string& key, const std::string& pageCode) {
        // All tests come before the stock is touched, so a refused show keeps the loaded one for
        // later.
        if (!loaded_ || !allowed || !AdNetwork::Instance().HasRoomFor(kind_.format)) return;
        // Cleared first, because `Load` returns at once while something is loaded.
        loaded_ = false;
        Load();
        Show(unit_, key, pageCode);
    }

    void Show(const std::string& unit, const std::string& key, const std::string& pageCode) {
        HouseAd* ad = AdNetwork::Instance().Show(kind_.format);
        if (!ad) return;
        const int64_t start = Clock::Instance().UnixSeconds();
        // Captures copies of the texts, as the close may come long after the caller's strings are
        // gone. Split at the bars, the record reads: 0 name, 1 price, 2 and 3 empty, 4 start, 5
        // key, 6 unit, 7 page code, 8 the time of sending. The empty fields must stay, or the
        // later ones would move.
        const auto sendRecord = [=, this] {
            Send("onAdShowCallBack",
                 fmt::format("{}|{}|||{}|{}|{}|{}|{}", AdNetwork::kName, AdNetwork::kEcpm, start, key, unit,
                             pageCode, Clock::Instance().UnixSeconds()));
        };
        // The record of a full-screen one tells when it ended, so it waits for the close.
        const bool fullScreen = AdNetwork::Instance().FullScreenFormat() == kind_.format;
        Send(kind_.shownMessage);
        // For the other formats the last field is therefore the time of appearing, not of closing.
        if (!fullScreen) sendRecord();
        ad->onClicked.Connect(*this, [this] { Send("onAdClickCallBack"); });
        ad->onClosed.Connect(*this, [=, this] {
            // `CloseCallBack` is sent only for a format that is not full-screen; the class's own
            // closing message follows in both cases, if it has one.
            fullScreen ? sendRecord() : Send("CloseCallBack");
            Send(kind_.closedMessage);
        });
    }

    void Close() const {
        // Closing goes through the advertisement, so the game gets the same messages as when the
        // player closes it.
        if (HouseAd* ad = AdNetwork::Instance().Showing(kind_.format)) ad->Close();
    }

    // Checked by `ShowLoaded` alone: while it is false, loading goes on and an advertisement on
    // the screen stays there.
    bool allowed = true;

private:
    /// A load that fails is tried until it works.
    Task<> Fill() {
        // Waits for the network instead of giving up, and only then spends the loading time.
        co_await Until([this] { return AdNetwork::Instance().CanLoad(kind_.format); });
        co_await RealSeconds(AdNetwork::kLoadSeconds);
        loaded_ = true;
    }

    void Send(const char* method, std::string text = "") const {
        // Null means that this class has no such message, so callers pass the table's entries
        // unchecked.
        if (method) JavaMessages::Instance().Send(kind_.receiver, method, std::move(text));
    }

    const DisplayClass& kind_;
    std::string unit_;
    bool loaded_ = false;
    RoutineHandle loading_;
};

void DefineQueuedClass(Phone& phone, const DisplayClass& kind) {
    const auto display = std::make_shared<Display>(kind);
    JavaClass& ads = phone.Define(kind.name);
    // The instance that the game gets is the class's own object, so there is no second state to
    // keep in step.
    ads.Constant("Instance", ads.Object());
    // Both only set the unit and start a load if one is needed.
    for (const char* method : {"Init", "Refresh"})
        ads.Method(method, [display](const JavaArguments& given) { display->SetUnit(given.at(0).Text()); });
    ads.Method("Load", [display] { display->Load(); });
    ads.Method("GetQueueAdCount", [display] { return display->LoadedCount(); });
    ads.Method(kind.showMethod, [display](const JavaArguments& given) {
        display->ShowLoaded(given.at(0).Text(), given.at(1).Text());
    });
    ads.Method("Close", [display] { display->Close(); });
    ads.Method("SetCanShow",
               [display](const JavaArguments& given) { display->allowed = given.at(0).Flag(); });
}

void DefineSplashClass(Phone& phone) {
    const auto display = std::make_shared<Display>(kSplash);
    JavaClass& ads = phone.Define(kSplash.name);
    ads.Method(kSplash.showMethod, [display](const JavaArguments& given) {
        // With no stock to consult, the splash asks the network directly; a refusal is silent.
        if (AdNetwork::Instance().CanLoad(AdFormat::Splash))
            display->Show(given.at(0).Text(), given.at(1).Text(), given.at(2).Text());
    });
    ads.Method("CloseSplashAd", [display] { display->Close(); });
}

}  // namespace

void DefineDisplayAdClasses(Phone& phone) {
    for (const DisplayClass* kind : {&kBanner, &kFeed, &kInterstitial}) DefineQueuedClass(phone, *kind);
    DefineSplashClass(phone);
}

}  // namespace lumaloo
