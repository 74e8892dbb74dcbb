#pragma once

#include <string>
#include <vector>

#include "board/ports/board_hud.hpp"
#include "engine/scene/scene.hpp"
#include "foundation/level/level_data.hpp"
#include "level/flying/fly_queue.hpp"

namespace lumaloo {

class Animation;
class CopyText;
class EleTextEffect;
class Grid;
class Label;
class LastTip;
class MieSheepAnimation;
class MissionAnimation;
class Picture;
class PreMission;
class SceneManager;
class ScoreBar;
class UIEquipController;
class UIMissionView;

/// The HUD of a level ("Ele" is for eliminate): everything drawn around and over the board. It only
/// shows; the score, the limit and the selection are kept by the board.
class EleUIController : public SoleComponent<EleUIController>, public BoardHud {
public:
    EleUIController() { Provided<BoardHud>::Lend(*this); }

    /// Keeps its art in memory only while the game root shows.
    void FollowRoots(SceneManager& roots);
    void RestoreTexturesAssets();
    void UnLoadAssets();

    void EnterGame() override;
    void ExitGame() override;
    void ShowLevel() override;

    void UpdateMoveStepUI() override;
    void UpdateScoreUI() override;
    void UpdateMissionUI();
    void UpdateEquipNumUI();
    void UpdateDataUI();

    /// Null when no icon shows the goal.
    SceneObject* GetMissionIcon(int goalType) const;
    /// The zero vector when no icon shows the goal.
    Vec2 GetMissionIconWolrdPos(int goalType) const;
    SceneObject* FirstGoalIcon() override;
    SceneObject* FlyStart() override { return flyStartPos.Get(); }

    void FlyToGoal(Vec2 from, int goalType, const std::string& sprite) override;
    void FlyToBooster(Vec2 from, int equipEnumId, const std::string& sprite) override;
    void FlyToCoins(Vec2 from, const std::string& sprite) override;
    // These queue an icon between two world positions.
    void ProcessMissionFlyItem(Vec2 from, Vec2 to, const std::string& sprite);
    void ProcessEquipFlyItem(Vec2 from, Vec2 to, const std::string& sprite);
    void ProcessDataFlyItem(Vec2 from, Vec2 to, const std::string& sprite);

    void ShowOneScore(Vec2 position, const std::string& text) override;
    void ShowTextEffect(int removedCount) override;
    void ShowRewardText(const std::string& text) override;
    void ShowCelerationDirectlyText(const std::string& sprite) override;
    float PopUpWaitSeconds() const override;
    void AnimationNoMatch(float seconds) override;
    void PlayLastTip() override;

    void PlayPreMissionAnimation() override;
    bool PreMissionCompleted() const override;
    void PlayMissionAnimation() override;
    void PlayMieSheepAnimation() override;
    bool MieSheepCompleted() const override;

    bool TellStory() override;
    /// There is at least one line. Play starts after the last.
    void ShowStory(LevelData::Story lines);
    void ShowNextStory();

    void OnPause();

    void Bind(Binder& bind) override;

private:
    void OnFrame(float deltaSeconds) override;
    void ResetDisplays();
    void ShowGoals();
    UIMissionView* FindGoalView(int goalType) const;

    std::vector<std::string> atlasOfPage;
    std::vector<Ref<Picture>> texturesOfPage;
    /// The board's cell space.
    Ref<SceneObject> squareSpace;
    Ref<SceneObject> flyStartPos;

    Ref<Label> score, moveNumber, goldNumber, copyType, levelLable;
    Ref<ScoreBar> scoreBar_;
    std::vector<Ref<UIMissionView>> m_MisIcon;
    Ref<Grid> goalGrid_;
    /// Shows the required score in its child "Score".
    Ref<SceneObject> targetScore;
    Ref<MissionAnimation> missionAnimation;
    Ref<UIEquipController> equipController;
    Ref<Animation> pauseBtnAnimation;

    Ref<SceneObject> nomatch;
    Ref<EleTextEffect> eleTextEffect;
    Ref<PreMission> preMissionAniamtion;
    Ref<MieSheepAnimation> mieSheepAnimation;
    Ref<LastTip> lastTip;

    Ref<CopyText> copyWord;
    LevelData::Story currentStorys;
    size_t currentStoryIndex = 0;

    UIFlyManager equipFlyManager, missionFlyManager, dataFlyManager;
};

}  // namespace lumaloo
