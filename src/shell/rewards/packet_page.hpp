#pragma once

#include <string>

#include "engine/routines/routine.hpp"
#include "foundation/pages/page.hpp"

namespace lumaloo {

class Label;

/// The page on which a video is started for a red packet. The option "VideoPosType" says where the player
/// came from, and is remembered until another is given.
class RedPacketPage : public Page {
public:
    void Bind(Binder& bind) override;

protected:
    /// The page that makes way for the video, or for the editor's grant.
    virtual Page& PageToClose() { return *this; }

private:
    void DoOpen() override;
    void DoReopen() override { DoOpen(); }

    Task<> ShowPool();
    void SetDaoBaoUI();
    void SetXiaoErUI();
    void SetAllShowHide(bool shown);

    void ReceiveVersionB();
    void ReceiveFromPool(int videoPoint);

    /// What stands on the packet in the editions "a" and "c".
    Ref<SceneObject> idleNote_;
    Ref<SceneObject> pool_;
    // The pool's amount, and the advice on it.
    Ref<Label> coinLabel_;
    Ref<Label> coinText_;
    // Keep saving, the small packet, the big packet, and the video of edition "b".
    Ref<SceneObject> JiXuBtn_;
    Ref<SceneObject> XiaoErBtn_;
    Ref<SceneObject> DaBaoBtn_;
    Ref<SceneObject> bLingQuBtn_;

    /// The coins in the pool; 0 while they are being asked for.
    int cash_ = 0;
    std::string VideoPosType_;
    RoutineHandle poolQuery_;
};

/// The red-packet page.
class HongbaoChangeController : public RedPacketPage {};

/// A second red-packet page, which nothing opens. In the editor it closes the first one, not itself.
class HongbaoChangeController2 : public RedPacketPage {
private:
    Page& PageToClose() override;
};

}  // namespace lumaloo
