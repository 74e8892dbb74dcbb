#pragma once

#include <string>
#include <vector>

#include "api/answers/activity.hpp"
#include "engine/routines/routine.hpp"
#include "foundation/events/event_args.hpp"
#include "foundation/pages/page.hpp"
#include "shell/rewards/sign_week.hpp"

namespace lumaloo {

class Grid;
class Label;

/// The daily sign-in: the server's calendar, and a button that signs today for a video.
class SignWeekController : public Page, public SignWeekHolder<SignWeekController> {
public:
    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void DoOpen() override { Refill(); }
    void DoReopen() override { Refill(); }

    void Refill();
    Task<> FillCalendar();
    Task<> MakeCells(size_t dayCount);
    void ShowProgress(const SignListData& calendar);
    /// Nothing when the calendar has no such day, or has not come.
    Maybe<SignItem> Today() const;

    void SignClick();
    void SignCallBack(const EventArgs& args);
    Task<> SignToday(int videoCoins);
    void ShowHongBaoUI(std::string amount);
    void HideHongBaoUI();

    Ref<Grid> grid_;
    Ref<SceneObject> signBtnGo_;
    Ref<Label> signCountTxt_;
    /// Stands in for a calendar that has never come.
    Ref<SceneObject> emptyNote_;
    Ref<SceneObject> rewardPanel_;
    Ref<Label> hbValue_;
    // The cells' widgets: for a long calendar, and for one of up to a week.
    std::string _item;
    std::string _item7;

    std::vector<Ref<SceneObject>> itemList_;
    Maybe<SignData> signData_;
    RoutineHandle filling_;
};

}  // namespace lumaloo
