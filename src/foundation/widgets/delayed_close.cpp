/*
 * Swaps the button's picture once a real second and ends on the cross, about three seconds after
 * the start.
 */
#include "foundation/widgets/delayed_close.hpp"

#include "engine/routines/wait.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void SetDelayClose::SetClickDelay() {
    // Without this an earlier countdown would go on and change the same picture.
    cor_.Stop();
    cor_ = StartRoutine(CountDown());
}

Task<> SetDelayClose::CountDown() {
    static constexpr std::string_view kDigits[] = {"guanbidao3", "guanbidao2", "guanbidao1"};
    for (const std::string_view digit : kDigits) {
        Object().Get<Sprite>().SetSprite(digit);
        co_await RealSeconds(1);
    }
    Object().Get<Sprite>().SetSprite("guanbi");
}

}  // namespace lumaloo
