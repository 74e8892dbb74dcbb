/*
 * Drives the display around the board in the running game: goal counters, star marks, praise
 * words, intro, story, goal sign, layout and guide. Most steps are script lines given to Play,
 * while calls to EleUIController and the managers trigger what would be slow to reach by playing.
 * The checks then look at visible objects by path, at texts and at the saved values. The levels,
 * with their goal, thresholds and two-line story, come from LevelScreenTest, so numbers there and
 * here must change together.
 */
#include "board/cycle/states/waiting_state.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/hud/level_hud.hpp"
#include "level_screen_test.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

class HudTest : public LevelScreenTest {
public:
    static EleUIController& Hud() { return EleUIController::Instance(); }
    static size_t Count(std::string_view path) { return VisibleObjects(path).size(); }

    // Reads the praise words on screen by their sprite names, in the order in which VisibleObjects
    // lists them.
    static std::vector<std::string> Praises() {
        std::vector<std::string> sprites;
        for (const SceneObject* word : VisibleObjects("EleTextEffectPref"))
            sprites.push_back(word->Get<Sprite>().SpriteName());
        return sprites;
    }
};

TEST_F(HudTest, AGoalIsCountedWhenItsIconArrivesAndTickedWhenItIsMet) {
    const Mission goal = LevelData::Instance().requestMissions.front();
    // The mission is told of each piece at once, but the label waits for the icons: after 0.45 s
    // it still reads 0, and 0.4 s later it is full. With the fixture's goal of 60, sixty flights
    // show only four icons at the first check.
    for (int i = 0; i < goal.amount; ++i) {
        MissionManager::Instance().AddFri(goal.type, 1);
        Hud().FlyToGoal({5, 5}, goal.type, "piece_heart");
    }
    // Type 999 is not the level's goal, so this flight must not disturb the count.
    Hud().FlyToGoal({5, 5}, 999, "piece_heart");
    Hud().FlyToCoins({5, 5}, "jinbi");

    Play(fmt::format("wait 0.45\nexpect text Goal1/Count 0/{}\nexpect hidden Goal1/Done", goal.amount));
    EXPECT_EQ(Count("FlyMissionItem"), 4u);
    EXPECT_EQ(Count("FlyDataItem"), 1u);
    Play(fmt::format("wait 0.4\nexpect text Goal1/Count {0}/{0}\nexpect visible Goal1/Done", goal.amount));
    Play("wait 10\nexpect hidden FlyMissionItem");
}

TEST_F(HudTest, AStarMarkLightsOnlyAboveItsThreshold) {
    const LevelData& level = LevelData::Instance();
    const int threshold = level.currenCopyDetail->GetStarbyIndex(0);
    const SceneObject& mark = *VisibleObjects("star1").at(0);
    // The mark sits at its share of the top score, measured from the bar's centre. A threshold of
    // 1000 out of 4000 gives 0.25 - 0.5, a quarter of the width left of the centre. The 1.0 keeps
    // the division from being cut to a whole number.
    EXPECT_NEAR(mark.position.x, (1.0 * threshold / level.maxScore - 0.5) * mark.Parent()->size.x, 0.01);

    // A score equal to the threshold is not enough; the single point added next lights the star.
    MissionManager::Instance().AddScore(threshold);
    Play(fmt::format("wait 2\nexpect text Score/Number {}\nexpect hidden star1/Lit", threshold));
    MissionManager::Instance().AddScore(1);
    Play("wait 1\nexpect visible star1/Lit\nexpect hidden star2/Lit");
}

TEST_F(HudTest, PraiseComesAtExactCountsAndQueuesHalfASecondApart) {
    using Sprites = std::vector<std::string>;
    // Of these counts only 9, 18 and 36 bring a word; their neighbours 8, 10 and 17 bring none.
    for (const int removed : {8, 9, 10, 17, 18, 36}) Hud().ShowTextEffect(removed);
    // This word goes through a separate object and does not take a place in the praise queue.
    Hud().ShowCelerationDirectlyText("renwuwancheng");
    EXPECT_EQ(Praises(), Sprites{"1ge"});
    EXPECT_EQ(Count("EleCelerationEffectPref"), 1u);
    Play("wait 0.6");
    // The second word starts 0.5 s after the first and overlaps it. At 1.1 s the first has gone
    // and the third has joined the second.
    EXPECT_EQ(Praises(), (Sprites{"1ge", "2ge"}));
    Play("wait 0.5");
    EXPECT_EQ(Praises(), (Sprites{"2ge", "3ge"}));

    // Long enough for the queue to run dry, so the next word must show at once instead of waiting
    // its turn.
    Play("wait 2");
    Hud().ShowTextEffect(54);
    EXPECT_EQ(Praises(), Sprites{"4ge"});
}

