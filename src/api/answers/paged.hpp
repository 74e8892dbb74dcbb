#pragma once

#include <vector>

#include "engine/json/record.hpp"

namespace lumaloo {

/// One page of a list that the server keeps. Pages count from 1.
template <class Row>
struct Paged {
    RECORD((int, total), (int, per_page), (int, current_page), (int, last_page), (std::vector<Row>, data))
};

}  // namespace lumaloo
