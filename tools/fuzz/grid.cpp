// The input is read as a level's cells and as a guide's pieces.

#include <algorithm>

#include "engine/core/errors.hpp"
#include "foundation/level/level_grid.hpp"
#include "fuzz_target.hpp"

namespace lumaloo {

void TryInput(std::string_view input) {
    Allowing<FileError>([&] {
        const LevelGrid cells = ParseGrid("cells", input, GridOrder::BottomUp);
        const LevelGrid pieces = ParseGrid("pieces", input, GridOrder::TopDown);
        Insist(std::ranges::is_permutation(cells, pieces), "the order of the lines loses no cell");
    });
}

}  // namespace lumaloo
