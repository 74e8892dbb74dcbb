#pragma once

#include "engine/routines/wait.hpp"
#include "ui/widgets/button.hpp"

namespace lumaloo {

/// Greys the button for some game time. A routine that is stopped early leaves it grey, so whoever
/// starts one enables the button when it is shown again.
inline Task<> CoGrayForSeconds(Ref<Button> btn, float seconds) {
    btn->SetInteractable(false);
    co_await Seconds(seconds);
    if (btn) btn->SetInteractable(true);
}

}  // namespace lumaloo
