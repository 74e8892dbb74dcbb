#include "board/grid/combine.hpp"

#include "foundation/audio/sound_effect.hpp"

namespace lumaloo {

void Combine::CombineItems() {
    for (const auto& [pivot, elementId] : std::exchange(changedToOtherItems, {})) {
        pivot->FireElimilateData();
        pivot->ChangedInitID(elementId);
        SoundEffect::Instance().PlaySound(pivot->tab_ele().ProduceSound());
    }
    for (; !items.empty(); items.pop_back()) {
        // A special among the later ones may have taken it already.
        if (items.back()) items.back()->Destroy();
    }
}

}  // namespace lumaloo
