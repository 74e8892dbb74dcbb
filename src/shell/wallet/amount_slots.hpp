#pragma once

#include <optional>
#include <vector>

#include "engine/scene/binder.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {

/// The toggles "Item1", "Item2"... below its object, one for each withdrawal option.
class AmountSlots : public Component {
public:
    static constexpr size_t kMostSlots = 8;

    /// Shows the options that are held. A slot without one is hidden, and one that is used up for today
    /// cannot be chosen.
    void Fill();
    /// Chooses the first option that can be chosen, if any.
    void ChooseFirst();
    /// The index of the chosen option, looking at so many slots.
    std::optional<int> Choice(size_t slotCount = kMostSlots) const;
    /// Fetches the options anew, if the slots are showing and no page does that for them.
    void RefreshIfSelfFilling();

    void Bind(Binder& bind) override;

private:
    void OnEnable() override { RefreshIfSelfFilling(); }
    Task<> Refresh();
    std::vector<Toggle*> Slots() const;
    static bool IsValid(const Toggle* toggle);

    bool selfFilling_ = false;
};

}  // namespace lumaloo
