/*
 * Works out which elements a new piece may be, and holds the draws for timer bombs and drop bags.
 * ReadProductionList turns a level's slots into the list that Candidates filters by place, caps
 * and colour. Nothing here picks from the candidates or raises producedNum, so callers must do
 * both.
 */
#include "board/rules/production.hpp"

#include "board/rules/matches.hpp"

namespace lumaloo {
namespace {

constexpr int kUnlimited = -1;
constexpr int kFallbackElement = 0;

const Tab_Element& ElementOf(int id) {
    return Required(TableManager::GetElementByID(id));
}

// Counts the cell itself as filled, whatever it holds, and walks both ways from it. Two like
// pieces on the left and one on the right give 4, and the edge ends a walk because Matches is
// false there.
bool CompletesRun(const PlainBoard& board, Cell cell, int color) {
    return std::ranges::any_of(std::array{kRight, kUp}, [&](Cell step) {
        size_t length = 1;
        for (Cell next = cell + step; board.Matches(next, color); next = next + step) ++length;
        for (Cell next = cell - step; board.Matches(next, color); next = next - step) ++length;
        return length >= kShortestRun;
    });
}

bool KeepsColorRule(const PlainBoard& board, Cell cell, int elementId, ColorRule rule) {
    switch (rule) {
        case ColorRule::NoLikeNeighbor: return CanGenItemByType(board, cell, elementId);
        case ColorRule::NoRun: return !CompletesRun(board, cell, ElementOf(elementId).EleColor());
        default: return true;
    }
}

bool SuitsCell(const PlainBoard& board, Cell cell, const Tab_Element& element, const TopRows& topRows) {
    if (board[cell].Place() == LayerPlace::Over && element.CanCoverWhenInit() != 1) return false;
    // Rows count upwards: with a top row of 6, an element whose CanDropatdown is 1 may appear in
    // row 6 or above, but not in row 5.
    return element.CanDropatdown() != 1 || cell.row >= topRows[cell.col];
}

bool WithinCaps(const PlainBoard& board, const CopyElement& slot, const Production& production) {
    if (slot.produceMax != kUnlimited && slot.producedNum >= slot.produceMax) return false;
    if (slot.existMax == kUnlimited) return true;
    // Pieces that a reshuffle has yet to put back count as standing on the board.
    const auto awaited = std::ranges::count_if(production.savedItemTabId, [&](const auto& saved) {
        return saved.second == slot.id && !board[kAllCells.at(saved.first)].HasPiece();
    });
    // With existMax 3, two on the board and one awaited leave no room. A saved piece whose cell is
    // filled again is not awaited, so it is not counted twice.
    return GetItemCountByType(board, slot.id) + awaited < slot.existMax;
}

}  // namespace

std::vector<CopyElement> ReadProductionList(const Tab_Copydetail& level) {
    std::vector<CopyElement> list;
    for (int slot = 0; slot < Tab_Copydetail::kCanProduceIDCount; ++slot) {
        const int id = level.GetCanProduceIDbyIndex(slot);
        // An empty slot is skipped rather than ending the list, so later slots still count.
        if (id == kNoId) continue;
        list.push_back({id, level.GetCanExistNumbyIndex(slot), level.GetCanProduceMaxbyIndex(slot)});
    }
    return list;
}

bool CanGenItemByType(const PlainBoard& board, Cell cell, int elementId) {
    const int color = ElementOf(elementId).EleColor();
    return std::ranges::none_of(std::array{kLeft, kRight, kDown, kUp},
                                [&](Cell step) { return board.Matches(cell + step, color); });
}

int GetItemCountByType(const PlainBoard& board, int elementId) {
    return static_cast<int>(
        std::ranges::count_if(kAllCells, [&](Cell cell) { return board[cell].elementId == elementId; }));
}

std::vector<int> Candidates(const PlainBoard& board, Cell cell, const Production& production) {
    struct Strictness {
        ColorRule colorRule;
        bool caps;
        bool place;
    };
    // Each rung is tried only when the one before left nothing. If every element has a like
    // neighbour but one of them completes no run, the second rung returns that one.
    const std::array<Strictness, 5> ladder{{{production.colorRule, true, true},
                                            {ColorRule::NoRun, true, true},
                                            {ColorRule::None, true, true},
                                            {ColorRule::None, false, true},
                                            {ColorRule::None, false, false}}};
    std::vector<int> ids;
    for (const Strictness& keep : ladder) {
        for (const CopyElement& slot : production.canProduceEleList) {
            if (keep.place && !SuitsCell(board, cell, ElementOf(slot.id), production.usedMaxRow)) continue;
            if (keep.caps && !WithinCaps(board, slot, production)) continue;
            if (KeepsColorRule(board, cell, slot.id, keep.colorRule)) ids.push_back(slot.id);
        }
        if (!ids.empty()) return ids;
    }
    // Reached only with an empty production list, since the last rung tests nothing and lets every
    // slot through.
    return {kFallbackElement};
}

bool DrawsTimerBomb(const Tab_Copydetail& level, int onBoard, int produced, RandomSequence& random) {
    constexpr int kAlways = -1;
    if (onBoard >= level.BomExistMax() || produced >= level.BomProduceMAx()) return false;
    // The roll stands left of the test for kAlways, so it is drawn even then and the random
    // sequence advances alike. kAlways skips only this chance, not the draw below.
    if (random.Range(0, 100) >= level.BomPro() && level.BomPro() != kAlways) return false;
    return random.Range(0, 2) == 0;
}

std::optional<GiftModel> OpenDropBag(const Tab_Drop& bag, int roll) {
    int chance = 0;
    for (int i = 0; i < Tab_Drop::kDropTypeCount && bag.GetDropTypebyIndex(i) != kNoId; ++i) {
        // Chances add up: with 20 and 30, rolls 0 to 19 give the first entry, 20 to 49 the second,
        // and 50 or more nothing.
        chance += bag.GetProbyIndex(i);
        if (roll < chance) return GiftModel{bag.GetDropTypebyIndex(i), bag.GetValbyIndex(i), 1};
    }
    return std::nullopt;
}

}  // namespace lumaloo
