#pragma once

#include "engine/json/record.hpp"

namespace lumaloo {

/// The request of a call that has nothing to say. It travels as "{}".
struct NoFields {
    RECORD()
};

}  // namespace lumaloo
