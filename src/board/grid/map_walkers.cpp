// The turns that follow a move: spreading and moving blockers, then the hero and his enemies.

#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/rules/walkers.hpp"

namespace lumaloo {
namespace {

/// The top layer keeps its hits left.
void MoveTopLayer(UISquareView& from, UISquareView& to) {
    // The copy comes before the removal, because the id and the layer's state are read from the
    // source square.
    to.AddAtTop(from.tab_id(), &from);
    from.RemoveAtTop();
}

/// The hero or an enemy changes places with the piece in its way.
void Walk(UISquareView& from, UISquareView& to) {
    MoveTopLayer(from, to);
    // MoveIn also clears the piece out of its old cell, so the walker's new cell ends up without
    // one.
    if (to.item) to.item->MoveIn(from);
}

// Pick is not called on an empty list. Callers read null as no step possible.
UISquareView* PickSquare(const Map& map, const CellList& cells) {
    return cells.empty() ? nullptr : &map.GetSquare(Random::Instance().Pick(cells));
}

}  // namespace

// Both lists gather over one move and are read by the turns after it, so they are cleared at the
// start of the next.
void Map::BeginMove() {
    removedSquareIDList.clear();
    removedMissionIDList.clear();
}

// UnhitTypes reads this stored list and not the live board, so a type that is missing here gets no
// turn.
void Map::CalculateCurrentEleAndSqu() {
    allSquIDList = Snapshot().SquareIds();
}

// Keeps a type when the given table column is 1 and no square of that type was removed. If 3 and 7
// have the column set and 7 was removed, only 3 stays.
std::vector<int> Map::UnhitTypes(const int& (Tab_Square::*behaviour)() const) const {
    std::vector<int> types = allSquIDList;
    std::erase_if(types, [&](int type) {
        return (Required(TableManager::GetSquareByID(type)).*behaviour)() != 1 ||
               std::ranges::count(removedSquareIDList, type) > 0;
    });
    return types;
}

void Map::AddSquareWithSameId() {
    for (const int type : UnhitTypes(&Tab_Square::Addifnotdisappear)) {
        const PlainBoard board = Snapshot();
        for (const Cell source : board.CellsOfType(type)) {
            UISquareView* next = PickSquare(*this, CoverableNeighbors(board, source));
            if (!next) continue;
            next->AddAtTop(type, &GetSquare(source));
            // One new square for each type is enough; sources without a free neighbour were passed
            // over.
            break;
        }
    }
}

void Map::MoveSquareToOtherPos() {
    for (const int type : UnhitTypes(&Tab_Square::Moveifnotdisappear)) {
        for (UISquareView* source : GetSquares(type)) {
            // Here each square of the type tries to move, and the snapshot is taken anew because
            // the step before changed the board.
            UISquareView* next = PickSquare(*this, CoverableNeighbors(Snapshot(), source->Place()));
            if (next) MoveTopLayer(*source, *next);
        }
    }
}

CellList Map::CalculatePath() const {
    const Maybe<TFData>& layout = LevelData::Instance().tfData;
    return layout ? FindHeroPath(Snapshot(), *layout) : CellList();
}

UISquareView* Map::GetTFYX() const {
    const Maybe<TFData>& layout = LevelData::Instance().tfData;
    const std::optional<Cell> hero = layout ? FindHero(Snapshot(), *layout) : std::nullopt;
    return hero ? &GetSquare(*hero) : nullptr;
}

int Map::TFYXCanMove() const {
    return HeroSteps(MissionManager::Instance().CompletedMissionCount(removedMissionIDList));
}

// True only when this step used up the path. A blocked hero also gives false, and the path stays
// as it was for another try.
bool Map::TFYXMove() {
    UISquareView* hero = GetTFYX();
    if (!hero || tafangPath.empty()) return false;
    UISquareView& next = GetSquare(tafangPath.front());
    // The end square may be entered whatever its CanMove says. GetTFYX has found a hero, so tfData
    // is present.
    if (next.tab_square().CanMove() != 1 && next.tab_id() != LevelData::Instance().tfData->tfendID)
        return false;
    tafangPath.erase(tafangPath.begin());
    Walk(*hero, next);
    return tafangPath.empty();
}

bool Map::TFDRmove(std::vector<AttackModel>& attacks) {
    attacks.clear();
    UISquareView* hero = GetTFYX();
    if (!hero) return false;
    bool moved = false;
    // The list is fixed before anyone walks, so an enemy is not met again in its new cell. An
    // attack is noted before the step and names the cell that the enemy stood on.
    for (const Cell enemy : FindEnemies(Snapshot(), *LevelData::Instance().tfData)) {
        if (Distance(enemy, hero->Place()) == 1) attacks.push_back({GetSquare(enemy), hero});
        if (UISquareView* next = PickSquare(*this, EnemySteps(Snapshot(), enemy, hero->Place()))) {
            Walk(GetSquare(enemy), *next);
            moved = true;
        }
    }
    return moved;
}

}  // namespace lumaloo
