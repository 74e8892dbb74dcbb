#pragma once

#include <string>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// The words that pop up over the board. Praise and texts queue behind each other; celebrations do not.
class EleTextEffect : public Component {
public:
    void ShowPopText(std::string spriteName);
    void ShowTextEffect(std::string text);

    void ShowPopTextDirectly(const std::string& spriteName);
    void ShowTextDirectlyEffect(const std::string& text);
    void ShowCelerationDirectlyText(const std::string& spriteName);

    /// Takes every word off the screen and out of the queue.
    void Reset();

    void Bind(Binder& bind) override;

    /// The seconds that a pop-up waits for each one ahead of it.
    float waitDuration = 0.5f;

private:
    using Show = void (EleTextEffect::*)(const std::string&);
    using Finish = void (EleTextEffect::*)(SceneObject&);

    Task<> ShowInTurn(Show show, std::string content);
    SceneObject& PopUp(std::string_view widgetName, Finish finish);
    void OnFinishTextEffect(SceneObject& widget);
    void OnFinisTextEffect(SceneObject& widget);
    void OnFinishCelerationEffect(SceneObject& widget);

    /// Queued or on the screen.
    int currentCount = 0;
};

}  // namespace lumaloo
