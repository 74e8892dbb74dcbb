/*
 * Chooses the guide texts and decides when they hold up play. Before a move it frames the hinted
 * pieces and accepts only the hinted swap; after a move it may hand the level's decision to a
 * click on a tip. The booster tutorial runs separately, driven by a step number in the save. The
 * hint's pieces and direction come from the player object, with the piece to be moved in front.
 */
#include "board/cycle/tutorials.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_guide.hpp"
#include "board/ports/board_hud.hpp"
#include "board/rules/moves.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/text/language_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kFirstGuideLevel = 1;
constexpr int kLastGuideLevel = 5;

/// False when there is no goal icon to point at.
bool PointAtFirstGoal(std::string_view key, const std::function<void()>& onClick) {
    const Mission* goal = LevelData::Instance().GetMissionByIndex(0);
    SceneObject* icon = BoardHud::Current().FirstGoalIcon();
    if (!goal || !icon) return false;
    const std::string needed = std::to_string(MissionManager::Instance().StillNeeded(goal->type));
    BoardGuide::Current().ShowGuideTarget(*icon, TextOf(key, {needed, goal->missionName}), onClick);
    return true;
}

void ShowClosingTips(const std::function<void()>& onLastClick) {
    // The last guide level gets a second text, and the click callback belongs to the tips as a
    // whole.
    std::vector<std::string> words{TextOf("L_xiaochu_tishi11")};
    if (LevelData::Instance().guildLevel == kLastGuideLevel) words.push_back(TextOf("L_xiaochu_tishi8"));
    BoardGuide::Current().ShowGuildTip(words, onLastClick);
}

std::string_view LineKey(const PieceList& pieces, SwipeDirection direction) {
    // A special piece decides the text before the length or direction is looked at.
    if (std::ranges::any_of(pieces, [](const auto& piece) { return piece->IsSpecial(); })) {
        return "L_xiaochu_tishi9";
    }
    if (pieces.size() == 4) return "L_xiaochu_tishi5";
    if (pieces.size() > 4) {
        // The front piece is the one that moves in, so the span is measured from the second piece
        // to the last. From row 3, column 1 to row 3, column 5 the row difference is 0 and the
        // line is straight; from row 3, column 1 to row 5, column 3 both differ, which means a
        // bent shape.
        const Cell span = pieces.back()->staySquare->Place() - pieces[1]->staySquare->Place();
        return span.row == 0 || span.col == 0 ? "L_xiaochu_tishi6" : "L_xiaochu_tishi7";
    }
    switch (direction) {
        case SwipeDirection::Right: return "L_xiaochu_tishi1";
        case SwipeDirection::Left: return "L_xiaochu_tishi2";
        case SwipeDirection::Up: return "L_xiaochu_tishi3";
        default: return "L_xiaochu_tishi4";
    }
}

std::string_view PairKey(const CellState& one, const CellState& other) {
    if (one.IsWild() || other.IsWild()) {
        return one.IsSpecial() && other.IsSpecial() ? "L_xiaochu_tishi15" : "L_xiaochu_tishi14";
    }
    constexpr std::array kByBombCount{"L_xiaochu_tishi10", "L_xiaochu_tishi12", "L_xiaochu_tishi13"};
    // The two comparisons add up to 0, 1 or 2, which is the index. One AROUND piece with another
    // special gives 1 and so the middle text.
    return kByBombCount.at((one.Affect() == AffectType::AROUND) + (other.Affect() == AffectType::AROUND));
}

std::string_view HintKey(const PieceList& pieces, SwipeDirection direction) {
    // The list must not be empty; GuideHintedMove returns before this when there is no hint.
    const CellState first = pieces.at(0)->staySquare->State();
    const bool pair = pieces.size() == 2;
    if (LevelData::Instance().mode != CopyMode::TAFANG) {
        return pair ? PairKey(first, pieces[1]->staySquare->State()) : LineKey(pieces, direction);
    }
    if (pair) return first.IsWild() ? "L_tfmove_tishi13" : "L_tfmove_tishi12";
    return pieces.size() > 3 ? "L_tfmove_tishi11" : "L_tfmove_tishi9";
}

/// True when the decision has been handed to a tip's click.
bool GuideHero(const std::function<void()>& decide) {
    const LevelData& level = LevelData::Instance();
    const Map& map = Map::Instance();
    const bool firstTurn = level.guildTFCount == 1;
    UISquareView* hero = map.GetTFYX();
    // The first turn is explained on the first guide level only, so a first turn on level 2 or 4
    // shows nothing here.
    if (!hero || (firstTurn && level.guildLevel != kFirstGuideLevel)) return false;
    if (level.guildLevel > 2 && level.guildLevel <= kLastGuideLevel) {
        // These tips carry no callback. Returning false makes the caller decide at once, while
        // they are showing.
        ShowClosingTips({});
        return false;
    }
    // Later turns put the current length of tafangPath into the text.
    const std::string word = firstTurn ? TextOf("L_tfmove_tishi5")
                                       : TextOf("L_tfmove_tishi6", {std::to_string(map.tafangPath.size())});
    BoardGuide::Current().ShowGuideTarget(hero->Object(), word, decide);
    return true;
}

