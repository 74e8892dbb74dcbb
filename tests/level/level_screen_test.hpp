#pragma once

#include <fmt/core.h>

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "drive/finger.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "game_support/game_test.hpp"

namespace lumaloo {

/// A test of the screen around the board, in the whole game.
class LevelScreenTest : public GameTest {
public:
    static LocalDataBase& Save() { return LocalDataBase::Instance(); }
    static int Limit() { return MissionManager::Instance().limitAmount; }
    static UIEliminateItemView& PieceAt(Cell cell) { return *Map::Instance().GetSquare(cell).item; }
    static SceneObject& Screen(std::string_view path) { return SceneManager::Instance().Game->Child(path); }

    void Touch(Cell cell) {
        const Vec2 pixel = PixelOf(PieceAt(cell).Object().WorldPosition());
        Play(fmt::format("touch {} {}", std::lround(pixel.x), std::lround(pixel.y)));
    }
};

}  // namespace lumaloo
