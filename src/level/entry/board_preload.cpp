/*
 * Prepares in small portions what a level needs: the grids, the effects and sounds, and the widget
 * pools. The two coroutines spread their work over several frames. LoadEffectsAndSounds is an
 * ordinary call that does not wait for the effects, and EffectManager tells when those are done.
 */
#include "level/entry/board_preload.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/pools/widget_pools.hpp"

namespace lumaloo {
namespace {

struct WidgetStock {
    std::string_view name;
    int count;
};

// Each entry adds a frame to LoadItemAndSquareWidgets, so these ten take ten frames.
constexpr WidgetStock kBoardWidgets[] = {
    {"Game/Square", 81},
    {"Game/SquareItem", 196},
    {"Game/Item", 81},
    {"Game/Score", 20},
    {"Game/EleTextEffectPref", 4},
    {"Game/texiaoyuansu2", 4},
    {"Game/texiaoyuansutexiao1", 4},
    {"Game/FlyEquipItem", 4},
    {"Game/FlyMissionItem", 10},
    {"SoundObject", 5},
};

}  // namespace

// Takes the names by value, because guideName is still needed after the wait, when the caller's
// strings may be gone.
Task<> LoadMapData(std::string mapName, std::string guideName) {
    LevelData::Instance().copyTextasset.Load(mapName);
    co_await NextFrame();
    if (guideName != "None") LevelData::Instance().guildTextasset.Load(guideName);
}

void LoadEffectsAndSounds() {
    EffectManager& effects = EffectManager::Instance();
    EliminateLogic& board = EliminateLogic::Instance();
    effects.CreateEffectCache();
    board.GetEliminatePlayer().flyIns = effects.Find(EffectManager::kFlyEffectId);
    board.GetEliminatePlayer().xuanZhuanIns = effects.Find(EffectManager::kSpinEffectId);
    // Runs as a task of the board, not of the page that asked for it.
    board.StartTask(effects.LoadResources());
    SoundEffect::Instance().PreLoadSoundResource();
}

Task<> LoadItemAndSquareWidgets() {
    for (const WidgetStock& stock : kBoardWidgets) {
        WidgetBufferManager::Instance().PreLoadWidget(stock.name, stock.count);
        co_await NextFrame();
    }
}

}  // namespace lumaloo