void PointAt(SceneObject* target, std::string_view key, Vec2 wordPosition = {0, 0}) {
    // Without a target no guide is shown, which covers a cell that holds no piece.
    if (target) BoardGuide::Current().ShowForceGuide(*target, TextOf(key), wordPosition);
}

void PointAtPiece(Cell cell, std::string_view key) {
    const Ref<UIEliminateItemView>& piece = Map::Instance().GetSquare(cell).item;
    PointAt(piece ? &piece->Object() : nullptr, key, {0, -400});
}

void ShowTip(std::string_view key) {
    BoardGuide::Current().ShowGuildTip({TextOf(key)}, {});
}

}  // namespace

bool GuideFirstGoal(std::function<void()> onClick) {
    const LevelData& level = LevelData::Instance();
    // The result is true only if the guide is really showing, so a caller can wait for the click
    // without getting stuck when there is no icon.
    return level.needGuild && level.guildLevel == kFirstGuideLevel && PointAtFirstGoal("L_mission", onClick);
}

void GuideHintedMove(const EliminatePlayer& player) {
    if (!LevelData::Instance().needWaitInputGuild() || player.hintItems.empty()) return;
    const Vec2 cellSize(UISquareView::BACK_WIDTH);
    // The frame starts as one cell around the first piece and grows to take in the others. Three
    // neighbours in a row, one cell width apart, give a frame three cells wide and one high,
    // centred on the middle piece.
    Rect area = Rect::Around(player.hintItems.front()->Object().position, cellSize);
    std::vector<SceneObject*> pieces;
    for (const Ref<UIEliminateItemView>& piece : player.hintItems) {
        area = area.Including(Rect::Around(piece->Object().position, cellSize));
        pieces.push_back(&piece->Object());
    }
    SceneObject& cellSpace = Map::Instance().Object();
    SceneObject* mask = cellSpace.Find("xiaochuMask");
    // The mask is created once and found by its name from then on; only its position and size
    // change.
    if (!mask) mask = &cellSpace.CreateChild("xiaochuMask");
    mask->position = area.Centre();
    mask->size = area.Size();
    BoardGuide::Current().ShowMutipleGuide(*mask, TextOf(HintKey(player.hintItems, player.diction)), pieces,
                                           player.diction);
}

bool GuildForceMove(const EliminatePlayer& player, const UIEliminateItemView& selected,
                    const UIEliminateItemView& target) {
    // Without a guide or a hint every swap is allowed.
    if (!LevelData::Instance().needWaitInputGuild() || player.hintItems.empty()) return true;
    const Cell step = target.staySquare->Place() - selected.staySquare->Place();
    const Ref<UIEliminateItemView>& mover = player.hintItems.front();
    // The two pieces may be picked in either order. If the hint moves A right onto B, picking A
    // then B gives a step to the right; picking B then A gives one to the left, which the factor
    // -1 turns round.
    return (mover == &selected && DirectionOf(step) == player.diction) ||
           (mover == &target && DirectionOf(step * -1) == player.diction);
}

// Either decide is called here or a tip's click takes it over; without one of the two the level
// would stay undecided.
void GuideAfterMove(bool heroMoved, const std::function<void()>& decide) {
    LevelData& level = LevelData::Instance();
    if (level.mode == CopyMode::TAFANG) {
        if (heroMoved && level.needTFGuild() && GuideHero(decide)) return;
    } else if (level.lastMissionGuild()) {
        if (level.guildLevel != kFirstGuideLevel) return ShowClosingTips(decide);
        // When there is no goal icon to point at, control falls through to the direct decision.
        if (PointAtFirstGoal("L_tfmove_tishi7", decide)) return;
    }
    decide();
}

void StepBoosterTutorial() {
    LocalDataBase& save = LocalDataBase::Instance();
    if (!save.equipGuild) return;
    BoosterBar& bar = BoosterBar::Current();
    // The odd numbers show a step and the increment below makes them even. At 1 the first button
    // is pointed at and the number becomes 2, so the following frames do nothing until it reaches
    // 3. This keeps a guide from being shown again on every update.
    switch (save.equipWaitInput) {
        case 1: PointAt(bar.ButtonAt(1), "L_daoju_tishi7"); break;
        case 3: PointAtPiece({5, 2}, "L_daoju_tishi8"); break;
        case 5: ShowTip("L_daoju_tishi9"); break;
        case 7: PointAt(bar.ButtonAt(0), "L_daoju_tishi10"); break;
        case 9: PointAtPiece({2, 3}, "L_daoju_tishi11"); break;
        case 11: ShowTip("L_daoju_tishi12"); break;
        case 13: PointAt(bar.ButtonAt(2), "L_daoju_tishi13"); break;
        case 15: PointAt(bar.LeftChoice(), "L_daoju_tishi14"); break;
        case 17: PointAtPiece({8, 4}, "L_daoju_tishi15"); break;
        case 19:
            // The last step switches the tutorial off, so later calls return at the top.
            save.equipGuild = false;
            ShowTip("L_daoju_tishi16");
            break;
        // Returning, not breaking, skips the increment, so a waiting step does not advance by
        // itself.
        default: return;
    }
    ++save.equipWaitInput;
}

}  // namespace lumaloo
