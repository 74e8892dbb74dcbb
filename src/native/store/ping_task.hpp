#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.hpp"

namespace lumaloo {

/// One entry of the tools bridge's list of ping tasks.
struct TaskListModel {
    /// How long a task has, in seconds.
    static constexpr int64_t e_step = 10;

    int64_t id = 0;
    int64_t state = 0;
    // Its start and its end, in Unix seconds.
    int64_t s_t = Clock::Instance().UnixSeconds();
    int64_t e_t = s_t + e_step;
    std::string pingData;
};

}  // namespace lumaloo
