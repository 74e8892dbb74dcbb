#include "kills/victim.hpp"

#include <algorithm>
#include <csignal>
#include <thread>

#include <fmt/core.h>

#include "drive/driver.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/files/files.hpp"
#include "engine/files/preferences.hpp"

namespace lumaloo {
namespace {

/// The game hurries to its fate, but these last seconds run no faster than the machine's clock.
constexpr double kPacedSeconds = 1.5;
constexpr double kLongestAimSeconds = 2;
constexpr std::chrono::microseconds kAimPause{100};
constexpr std::string_view kDiamondsKey = "DataNumzhuanshi";
constexpr int kPocketDiamonds = 200;

constexpr std::string_view kShopping = R"(
    open ShopController shopType=1
    tap Stamina/Offers/4
    wait 0.4
    tap Tabs/equip
    tap Boosters/Offers/17
    tap BuyEquipEnsure/Dialog/Buy
    tap BuyEquipEnsure/Dialog/Close
    tap ShopController/Dialog/Close
    open ZhuanPanController
    tap Hub/Start
    until tappable Stage/Take
    tap Stage/Take
)";

constexpr std::string_view kLevel = R"(
    level 1
    tap BaseMenu/Hammer
    touch 375 690
    wait 1
    autoplay
    wait 3
)";

bool IsGoods(std::string_view key) {
    return key.starts_with("EquipType") || key == "DataNumpower" || key == "ChouOwed";
}

int CountIn(const PreferenceMap& values, std::string_view key) {
    const int* count = std::get_if<int>(FindIn(values, key));
    return count ? *count : 0;
}

/// Any frame's end may be the one that is stored, so payment and goods have to come in the same frame.
bool IsHalfPurchase(const PreferenceMap& before, const PreferenceMap& after) {
    const auto gained = [&](const auto& entry) {
        return IsGoods(entry.first) && CountIn(after, entry.first) > CountIn(before, entry.first);
    };
    return CountIn(after, kDiamondsKey) < CountIn(before, kDiamondsKey) &&
           std::ranges::none_of(after, gained);
}

/// Runs on a thread of its own, so that the kill falls anywhere in a frame or a write.
void Strike(const std::string& dataDir, const Fate& fate, Journal& journal) {
    const double giveUpAt = MachineSeconds() + kLongestAimSeconds;
    while (fate.aimsAtWrite && !FileExists(dataDir + "/preferences.txt.new") && MachineSeconds() < giveUpAt) {
        std::this_thread::sleep_for(kAimPause);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(fate.delayMicroseconds));
    journal.killedAtRealSeconds = MachineSeconds();
    std::raise(SIGKILL);
}

/// Keeps the journal, the pace and the appointment.
class Witness {
public:
    Witness(const Fate& fate, Journal& journal) : fate_(fate), journal_(journal) {}

    /// Before the preferences are first used, so that a frame is noted before it can be written.
    void WatchNewWorld() {
        World::Current().onFrameEnd.Connect([this] { OnFrameEnd(); });
        World::Current().onFrameStart.Connect([this] { KeepPace(); });
        held_ = Preferences::Instance().Values();
        journal_.Note(0, held_);
    }

private:
    void OnFrameEnd() {
        const double now = Clock::Instance().RealSeconds();
        if (const PreferenceMap& values = Preferences::Instance().Values(); values != held_) {
            if (IsHalfPurchase(held_, values)) Fail("a frame ended with diamonds taken and nothing given");
            held_ = values;
            journal_.Note(now, values);
        }
        journal_.lastFrameSeconds = now;
        if (Log::Instance().FaultCount() > 0) Fail("an error escaped");
        if (now >= fate_.atSeconds && !std::exchange(doomed_, true)) {
            std::thread(Strike, World::Current().Options().dataDir, fate_, std::ref(journal_)).detach();
        }
    }

    void KeepPace() {
        if (Clock::Instance().RealSeconds() < fate_.atSeconds - kPacedSeconds) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - MachineSeconds()));
        nextFrameAt_ = MachineSeconds() + Driver::kFrameSeconds;
    }

    /// The engine would catch an exception and go on.
    static void Fail(std::string_view problem) {
        fmt::print(stderr, "{}\n", problem);
        std::_Exit(EXIT_FAILURE);
    }

    const Fate fate_;
    Journal& journal_;
    PreferenceMap held_;
    double nextFrameAt_ = 0;
    bool doomed_ = false;
};

void Play(Driver& driver, std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) driver.Run(line);
}

}  // namespace

void PlayUntilKilled(const std::string& dataDir, const Fate& fate, Journal& journal) {
    Witness witness(fate, journal);
    Driver driver({.world = {.dataDir = dataDir, .seed = fate.seed}}, [&] { witness.WatchNewWorld(); });
    Play(driver, "login");
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(kDiamondsKey, preferences.GetInt(kDiamondsKey) + kPocketDiamonds);
    Play(driver, kShopping);
    Play(driver, kLevel);
    for (;;) Play(driver, "level 2\nautoplay");
}

}  // namespace lumaloo
