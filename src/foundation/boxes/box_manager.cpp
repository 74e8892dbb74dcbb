/*
 * Holds a single box in topFrame and takes it through showing, sliding away and destruction.
 * Showing goes through CreateMessageBox, which destroys the former box at once, loads the template
 * and connects the buttons of its MessageBox to RemoveMessageBox. That starts a slide, whose end
 * calls OnPlayFinished to destroy the box. From the start of the slide until then leaving_ is
 * true, which keeps a second slide from starting.
 */
#include "foundation/boxes/box_manager.hpp"

#include "engine/core/text.hpp"
#include "foundation/boxes/message_box.hpp"
#include "foundation/pools/resources_manager.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/panel.hpp"

namespace lumaloo {
namespace {

constexpr float kNoticeFadeSeconds = 0.5f;
constexpr Vec2 kSlideEnd{-500, 0};

}  // namespace

void BoxManager::ShowPopupMessage(std::string text, float seconds) {
    if (Trim(text).empty()) return;
    CreateMessageBox("PopupTweenTextBox");
    topFrame->Get<TweenPosition>().durationSeconds = seconds;
    // The fade gets the end of the notice: with the default 3.5 seconds it waits 3.0, which leaves
    // the last 0.5.
    topFrame->Get<TweenAlpha>().delaySeconds = seconds - kNoticeFadeSeconds;
    topFrame->Get<PopupTweenTextBox>().Init(std::move(text));
}

void BoxManager::CreatTwoButtonBox(std::string text, std::function<void()> onOk) {
    ShowMessage(std::move(text));
    // Drops all listeners of Ok, among them the one that CreateMessageBox has just connected to
    // slide the box away. Cancel and close keep theirs.
    buttonOk->onClick.Clear();
    if (onOk) buttonOk->onClick.Connect([onOk = std::move(onOk)](SceneObject&) { onOk(); });
}

void BoxManager::CreatOneButtonBox(std::string_view /*title*/, std::string text, std::function<void()> onOk) {
    Show("onebuttonbox", std::move(text));
    // Connected after the listener that removes the box, so a handler that shows another box
    // replaces one that is already leaving.
    if (onOk) buttonOk->onClick.Connect([onOk = std::move(onOk)](SceneObject&) { onOk(); });
}

void BoxManager::Show(std::string_view templateName, std::string text) {
    CreateMessageBox(templateName);
    topFrame->Get<MessageBox>().textInfo->SetText(std::move(text));
}

void BoxManager::CreateMessageBox(std::string_view templateName) {
    RemoveMessageboxDirectly();
    topFrame = ResourcesManager::Instance().LoadBoxGameObject(templateName);
    const auto* box = topFrame->TryGet<MessageBox>();
    // A template without a MessageBox, such as the notice, stops here with the button refs still
    // empty from RemoveMessageboxDirectly.
    if (!box) return;
    buttonOk = box->okButton;
    buttonCancle = box->cancleButton;
    buttonClose = box->closeButton;
    for (const Ref<EventListener>& button : {buttonCancle, buttonOk, buttonClose}) {
        if (!button) continue;
        // A handler of the template runs first, and may have shown another box: that one stays.
        button->onClick.Connect(*this, [this, frame = topFrame](SceneObject&) {
            if (topFrame == frame) RemoveMessageBox();
        });
    }
}

void BoxManager::RemoveMessageBox() {
    ForgetButtons();
    // Without a box leaving_ is not touched, as the test stops at topFrame. With one, the exchange
    // both reads and sets the flag.
    if (!topFrame || std::exchange(leaving_, true)) return;
    // A second click on a box that is leaving would run its handlers twice.
    topFrame->GetOrAdd<Panel>().takesInput = false;
    auto& slide = topFrame->GetOrAdd<TweenPosition>();
    slide.Begin({0, 0}, kSlideEnd, slide.durationSeconds);
    slide.onFinished.Connect(*this, [this] { OnPlayFinished(); });
    if (auto* fade = topFrame->TryGet<TweenAlpha>()) fade->Begin(1, 0, slide.durationSeconds);
}

void BoxManager::RemoveMessageboxDirectly() {
    OnPlayFinished();
    ForgetButtons();
}

void BoxManager::OnPlayFinished() {
    leaving_ = false;
    // Emptied before Destroy, so whatever runs during the destruction already finds no open box.
    if (SceneObject* frame = std::exchange(topFrame, {}).Get()) frame->Destroy();
}

std::string BoxManager::OpenText() const {
    if (!topFrame || leaving_) return "";
    if (const auto* notice = topFrame->TryGet<PopupTweenTextBox>()) return notice->label->ShownText();
    const auto* box = topFrame->TryGet<MessageBox>();
    return box && box->textInfo ? box->textInfo->ShownText() : "";
}

}  // namespace lumaloo
