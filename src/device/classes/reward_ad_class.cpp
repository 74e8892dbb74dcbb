/*
 * Simulates rewarded videos, each known by the key that the game gave when it asked for the load.
 * A finished load puts the key in stock, a show takes the oldest key and opens a video, and the
 * close completes the values that the game then reads back by that key. One `Videos` object holds
 * the stock and the values for all the method handlers. Loads and closes are reported by messages,
 * while a show also returns whether it started.
 */
#include <memory>
#include <vector>

#include "device/ads/ad_network.hpp"
#include "device/classes/classes.hpp"
#include "engine/core/clock.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

// A load that leaves fewer than this asks the game for another: the first brings the stock to 1
// and asks, the second brings it to 2 and does not.
constexpr size_t kFullStock = 2;
constexpr int kStarted = 1;
constexpr int kNotStarted = 0;

void Send(const char* method, const std::string& key) {
    JavaMessages::Instance().Send("CSJSDK_RewardAd", method, key);
}

std::string Now() {
    return std::to_string(Clock::Instance().UnixSeconds());
}

/// The stock of loaded videos, and what is known of those that were shown. Each goes by its key.
class Videos : public Tracked {
public:
    // The same user may call this again without losing the stock; only a change of user empties
    // it.
    void Init(std::string unitId, std::string user) {
        unit = std::move(unitId);
        // The server pays a key only to the player whom it was issued to.
        if (user != user_) stock_.clear();
        user_ = std::move(user);
    }

    // Takes the key by value, since the routine runs on after the call that started it has
    // returned.
    Task<> Load(std::string key) {
        co_await RealSeconds(AdNetwork::kLoadSeconds);
        // Checked after the wait, so what counts is the unit and the network at the end of the
        // load. A failed load leaves the stock as it was.
        if (unit.empty() || !AdNetwork::Instance().CanLoad(AdFormat::Video))
            co_return Send("onRewardVideoLoadFail", key);
        stock_.push_back(key);
        Send("onRewardVideoAdLoad", key);
        Send("onRewardVideoCached", key);
        if (stock_.size() < kFullStock) Send("AndroidAddLoadVideo", "");
    }
    int LoadedCount() const { return static_cast<int>(stock_.size()); }

    int Show(std::string videoPoint, int64_t reward, std::string pageCode) {
        AdNetwork& network = AdNetwork::Instance();
        // Nothing is sent in this case; the return value alone tells the game.
        if (stock_.empty() || !network.HasRoomFor(AdFormat::Video)) return kNotStarted;
        // A copy, not a reference: the key is still used after it has been erased from the stock.
        const std::string key = stock_.front();
        HouseAd* video = network.Show(AdFormat::Video);
        // The key is still in stock at this point, so it can be shown later.
        if (!video) {
            Send("onRewardedAdShowFail", key);
            return kNotStarted;
        }
        std::erase(stock_, key);
        // Replaces the whole entry, so nothing remains of an earlier showing under the same key.
        // The values that depend on the close are added by `Closed`, and until then they read as
        // empty.
        values_[key] = {{"gamedata_GetPreEcpm", AdNetwork::kEcpm},
                        {"gamedata_GetPlatformName", AdNetwork::kName},
                        {"gamedata_errorCode", "0"},
                        {"gamedata_GetTransId", "0"},
                        {"gamedata_SlotId", unit},
                        {"gamedata_video_point", std::move(videoPoint)},
                        {"gamedata_reward", std::to_string(reward)},
                        {"gamedata_PosCode", std::move(pageCode)},
                        {"gamedata_show_stime", Now()}};
        // Connected before the game hears of the show, so a close during that message is not
        // missed.
        video->onClosed.Connect(*this, [this, video, key] { Closed(*video, key); });
        Send("onRewardedAdShow", key);
        return kStarted;
    }

    // The test keeps a mere question from creating an entry, which would make `SetTransactionId`
    // accept a key that was never shown. An unknown name under a known key gives empty text.
    std::string Value(const std::string& key, const std::string& name) {
        return values_.contains(key) ? values_[key][name] : "";
    }
    // Works only from the show onwards, as a key in stock has no values yet.
    bool SetTransactionId(const std::string& key, std::string id) {
        if (!values_.contains(key)) return false;
        values_[key]["gamedata_GetTransId"] = std::move(id);
        return true;
    }
    // Covers both states of a key: still in stock, or already shown.
    void Delete(const std::string& key) {
        std::erase(stock_, key);
        values_.erase(key);
    }

    std::string unit;

private:
    void Closed(const HouseAd& video, const std::string& key) {
        const auto flag = [](bool value) { return value ? "1" : "0"; };
        StringMap<std::string>& values = values_[key];
        values["gamedata_timer_end"] = Now();
        values["gamedata_isOnClick"] = flag(video.Clicked());
        // Only the countdown decides, not a click. A 30 second video closed after 12 gets "0" here
        // and "1" for the jump; one that ran out gets the reverse.
        values["gamedata_complete_status"] = values["gamedata_Verify"] = flag(video.Finished());
        values["gamedata_is_jump"] = flag(!video.Finished());
        // Sent last, so that a game that asks for the values on this message finds them complete.
        Send("onRewardedAdClosed", key);
    }

    std::string user_;
    std::vector<std::string> stock_;
    StringMap<StringMap<std::string>> values_;
};

}  // namespace

void DefineRewardAdClass(Phone& phone) {
    using Given = const JavaArguments&;
    const auto videos = std::make_shared<Videos>();
    JavaClass& ads = phone.Define("com.adtools.RewardAd");
    ads.Constant("Instance", ads.Object());
    ads.Method("InitRewardAd",
               [videos](Given given) { videos->Init(given.at(0).Text(), given.at(1).Text()); });
    // Changes the unit for later loads and shows, but unlike `InitRewardAd` leaves the user and
    // the stock alone.
    ads.Method("RefreshRewardAd", [videos](Given given) { videos->unit = given.at(0).Text(); });
    // Each call starts a routine of its own, so loads of several keys can overlap.
    ads.Method("LoadReward", [videos](Given given) { Spawn(*videos, videos->Load(given.at(0).Text())); });
    ads.Method("GetSuccLoadVideoCount", [videos] { return videos->LoadedCount(); });
    ads.Method("ShowReward", [videos](Given given) {
        return videos->Show(given.at(0).Text(), given.at(1).Integer(), given.at(2).Text());
    });
    ads.Method("GetCusValueByKey",
               [videos](Given given) { return videos->Value(given.at(0).Text(), given.at(1).Text()); });
    ads.Method("SetId", [videos](Given given) {
        return videos->SetTransactionId(given.at(0).Text(), given.at(1).Text());
    });
    ads.Method("DeleteErrorReward", [videos](Given given) { videos->Delete(given.at(0).Text()); });
}

}  // namespace lumaloo
