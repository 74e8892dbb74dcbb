/*
 * Binds the parts of the box templates and fits the notice's plate to its text; the welfare click
 * is only passed on as a BoxManager signal.
 */
#include "foundation/boxes/message_box.hpp"

#include "foundation/boxes/box_manager.hpp"

namespace lumaloo {
namespace {

constexpr Vec2 kPlatePadding{72, 48};

}  // namespace

void MessageBox::OpenFuLi() {
    BoxManager::Instance().onWelfareAsked.Emit();
}

void MessageBox::Bind(Binder& bind) {
    bind.OptionalField("okButton", okButton);
    bind.OptionalField("cancleButton", cancleButton);
    bind.OptionalField("closeButton", closeButton);
    bind.OptionalField("titleText", titleText);
    bind.OptionalField("textInfo", textInfo);
    bind.Handler("OpenFuLi", this, &MessageBox::OpenFuLi);
}

void PopupTweenTextBox::Init(std::string text) {
    label->SetText(std::move(text));
    // The text must be set first, as its bounds are measured here. Bounds of 300 by 40 give a
    // plate of 372 by 88.
    plate_->size = label->Bounds(label->Object().LocalRect()).Size() + kPlatePadding;
}

void PopupTweenTextBox::Bind(Binder& bind) {
    bind.Field("label", label);
    bind.Field("plate", plate_);
    bind.Handler("OnTweenAlphaDone", this, &PopupTweenTextBox::OnTweenAlphaDone);
}

}  // namespace lumaloo
