#pragma once

#include <functional>

#include "engine/scene/binder.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

/// The root of a box template with buttons. Each of its parts may be absent.
class MessageBox : public Component {
public:
    /// The welfare button: a rewarded video, run by whoever listens to `BoxManager::onWelfareAsked`.
    void OpenFuLi();
    void OnFinishedOpen(const std::function<void()>& /*callback*/) {}

    void Bind(Binder& bind) override;

    Ref<EventListener> okButton;
    Ref<EventListener> cancleButton;
    Ref<EventListener> closeButton;
    Ref<Label> titleText;
    Ref<Label> textInfo;
};

/// The root of the notice, which drifts and fades by itself.
class PopupTweenTextBox : public Component {
public:
    /// Shows the text, on a plate that is as large as it needs.
    void Init(std::string text);
    void OnTweenAlphaDone() { Object().Destroy(); }

    void Bind(Binder& bind) override;

    Ref<Label> label;

private:
    Ref<SceneObject> plate_;
};

}  // namespace lumaloo
