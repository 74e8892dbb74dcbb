#pragma once

#include <map>

#include "board/rules/gravity.hpp"
#include "engine/core/random.hpp"

namespace lumaloo {

/// An element that a level produces. A cap of -1 is no cap.
struct CopyElement {
    int id = kNoId;
    int existMax = -1;
    int produceMax = -1;
    int producedNum = 0;
};

/// How much of the colour rule a new piece has to keep.
enum class ColorRule { NoLikeNeighbor, NoRun, None };

/// What decides a new piece, besides the board.
struct Production {
    std::vector<CopyElement> canProduceEleList;
    TopRows usedMaxRow{};
    /// The pieces that a reshuffle puts back, by cell index.
    std::map<int, int> savedItemTabId;
    ColorRule colorRule = ColorRule::NoLikeNeighbor;
};

std::vector<CopyElement> ReadProductionList(const Tab_Copydetail& level);

/// False when a neighbour holds a matchable piece of the element's colour.
bool CanGenItemByType(const PlainBoard& board, Cell cell, int elementId);
int GetItemCountByType(const PlainBoard& board, int elementId);

/// The elements that may appear in a cell; never empty. Where the rules leave none, the colour rule gives
/// way first, then the caps, then the rest.
std::vector<int> Candidates(const PlainBoard& board, Cell cell, const Production& production);

/// Draws whether a new piece in a cell that lets it move carries a timer bomb.
bool DrawsTimerBomb(const Tab_Copydetail& level, int onBoard, int produced, RandomSequence& random);

struct GiftModel {
    static constexpr int kBooster = 1;

    int giftType;
    int giftID;
    int giftNum;
};

/// What a drop bag gives for a roll from 0 to 99.
std::optional<GiftModel> OpenDropBag(const Tab_Drop& bag, int roll);

}  // namespace lumaloo
