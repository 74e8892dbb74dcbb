#pragma once

#include "engine/core/world.hpp"

namespace lumaloo {

/// The base of an interface through which the board reaches the screen around it. The screen lends
/// itself with `Provided<Interface>::Lend`. Every operation has a quiet default, so a board with nothing
/// around it, as in a test or a balancing run, plays on by the same rules.
template <class Interface>
class Port {
public:
    virtual ~Port() = default;

    static Interface& Current() {
        Interface* provided = Provided<Interface>::Find();
        return provided ? *provided : World::Current().Get<Interface>();
    }

private:
    Port() = default;
    friend Interface;
};

}  // namespace lumaloo
