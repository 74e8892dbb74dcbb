#pragma once

#include "engine/scene/scene.hpp"
#include "foundation/roots/scene_size.hpp"

namespace lumaloo {

/// The root of the game: it runs the start-up, hears the back key, and switches between the login, UI
/// and game roots. The floors above take part in a switch through its signals.
class SceneManager : public SoleComponent<SceneManager> {
public:
    /// The tables are loaded and the services have started.
    bool StartedUp() const { return startedUp_; }

    void LoginToUI();
    void UIToGame();
    void GameToUI();
    void LoginToGame();

    /// Quits once the box has slid away.
    void ExitBtn() { StartRoutine(QuitApp()); }
    void ExitImilite() { World::Current().Quit(); }

    void Bind(Binder& bind) override;

    Ref<SceneObject> Login;
    Ref<SceneObject> UI;
    Ref<SceneObject> Game;
    Ref<SceneObject> NetWorkBox;
    Ref<SceneSize> adultSize;

    // On the way into a level, in this order.
    /// The UI root is hidden: the map unloads its art, and then the HUD restores its own.
    Signal<> onUILeft;
    /// The game root is shown: the level starts.
    Signal<> onGameEntered;
    // On the way back, in this order.
    /// The game root is still shown: the level ends.
    Signal<> onGameEnding;
    /// The game root is hidden: the HUD unloads its art, and then the map restores its own.
    Signal<> onGameLeft;
    /// The UI root is shown again: the map redraws the levels.
    Signal<> onBackInUI;

    /// Every frame, with its time.
    Signal<float> onNetworkTick;

private:
    void OnCreate() override;
    void OnFrame(float deltaSeconds) override;
    Task<> _OnAwake();
    Task<> QuitApp();
    void EnterGame();

    bool startedUp_ = false;
};

}  // namespace lumaloo
