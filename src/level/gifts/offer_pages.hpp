#pragma once

#include "foundation/pages/page.hpp"

namespace lumaloo {

class Label;
class PrizeRow;

/// A page that shows a few prizes, with a button to get them.
class PrizeOfferPage : public Page {
public:
    virtual void GetBtn() = 0;
    void CancleBtn() { Close(); }

    void Bind(Binder& bind) override;

protected:
    Ref<PrizeRow> prizes;
};

/// Sells one pack of the booster shop for diamonds.
class RandomGiftPage : public PrizeOfferPage {
public:
    void GetBtn() override;

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;

    int equipShopid = 6;
    Ref<Label> price_;
};

/// Shows the gift that comes with the first purchase of diamonds.
class FirstChargePage : public PrizeOfferPage {
public:
    /// Only logs the wish: the page sells nothing.
    void GetBtn() override;

private:
    void DoOpen() override;
};

/// The special offer of one pack of diamonds ("ruby"), whose row is the option "tab_rubyID".
class SpeRubyPage : public Page {
public:
    void OnBuyBoxItems();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;

    /// The pack's diamonds, its bonus, and its price in yuan.
    Ref<Label> baseNum, addNum, costRMB;
    int current_tab_rubyID = 0;
};

}  // namespace lumaloo
