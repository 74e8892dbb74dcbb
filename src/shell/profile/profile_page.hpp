#pragma once

#include <array>
#include <string>

#include "shell/wallet/wallet_page.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {

/// What the profile page and its older form share: the player's figures, the avatar, four detail panels,
/// and a withdrawal and a conversion that each end by filling the page again.
class ProfilePage : public WalletPage {
public:
    /// Opens the withdrawal page.
    void OnClickTiXian();
    Task<> TiXianOnClick();
    Task<> YuErZhuanHuan();
    void RefreshDanJuOnClick() { Orders().Show(false); }
    /// Opens the team's panel.
    void XiaJiJiLuOnClick() { xiaJiGO_->SetActive(true); }
    Task<> RefreshPlayerInfo();

    void Bind(Binder& bind) override;

protected:
    explicit ProfilePage(size_t slotCount) : slotCount_(slotCount) {}

    /// Both are empty when their record is absent.
    struct Identity {
        std::string nickName, userID, shifuID;
    };
    struct Figures {
        std::string curBiLi, zongShouYi, hyRenShu, butieJinEr, jbShuLiang, keTiXianYuEr;
    };

    void ShowIdentity(const Identity& identity) const;
    void ShowFigures(const Figures& figures) const;
    /// Downloads the login's avatar. Without one, the template's lamb shows.
    void SetAvator();

    /// The detail panels: friends, subsidies, coins and income.
    std::array<Ref<SceneObject>, 4> xiangQingGo;

private:
    size_t slotCount_;
    Ref<Picture> touxiang_;
    Ref<SceneObject> xiaJiGO_;
    Ref<Label> nickName_, userID_, shifuID_;
    Ref<Label> curBiLi_, zongShouYi_, hyRenShu_, butieJinEr_, jbShuLiang_, keTiXianYuEr_;
};

/// The profile page, "mine".
class WoDeController : public ProfilePage {
public:
    WoDeController() : ProfilePage(AmountSlots::kMostSlots) {}

    /// Opens the process page.
    void OnClickTuiGuang();
    /// Opens customer service.
    void LianXiOnClick() { LianXiKeFuOnClick(); }
    void ShareOnClick() { Part("SharePage").SetActive(true); }

    // Each shows or hides buttons by one of the channel's switches: withdrawal, invitation, service.
    void SetTiXianShow();
    void SetHaoYouKaiGuan();
    void SetKeFuKaiGuan();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override { StartTask(Fill()); }
    Task<> Fill();
    void ShowLogin();
    Task<> UpgradeIfDue();

    Ref<Label> shangJiID_;
    Ref<Label> tuanZhangDengJi_;
    /// What else goes with the withdrawal button.
    std::vector<Ref<SceneObject>> withWithdrawal_;
};

/// An older profile page, which shows what other pages have fetched. No screen opens it.
class ShareController : public ProfilePage {
public:
    ShareController() : ProfilePage(kOlderSlotCount) {}

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;

    /// The VIP level.
    Ref<Label> curTuanZhuang_;
};

}  // namespace lumaloo
