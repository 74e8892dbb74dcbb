#pragma once

#include <optional>
#include <vector>

namespace lumaloo {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Packing {
    struct Corner {
        int left = 0;
        int top = 0;
    };

    Extent page;
    std::vector<Corner> corners;  // In the order of the boxes.
};

// Lays boxes on the smallest page that it finds; nothing if they need a side longer than the limit.
std::optional<Packing> Pack(const std::vector<Extent>& boxes, int sideLimit);

}  // namespace lumaloo