TEST_F(HudTest, ThePaintedWordsFollowTheLanguage) {
    Play("language english");
    for (const char* word : {"1ge", "2ge", "3ge", "4ge", "renwuwancheng", "bushujiangli"}) {
        Hud().ShowCelerationDirectlyText(word);
        // Under English each painted word swaps to the sprite of the same name with _en added. The
        // wait lets one word go before the next is looked up by the same path.
        Play(fmt::format("expect sprite EleCelerationEffectPref/Icon {}_en\nwait 1.2", word));
    }
    Hud().PlayMieSheepAnimation();
    Play("expect sprite ReadyGo/Ready word_ready_en\nexpect sprite Go/Word word_go_en");
}

TEST_F(HudTest, ARestartInMidMoveLeavesNothingBehind) {
    // The bomb has to be in the save before its button is tapped.
    Save().SetEquipNum(EquipEnumID::BomEffect, 1);
    Play("tap BaseMenu/Bomb");
    Touch({4, 4});
    Play("until visible Cells/Score");
    Hud().PlayLastTip();
    Hud().AnimationNoMatch(1.5f);
    Hud().FlyToCoins({5, 5}, "jinbi");
    // A short wait, so that the restart falls while these animations are still moving.
    Play("wait 0.15");

    EliminatePlayer::Current().ReStartLevel();
    for (const char* path :
         {"BomAnimationEquip", "Bits", "FlyDataItem", "EleTextEffectPref", "LastTip", "NoMatch"})
        EXPECT_EQ(Count(path), 0u) << path;
    // A praise after the restart shows at once and alone, which means that the old queue has not
    // survived either.
    Hud().ShowTextEffect(9);
    EXPECT_EQ(Praises().size(), 1u);

    // The same in the middle of the intro.
    Play("until visible ReadyGo");
    EliminatePlayer::Current().ReStartLevel();
    // The intro has to start afresh and run on to the banner and the story, so the interrupted one
    // may not block its successor.
    Play("expect hidden ReadyGo\nuntil visible GoalBanner\nuntil visible Story");
}

TEST_F(HudTest, AFinishedVideoWhileTheBoardWaitsShowsThirtySecondsOrFiveMovesMore) {
    for (const auto& [level, more] : {std::pair{kMoveLevel, 5}, std::pair{kTimedLevel, 30}}) {
        Play(fmt::format("level {}", level));
        // The cast throws if the active procedure is another one, so the level must have come to
        // rest and be waiting for input here.
        auto& waiting = dynamic_cast<EliminateProcedureWaitingForInput&>(
            *EliminatePlayer::Current().GetEliminateProcedureManager().GetActiveProcedure());
        const int limit = Limit();
        // Calls the handler for a finished video directly, so no video is involved. The limit
        // counts moves on one level and seconds on the other, hence 5 or 30 more.
        waiting.OnPlayDone();
        EXPECT_EQ(Limit(), limit + more) << level;
        Play(fmt::format("expect text Limit/Number {}", limit + more));
    }
}

TEST_F(HudTest, TheStoryBlocksPlayUntilItsLastLineIsTappedAway) {
    EliminatePlayer::Current().ReStartLevel();
    // Procedure 12 stays active while the story is open, and 3 is reached only after the second
    // tap.
    Play(
        "until visible Story\nwait 1\nexpect procedure 12\nexpect visible HeadRight\nexpect hidden HeadLeft");
    // The bubble is mirrored by a half turn about y for the speaker on the right, and goes back to
    // 0 for the one on the left.
    EXPECT_EQ(Screen("Story/Stage/Bubble").tilt.y, 180);
    Play("tap Story/Dim\nexpect visible HeadLeft\nexpect hidden HeadRight");
    EXPECT_EQ(Screen("Story/Stage/Bubble").tilt.y, 0);
    Play("tap Story/Dim\nexpect hidden Story\nuntil procedure 3");
}

