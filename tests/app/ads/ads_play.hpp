#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.hpp"
#include "foundation/save/local_save.hpp"
#include "game_support/game_test.hpp"
#include "server/back_office.hpp"

namespace lumaloo {

/// The whole game, logged in, with a view of its server's books.
class AdsPlay : public GameTest {
public:
    void LogIn(std::string_view settingsToml) {
        Start(settingsToml);
        player = Play("login")["user"].AsInteger();
        office = std::make_unique<server::BackOffice>(dataFolder.Path() + "/server",
                                                      Clock::Instance().WallClock());
    }

    /// The amounts in the player's ledger, oldest first.
    std::vector<int64_t> Ledger(server::Purse purse = server::Purse::Coins) const {
        std::vector<int64_t> amounts;
        for (const server::LedgerEntry& entry : office->Entries(player, purse))
            amounts.push_back(entry.amount);
        return amounts;
    }
    static int Held(DataType type) { return LocalDataBase::Instance().GetDataNum(type); }

    server::PlayerId player = 0;
    std::unique_ptr<server::BackOffice> office;
};

}  // namespace lumaloo
