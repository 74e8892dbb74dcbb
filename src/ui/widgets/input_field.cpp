/*
 * Filters typed text and shows it. Type and Backspace build a new text and pass it to SetValue,
 * which cleans it, redraws the label through Show and reports a real change. Which field has the
 * keyboard is kept by Input, and Show asks it whether to draw the cursor.
 */
#include "ui/widgets/input_field.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/binder.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {

void InputField::Bind(Binder& bind) {
    EventListener::Bind(bind);
    bind.Value("maxLength", maxLength);
    bind.Value("digitsOnly", digitsOnly);
    bind.Field("value", label_);
    bind.OptionalField("hint", hint_);
    bind.Event("onChange", onChange);
    bind.Event("onSubmit", onSubmit);
}

void InputField::SetValue(std::string_view value) {
    std::u32string letters = ToCodePoints(value);
    // Filtered before it is cut, so that dropped characters take up no room: with digitsOnly and a
    // maxLength of 2, "a1b2" becomes "12". The length counts code points, not bytes.
    std::erase_if(letters, [this](char32_t c) { return c < U' ' || (digitsOnly && (c < U'0' || c > U'9')); });
    const std::string before = std::exchange(value_, ToUtf8(letters.substr(0, maxLength)));
    Show();
    if (value_ != before) onChange.Emit();
}

void InputField::Backspace() {
    const std::u32string letters = ToCodePoints(value_);
    // On an empty value the length wraps round to the largest size, and substr still gives an
    // empty text.
    SetValue(ToUtf8(letters.substr(0, letters.size() - 1)));
}

void InputField::Click() {
    Input::Instance().Focus(this);
    EventListener::Click();
}

void InputField::Show() const {
    const bool focused = Input::Instance().Focused() == this;
    label_->SetPlainText(focused ? value_ + "|" : value_);
    if (hint_) hint_->SetActive(value_.empty() && !focused);
}

void InputField::OnDisable() {
    if (Input::Instance().Focused() == this) Input::Instance().Focus(nullptr);
}

}  // namespace lumaloo
