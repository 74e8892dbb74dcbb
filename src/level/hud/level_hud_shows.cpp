// What comes and goes on the HUD: flying icons, numbers, words, banners and the story.
#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/square_view.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/timing/timer.hpp"
#include "level/boosters/booster_bar.hpp"
#include "level/hud/goal_banner.hpp"
#include "level/hud/goal_bar.hpp"
#include "level/hud/hud_fly_items.hpp"
#include "level/hud/last_tip.hpp"
#include "level/hud/level_hud.hpp"
#include "level/hud/pop_ups.hpp"
#include "level/hud/ready_go.hpp"
#include "level/hud/story_bubble.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

// Loading and giving back must use the same name, as the buffer manager is told by it which kind
// of widget it is handed.
constexpr std::string_view kScoreWidget = "Game/Score";

/// The word for having removed exactly so many pieces in one move.
constexpr struct {
    int removedCount;
    const char* sprite;
} kPraises[] = {{9, "1ge"}, {18, "2ge"}, {36, "3ge"}, {54, "4ge"}};

void ScorePlayCompleted(SceneObject& widget) {
    WidgetBufferManager::Instance().DestroyWidgetObj(kScoreWidget, widget);
}

}  // namespace

void EleUIController::OnFrame(float deltaSeconds) {
    // Read anew each frame, so a change of the board's interval takes effect at once. The three
    // queues share the interval but hold their icons separately, so a row of goal icons does not
    // sit in front of a coin.
    const float intervalSeconds = EliminateLogic::Instance().FlyDeltaTime;
    for (UIFlyManager* queue : {&equipFlyManager, &missionFlyManager, &dataFlyManager}) {
        queue->Update(deltaSeconds, intervalSeconds, missionAnimation->Object());
    }
}

void EleUIController::FlyToGoal(Vec2 from, int goalType, const std::string& sprite) {
    // The target is measured now, when the icon is queued, not when it takes off.
    ProcessMissionFlyItem(from, GetMissionIconWolrdPos(goalType), sprite);
}

void EleUIController::FlyToBooster(Vec2 from, int equipEnumId, const std::string& sprite) {
    // The counts are refreshed before the button is looked up, so they are right even when there
    // is no button to fly to. UIEquipFlyItem refreshes them again on landing.
    UpdateEquipNumUI();
    const SceneObject* button = equipController->GetTheEquipObject(static_cast<EquipEnumID>(equipEnumId));
    if (button) ProcessEquipFlyItem(from, button->WorldPosition(), sprite);
}

void EleUIController::FlyToCoins(Vec2 from, const std::string& sprite) {
    ProcessDataFlyItem(from, goldNumber->Object().WorldPosition(), sprite);
}

void EleUIController::ProcessMissionFlyItem(Vec2 from, Vec2 to, const std::string& sprite) {
    // The queue takes ownership of the icon; the class chosen here decides which display is
    // refreshed on arrival.
    missionFlyManager.Add(std::make_unique<UIMissionFlyItem>(from, to, sprite, "Game/FlyMissionItem"));
}

void EleUIController::ProcessEquipFlyItem(Vec2 from, Vec2 to, const std::string& sprite) {
    equipFlyManager.Add(std::make_unique<UIEquipFlyItem>(from, to, sprite, "Game/FlyEquipItem"));
}

void EleUIController::ProcessDataFlyItem(Vec2 from, Vec2 to, const std::string& sprite) {
    dataFlyManager.Add(std::make_unique<UIDataFlyItem>(from, to, sprite, "Game/FlyDataItem"));
}

void EleUIController::ShowOneScore(Vec2 position, const std::string& text) {
    // The number is a child of the cell space, so its position is in board coordinates, unlike the
    // world positions of the flying icons.
    SceneObject& widget = WidgetBufferManager::Instance().loadWidget(kScoreWidget, *squareSpace);
    widget.position = position;
    widget.depth = UISquareView::fly_depth;
    widget.Child("Label").Get<Label>().SetText(text);
    // The widget's own timer ends its life: when it runs out, ScorePlayCompleted gives the widget
    // back.
    widget.Get<TimeEventObject>().SetOnTimeFinished(ScorePlayCompleted);
}

void EleUIController::ShowTextEffect(int removedCount) {
    for (const auto& praise : kPraises) {
        // Only an exact count earns a word: 18 shows "2ge", while 17 and 19 show nothing.
        if (praise.removedCount == removedCount) eleTextEffect->ShowPopText(praise.sprite);
    }
}

void EleUIController::ShowRewardText(const std::string& text) {
    eleTextEffect->ShowTextEffect(text);
}

void EleUIController::ShowCelerationDirectlyText(const std::string& sprite) {
    eleTextEffect->ShowCelerationDirectlyText(sprite);
}

float EleUIController::PopUpWaitSeconds() const {
    return eleTextEffect->waitDuration;
}

void EleUIController::AnimationNoMatch(float seconds) {
    constexpr Vec2 kOffScreen{1000, 0};
    nomatch->SetActive(true);
    auto& slide = nomatch->GetOrAdd<TweenPosition>();
    // The two middle keys share the value 0.5, which is x = 0, halfway from 1000 to -1000. With 2
    // seconds, the sign arrives at 0.6, rests in the centre until 1.4 and is gone at 2.
    slide.curve = Curve({{0, 0}, {0.3f, 0.5f}, {0.7f, 0.5f}, {1, 1}});
    slide.Begin(kOffScreen, -kOffScreen, seconds);
    slide.onFinished.Connect(*this, [this] { nomatch->SetActive(false); });
}

void EleUIController::PlayLastTip() {
    lastTip->PlayAnimation(MissionManager::Instance().limitAmount);
}

void EleUIController::PlayPreMissionAnimation() {
    preMissionAniamtion->Init();
    preMissionAniamtion->PlayPreMissionAnimation();
}

bool EleUIController::PreMissionCompleted() const {
    // Stays true after a run until the next PlayPreMissionAnimation clears it, so it says
    // something about the current banner only once that has been called.
    return preMissionAniamtion->playCompleted;
}

void EleUIController::PlayMissionAnimation() {
    missionAnimation->PlayMoveTop();
}

void EleUIController::PlayMieSheepAnimation() {
    mieSheepAnimation->Init();
    mieSheepAnimation->PlayAnimation();
}

bool EleUIController::MieSheepCompleted() const {
    return mieSheepAnimation->playCompleted;
}

// True means that play waits for the player to tap through the lines; on false no bubble opens,
// and so no start of play will come from ShowNextStory. The level's story is copied, so moving the
// lines into currentStorys leaves LevelData intact.
bool EleUIController::TellStory() {
    const LevelData::Story& story = LevelData::Instance().font_storys;
    if (!story.empty()) ShowStory(story);
    return !story.empty();
}

void EleUIController::ShowStory(LevelData::Story lines) {
    currentStorys = std::move(lines);
    currentStoryIndex = 0;
    copyWord->Object().SetActive(true);
    copyWord->Show(*currentStorys.at(0), true);
}

void EleUIController::ShowNextStory() {
    // With three lines, ShowStory shows index 0 and two taps show 1 and 2; the third tap makes the
    // index 3, closes the bubble and starts play.
    if (++currentStoryIndex < currentStorys.size())
        return copyWord->Show(*currentStorys[currentStoryIndex], true);
    copyWord->Object().SetActive(false);
    EliminateLogic::Instance().StartEleCheckHits();
}

}  // namespace lumaloo
