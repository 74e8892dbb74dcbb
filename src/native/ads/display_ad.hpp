#pragma once

#include <string>

#include "native/ads/ad_controller.hpp"

namespace lumaloo {

struct DisplayKind : AdKind {
    /// The Java method that shows one.
    std::string_view showMethod;
    /// What the log calls it.
    std::string_view logName;
    /// The log's line when the server names no unit for it.
    std::string_view noUnitLine;
    /// Only what closes by itself is reported with the time of its end.
    bool reportsEndTime = false;
};

/// The body of every advertisement that is not a rewarded video: the gates before a show, and the two
/// reports after it.
class DisplayAd : public AdController {
public:
    /// Does not wait. Whichever gate refuses, nothing is tried again.
    void Show(std::string pos_code) { StartTask(TryToShow(std::move(pos_code))); }

protected:
    const DisplayKind& Kind() const override = 0;
    void OnAttach() override;

    /// The gates on this device, which come before the server is asked.
    virtual bool IsReady() = 0;
    virtual void ShowWithKey(std::string key, std::string pos_code);
    /// The phone has shown one. A kind adds what it does before or after `Report`.
    virtual Task<> OnImpression(std::string showRecord);

    /// Gives whether the server accepted the revenue, or nothing for a record that cannot be read.
    Task<Maybe<bool>> Report(std::string showRecord);

private:
    Task<> TryToShow(std::string pos_code);
};

/// A display advertisement that the phone loads ahead, and that has a cool-down.
class QueuedAd : public DisplayAd {
public:
    /// Hands the kind's unit to the phone. Throws a MissingError when there is none.
    Task<> Init();
    void Refresh(std::string adUnitId) { Call("Refresh", {std::move(adUnitId)}); }
    void Load() { Call("Load"); }
    int GetAdCount() { return Count("GetQueueAdCount"); }

protected:
    bool IsReady() override;
    virtual JavaValue UserIdForJava() const { return UserId(); }
};

/// The banner and the feed, which lie along the bottom of a page until they are closed.
class StripAd : public QueuedAd {
public:
    void Close() { Call("Close"); }
    /// Nothing in play uses this, and it never shows.
    void ShowOrClose();

protected:
    void OnAttach() override;
    /// Tells the phone that the kind may not show, and says no.
    bool Forbid();
};

}  // namespace lumaloo
