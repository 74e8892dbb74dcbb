#pragma once

#include <string>

#include "ui/input/event_listener.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

/// One line of typed text, shown by the label bound as `value`; an object bound as `hint` shows while
/// it is empty. A click gives it the keyboard.
class InputField : public EventListener {
public:
    const std::string& Value() const { return value_; }
    /// Drops what the field does not take.
    void SetValue(std::string_view value);

    void Bind(Binder& bind) override;
    void Click() override;

    // For the input system.
    void Type(std::string_view text) { SetValue(value_ + std::string(text)); }
    void Backspace();
    void Show() const;

    int maxLength = 64;
    bool digitsOnly = false;
    Signal<> onChange;
    Signal<> onSubmit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;

    std::string value_;
    Ref<Label> label_;
    Ref<SceneObject> hint_;
};

}  // namespace lumaloo