TEST_F(HudTest, TheGoalSignFollowsADragWithinBoundsAndSlidesBack) {
    const SceneObject& sign = *VisibleObjects("Sign").at(0);
    const float rest = sign.position.y;
    float lowest = rest;
    // Sampled at each frame end, because the sign has already slid back when the script's wait is
    // over.
    World::Current().onFrameEnd.Connect(sign, [&] { lowest = std::min(lowest, sign.position.y); });
    Play("drag Sign 0 -60\nwait 1");
    EXPECT_NEAR(lowest, rest, 0.01);
    Play("drag Sign 0 300\nwait 1");
    // The script's y counts downwards in pixels and the sign's position upwards, so a drag of 300
    // lowers it by 300.
    EXPECT_NEAR(lowest, rest - 300, 1);
    EXPECT_NEAR(sign.position.y, rest, 0.01);
    // The handler refers to local variables of this test, and the sign outlives them, so it must
    // be disconnected before the test returns.
    World::Current().onFrameEnd.Disconnect(sign);
}

TEST_F(HudTest, TheBarsLeaveTheBoardClearOnEveryShapeOfScreen) {
    for (const char* size : {"750x1334", "720x1600", "1536x2048", "1920x1080"}) {
        Play(fmt::format("size {}", size));
        // Lays the bars out for the new size before they are measured.
        SceneManager::Instance().adultSize->AdustUI();
        // The rectangle is given in the space of the first square and reaches over the whole
        // board; the transform brings it to world units for the present layout.
        const Rect board = Map::Instance().GetSquare(0, 0).Object().PlaceInWorld().transform.Bounds(
            {{-44, -44}, {668, 668}});
        // The intersection equals the board only if no part of it lies off the screen.
        EXPECT_EQ(board.Intersection(Scene::Instance().Root().WorldBounds()), board) << size;
        for (const char* bar : {"ScoreBar", "TopBar/Score", "BaseMenu"})
            EXPECT_FALSE(VisibleObjects(bar).at(0)->WorldBounds().Overlaps(board)) << size << " " << bar;
    }
}

TEST_F(HudTest, TheGuideShowsNothingButItsOverlaysWork) {
    GuideManager& guide = GuideManager::Instance();
    SceneObject& piece = PieceAt({4, 4}).Object();
    // These two entry points leave the overlays hidden; the panels called directly further down do
    // show.
    guide.ShowForceGuide(piece, true, "Tap");
    guide.ShowGuildTip({{"Hello"}});
    Play("expect hidden Cover\nexpect hidden Guide/Tip\nexpect hidden Guide/Word");

    guide.m_GuildCoverPanel->ShowForceWithHand(piece, true, {-40, 40, 80, 80}, {"Tap", {0, 300}});
    // While it is shown, the cover hangs under the piece that it points out, which is why it is
    // found there. The last line checks that it has gone back to the guide; otherwise it would
    // share the piece's fate.
    EXPECT_EQ(piece.Child("Cover/Sign").WorldPosition(), piece.WorldPosition());
    EXPECT_EQ(guide.GuideSayWord->Object().position, Vec2(0, 180));
    guide.m_GuildEleTip->ShowForceEleTip(piece, {}, {}, {&piece}, piece, SwipeDirection::Left);
    EXPECT_EQ(VisibleObjects("GuideMask").at(0)->WorldPosition(), piece.WorldPosition());

    int lastClicks = 0;
    Save().equipGuild = true;
    guide.Guildtip->Object().SetActive(true);
    guide.Guildtip->ShowWords({{"One"}, {"Two"}});
    guide.OnLastTipClick([&] { ++lastClicks; });
    Play("expect text Tip/Text One\ntouch 10 10\nexpect text Tip/Text Two");
    // Read before the click, since closing the last tip moves the saved step on by one.
    const int step = Save().equipWaitInput;
    guide.Guildtip->OnClick();
    EXPECT_EQ(lastClicks, 1);
    EXPECT_EQ(Save().equipWaitInput, step + 1);
    Play("expect hidden Guide/Tip\nexpect hidden GuideMask\nexpect hidden Cover");
    EXPECT_EQ(guide.m_GuildCoverPanel->Object().Parent(), &guide.Object());
}

}  // namespace
}  // namespace lumaloo
