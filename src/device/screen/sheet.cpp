/*
 * Fills a sheet from its content and reports the player's answer through one of two callbacks.
 * Show needs the fields that Bind has set, and turns the object on last. Confirm and Cancel take
 * the object away before they call back.
 */
#include "device/screen/sheet.hpp"

#include <algorithm>

#include "engine/scene/binder.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {
namespace {

constexpr float kRowHeight = 90;

}  // namespace

void PhoneSheet::Bind(Binder& bind) {
    bind.Field("card", card_);
    bind.Field("icon", icon_);
    bind.Field("title", title_);
    bind.Field("words", words_);
    bind.Field("highlight", highlight_);
    bind.Field("choices", choices_);
    bind.Field("choiceLabels", choiceLabels_);
    bind.Field("confirmLabel", confirmLabel_);
    bind.Field("confirm", confirm_);
    bind.Field("cancel", cancel_);
    bind.Handler("Confirm", this, &PhoneSheet::Confirm);
    bind.Handler("Cancel", this, &PhoneSheet::Cancel);
}

void PhoneSheet::Show(SheetContent content) {
    content_ = std::move(content);
    icon_->SetSprite(content_.icon);
    title_->SetText(content_.title);
    words_->SetText(content_.words);
    highlight_->SetPlainText(content_.highlight);
    confirmLabel_->SetText(content_.confirm);
    // Rows without a choice are turned off: with three rows and two choices, the third one goes.
    for (size_t i = 0; i < choices_.size(); ++i) {
        const bool offered = i < content_.choices.size();
        choices_[i]->Object().SetActive(offered);
        if (offered) choiceLabels_[i]->SetPlainText(content_.choices[i]);
    }
    // The card is made for one row.
    const size_t rows = content_.choices.size() + (content_.highlight.empty() ? 0 : 1);
    // One row leaves the height alone. Two choices and a highlight make three rows and add 180; no
    // rows at all take 90 off.
    card_->size.y += kRowHeight * (static_cast<float>(rows) - 1);
    if (!content_.onCancel) {
        cancel_->SetActive(false);
        confirm_->position.x = 0;
    }
    Object().SetActive(true);
}

void PhoneSheet::Confirm() {
    // Finds the first row that is on. When none is, the callback gets choices_.size().
    const auto picked = std::ranges::find_if(choices_, [](const Ref<Toggle>& row) { return row->Value(); });
    Object().Destroy();
    if (content_.onConfirm) content_.onConfirm(picked - choices_.begin());
}

void PhoneSheet::Cancel() {
    Object().Destroy();
    if (content_.onCancel) content_.onCancel();
}

// The back key belongs to the sheet while it is up.
void PhoneSheet::OnEnable() {
    Input::Instance().backKeyBlocked = true;
    // Back also closes a sheet that has no cancel button; Cancel then has no callback to run.
    Input::Instance().onBlockedBack.Connect(*this, [this] { Cancel(); });
}

void PhoneSheet::OnDisable() {
    Input::Instance().backKeyBlocked = false;
    Input::Instance().onBlockedBack.Disconnect(*this);
}

}  // namespace lumaloo
