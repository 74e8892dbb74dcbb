#pragma once

#include "api/answers/activity.hpp"
#include "shell/records/record_panel.hpp"

namespace lumaloo {

/// The invited friends. Its pages are counted from the wallet's number of them.
class JiLuPanel1 : public RecordPanel {
    Task<Listing> Fetch(int page) override;
    int PageCount() const override;
};

/// A history of one of the player's purses.
class MovementPanel : public RecordPanel {
protected:
    template <class Movement>
    static Task<Listing> ListingOf(Task<Maybe<Paged<Movement>>> request);

private:
    static Row RowOf(const RevenueDetail& cash);
    static Row RowOf(const JinBiReward& coins);
};

/// The subsidies that friends have earned the player.
class JiLuPanel2 : public MovementPanel {
    Task<Listing> Fetch(int page) override;
};

/// The movements of coins.
class JiLuPanel3 : public MovementPanel {
    Task<Listing> Fetch(int page) override;
};

/// The movements of cash.
class JiLuPanel4 : public MovementPanel {
    Task<Listing> Fetch(int page) override;
};

}  // namespace lumaloo
