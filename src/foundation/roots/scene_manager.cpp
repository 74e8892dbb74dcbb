/*
 * Starts the game's services and switches between its roots. OnCreate seeds the random numbers and
 * starts a routine that loads the tables first and then everything else. Each switch hides the old
 * root before it shows the new one, and emits its signals around those steps, so listeners can
 * rely on which root is active. The music changes last.
 */
#include "foundation/roots/scene_manager.hpp"

#include <cstdlib>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/music_player.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/dictionary.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {
namespace {

constexpr double kQuitDelaySeconds = 0.4;

}  // namespace

void SceneManager::Bind(Binder& bind) {
    bind.Field("Login", Login);
    bind.Field("UI", UI);
    bind.Field("Game", Game);
    bind.Field("NetWorkBox", NetWorkBox);
    bind.Field("adultSize", adultSize);
}

void SceneManager::OnCreate() {
    // The cast keeps the low 32 bits of the ticks, the part that changes fastest, so each start
    // gets a different seed.
    Random::Instance().Seed(static_cast<uint32_t>(DateTime::Now().ticks));
    StartRoutine(_OnAwake());
}

// A game without its data cannot be played, so an error here ends the program.
Task<> SceneManager::_OnAwake() {
    try {
        co_await TableManager::InitTable();
        DictTool::Initialize();
        Log::Debug("_OnAwake");
        AudioManger::Instance().Init();
        // Made now, so that the first button already clicks.
        SoundEffect::Instance();
        SystemConfig::Instance();
        // Set last, so StartedUp() stays false while a step is still waiting and after one has
        // thrown.
        startedUp_ = true;
    } catch (const std::exception& error) {
        Log::Fault(error.what());
        World::Current().Quit(EXIT_FAILURE);
    }
}

void SceneManager::OnFrame(float deltaSeconds) {
    if (Input::Instance().BackPressed()) {
        BoxManager& boxes = BoxManager::Instance();
        boxes.ShowMessage(TextOf("L_1018"));
        // The back key only opens the box; quitting waits for its OK button.
        boxes.buttonOk->onClick.Connect(*this, [this](SceneObject&) { ExitBtn(); });
    }
    // Emitted whether or not the start-up is done, so a listener that needs the tables must ask
    // StartedUp() first.
    onNetworkTick.Emit(deltaSeconds);
}

// In real time: on the pause page game time stands still, and the game would never quit.
Task<> SceneManager::QuitApp() {
    co_await RealSeconds(kQuitDelaySeconds);
    ExitImilite();
}

void SceneManager::LoginToUI() {
    // Fitted before the UI root is shown, so that it first appears at the right design height.
    adultSize->AdustUI();
    Login->SetActive(false);
    UI->SetActive(true);
    AudioManger::Instance().PlayAudio(AudioManger::kMainMusic);
}

void SceneManager::UIToGame() {
    UI->SetActive(false);
    onUILeft.Emit();
    EnterGame();
}

void SceneManager::LoginToGame() {
    Login->SetActive(false);
    EnterGame();
}

// LoginToGame comes here without onUILeft, so a listener of onGameEntered cannot count on that
// signal having gone before.
void SceneManager::EnterGame() {
    Game->SetActive(true);
    onGameEntered.Emit();
    AudioManger::Instance().PlayAudio(AudioManger::kBoardMusic);
}

void SceneManager::GameToUI() {
    onGameEnding.Emit();
    Game->SetActive(false);
    onGameLeft.Emit();
    UI->SetActive(true);
    onBackInUI.Emit();
    AudioManger::Instance().PlayAudio(AudioManger::kMainMusic);
}

}  // namespace lumaloo
