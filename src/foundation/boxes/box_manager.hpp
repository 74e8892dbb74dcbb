#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/input/event_listener.hpp"

namespace lumaloo {

/// Shows one box or notice at a time, over every page. The newest request always wins.
class BoxManager : public Service<BoxManager> {
public:
    static constexpr float kNoticeSeconds = 3.5f;

    /// A notice that goes by itself. A blank text shows nothing, and leaves the open box.
    void ShowPopupMessage(std::string text, float seconds = kNoticeSeconds);

    // Each button of these slides the box away.
    void ShowMessage(std::string text) { Show("MessageBox", std::move(text)); }
    void ShowMessageTip(std::string text) { Show("MessageTipBox", std::move(text)); }
    void ShowLibaoShareMessage(std::string text) { Show("LibaoShareBox", std::move(text)); }
    void ShowBuyPowerMessage() { CreateMessageBox("Tilibuzugoumai"); }
    void ShowPowerShareMessage() { CreateMessageBox("Tilibuzufenxiang"); }
    void ShowGuanggaoMessage() { CreateMessageBox("Gameguanggao"); }
    void ShowStepShareMessage() { CreateMessageBox("GameStepbuzufenxiang"); }
    void ShowTimeShareMessage() { CreateMessageBox("GameTimebuzufenxiang"); }

    /// Ok only calls the handler: the box stays until that or another box removes it.
    void CreatTwoButtonBox(std::string text, std::function<void()> onOk);
    /// Ok slides the box away and then calls the handler. The box has a title of its own.
    void CreatOneButtonBox(std::string_view title, std::string text, std::function<void()> onOk);

    /// Replaces the open box with a template of "Windows/PopUp/".
    void CreateMessageBox(std::string_view templateName);
    /// Slides the open box away.
    void RemoveMessageBox();
    void RemoveMessageboxDirectly();
    void ClearNetMask() {}

    /// What the open box or notice says; empty when there is none, or it is on its way out.
    std::string OpenText() const;

    Ref<SceneObject> topFrame;
    /// Connect further listeners right after showing the box: a click on any button empties all three.
    Ref<EventListener> buttonOk;
    Ref<EventListener> buttonCancle;
    Ref<EventListener> buttonClose;

    Signal<> onWelfareAsked;

private:
    void Show(std::string_view templateName, std::string text);
    void OnPlayFinished();
    void ForgetButtons() { buttonOk = buttonCancle = buttonClose = {}; }

    bool leaving_ = false;
};

}  // namespace lumaloo
