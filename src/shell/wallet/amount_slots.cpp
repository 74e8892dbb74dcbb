/*
 * Keeps the amount toggles in step with the withdrawal options that are held. The slot at index i
 * stands for the option at index i throughout, so what `Choice` returns is an index into the list
 * that `Fill` draws from. Slots are looked up anew at each call.
 */
#include "shell/wallet/amount_slots.hpp"

#include <fmt/core.h>

#include "api/calls/withdrawal.hpp"
#include "shell/wallet/held_records.hpp"
#include "shell/wallet/sub_panel.hpp"

namespace lumaloo {
namespace {

constexpr int kAmountGroup = 1;
constexpr float kUsedUpAlpha = 0.55f;

void SetChoosable(Toggle& slot, bool choosable) {
    // `Choice` looks at the value alone, so a slot that is hidden or used up must not stay
    // switched on.
    if (!choosable) slot.SetValue(false);
    slot.group = choosable ? kAmountGroup : 0;
    slot.SetEnabled(choosable);
    slot.SetInteractable(choosable);
    slot.Object().tint.a = choosable ? 1 : kUsedUpAlpha;
}

}  // namespace

void AmountSlots::Bind(Binder& bind) {
    bind.Value("selfFilling", selfFilling_);
}

std::vector<Toggle*> AmountSlots::Slots() const {
    std::vector<Toggle*> slots;
    // The names must run from "Item1" without a gap: if "Item3" is missing, "Item4" is not found
    // either.
    while (const SceneObject* slot = Object().Find(fmt::format("Item{}", slots.size() + 1)))
        slots.push_back(&slot->Get<Toggle>());
    return slots;
}

bool AmountSlots::IsValid(const Toggle* toggle) {
    return toggle && toggle->Enabled() && toggle->Interactable();
}

void AmountSlots::Fill() {
    const auto options = HeldWithdrawalOptions();
    const std::vector<Toggle*> slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        SceneObject& slot = slots[i]->Object();
        const bool offered = i < options.size();
        // `offered` comes first, since it keeps the index inside the options when there are more
        // slots than options.
        SetChoosable(*slots[i], offered && options[i].daily_count >= 1);
        slot.SetActive(offered);
        if (!offered) continue;
        SetLabelAt(slot, "Label", options[i].name);
        SetLabelAt(slot, "CountLable/Label", fmt::format("剩余{}次", options[i].daily_count));
    }
}

void AmountSlots::ChooseFirst() {
    for (Toggle* slot : Slots()) {
        if (IsValid(slot)) return slot->SetValue(true);
    }
}

std::optional<int> AmountSlots::Choice(size_t slotCount) const {
    const std::vector<Toggle*> slots = Slots();
    // With 8 asked for, 6 slots and 4 options, only the first 4 slots count, so the index fits the
    // options held now.
    for (size_t i = 0; i < std::min({slotCount, slots.size(), HeldWithdrawalOptions().size()}); ++i) {
        if (slots[i]->Value()) return static_cast<int>(i);
    }
    return {};
}

void AmountSlots::RefreshIfSelfFilling() {
    if (selfFilling_ && Live()) StartTask(Refresh());
}

// Nothing is chosen for the player here: a second tap must never withdraw an amount they did not pick.
Task<> AmountSlots::Refresh() {
    // Shows what is already held during the wait; the second call then shows what is held after
    // it.
    Fill();
    co_await HttpHelper::GetTixianConfigList();
    Fill();
}

}  // namespace lumaloo
