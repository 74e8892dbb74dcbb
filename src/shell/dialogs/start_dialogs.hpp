#pragma once

#include "engine/scene/scene.hpp"

namespace lumaloo {

class Label;

/// The dialogs of the start: the agreement, the day's announcement and the withdrawal reminder.
class DailogPanel : public SoleComponent<DailogPanel> {
public:
    /// The announcement, at most once a day.
    void ShowGongGao() { StartTask(Announce()); }
    /// Shortly reminds of a payout that waits to be claimed, at most once in twenty minutes.
    void ShowTiShi() { reminding_ = StartTask(Remind()); }
    /// The reminder may be about to show.
    bool Reminding() const { return reminding_.Running(); }

    void Bind(Binder& bind) override;

private:
    void OnFirstFrame() override { StartTask(AskChannel()); }
    Task<> AskChannel();
    void ShowDialogPanel();
    /// Agree, and disagree.
    void TongYiOnClick();
    void BuTongYiOnClick() { World::Current().Quit(); }

    Task<> Announce();
    void CloseGongGao();
    Task<> Remind();

    Ref<SceneObject> agreement_;
    Ref<SceneObject> announcement_;
    Ref<Label> announcementText_;
    Ref<SceneObject> reminder_;
    RoutineHandle reminding_;
};

}  // namespace lumaloo
