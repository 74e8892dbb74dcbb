#pragma once

#include "engine/scene/component.hpp"

namespace lumaloo {

/// Makes a close button count 3, 2, 1 in real time before it shows its cross. Only its picture changes.
class SetDelayClose : public Component {
public:
    /// Starts the countdown from the top, as being enabled does.
    void SetClickDelay();

private:
    void OnEnable() override { SetClickDelay(); }
    Task<> CountDown();

    RoutineHandle cor_;
};

}  // namespace lumaloo
