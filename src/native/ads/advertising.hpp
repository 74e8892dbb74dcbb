#pragma once

#include <string>

#include "engine/core/world.hpp"
#include "engine/routines/routine.hpp"

namespace lumaloo {

/// Decides when advertisements are asked for without a button: after the login, as pages open and close,
/// and by the clock.
class Advertising : public Service<Advertising> {
public:
    /// Listens to the phone, the login, the pages and the boxes.
    void Connect();

    /// Fetches the positions, shows the splash and prepares the other four kinds. It does not wait.
    void InitAdAll();
    bool IsStartingUp() const { return startUp_.Running(); }

    // The loop that offers an interstitial at the period that the server names.
    void Start30sTimer();
    /// Nothing in play uses this.
    void Stop30sTimer() { loop_.Stop(); }
    static void OnTimer30sTick();

private:
    /// After a page has opened: the feed and the banner, if it has room for them.
    static Task<> ShowAdAuto();
    /// After a page has closed: takes away what has lost its room, and perhaps shows an interstitial.
    static Task<> Closeed(std::string pageClass);

    RoutineHandle startUp_;
    RoutineHandle loop_;
};

}  // namespace lumaloo
