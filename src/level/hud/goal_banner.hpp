#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Grid;
class Label;
class Sprite;
class TweenPosition;

/// The banner that slides across at a level's start and names its goals.
class PreMission : public Component {
public:
    /// Fills the banner for the current level.
    void Init();
    void PlayPreMissionAnimation();
    /// Takes the banner off the screen, finished or not.
    void Reset();

    void Bind(Binder& bind) override;

    bool playCompleted = false;

private:
    void Onfinished();

    Ref<TweenPosition> childs;
    Ref<Grid> grid;
    std::vector<Ref<Sprite>> missionIcon;
    Ref<Label> copyLevel;
    Ref<Label> missionScore;
    Ref<SceneObject> targetScore;
};

/// "Level 12", for the current level.
std::string LevelTitle();

}  // namespace lumaloo
