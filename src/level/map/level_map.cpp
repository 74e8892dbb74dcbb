/*
 * Builds the level map from the pages in its scroll view, then keeps buttons, cloud and marker in
 * step with the saved progress. GeneroCopyItem2 comes first: it stacks the pages, fills the lists
 * that the other methods index, and ends by starting UpdateCopyState, the same routine that
 * redraws the map after a game. That routine places everything, waits until the map is live and
 * hands over to _AdustLocalTip. After a victory the chain goes on through the marker's walk to the
 * automatic opening of the next level, which meets the path of a click in OfferDrawOrOpen.
 */
#include "level/map/level_map.hpp"

#include <algorithm>

#include "board/cycle/eliminate_logic.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/preferences.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/entry/level_gates.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/map/level_button.hpp"
#include "level/map/map_art.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

constexpr float kProgressAtStart = 0.2f;
constexpr float kProgressOfButtons = 0.7f;
constexpr Vec2 kOutOfSight{5000, 0};
constexpr double kLongestScrollSeconds = 2;
constexpr double kAutoOpenDelaySeconds = 0.2;
constexpr int kAllStars = 3;
constexpr std::string_view kGuideShownKey = "MapController";

int SelectedLevel() {
    return LocalDataBase::Instance().GetSelectCopyLevel();
}

/// A level grants its free draw of the wheel once.
bool GrantFreeDraw(int level) {
    const std::string key = "CopyFreeErnie:" + std::to_string(level);
    Preferences& preferences = Preferences::Instance();
    if (Required(TableManager::GetCopydetailByID(level)).FreeErnie() != 1 || preferences.GetInt(key, 0) != 0)
        return false;
    // Written when the draw is granted and not when it is used, so a player who cancels the offer
    // is not asked again for this level.
    preferences.SetInt(key, 1);
    LocalDataBase::Instance().SetFreeChouTimes(1);
    return true;
}

}  // namespace

void MapController::Bind(Binder& bind) {
    bind.Field("scrollView", scrollView_);
    bind.Field("art", art_);
    bind.Field("animationMask", animationMask_);
    bind.Field("localTip", localTip_);
    bind.Field("yunTip", yunTip_);
    if (std::string path; bind.Value("copyItemPref", path)) copyItemPref_ = &Template::Load(path);
}

Task<> MapController::GeneroCopyItem2() {
    isDone = false;
    progress = kProgressAtStart;
    co_await NextFrame();
    // Has to come before the prefetch and the buttons: PageIndexOf works from the place counts
    // collected here, and the art knows a page only once it has been added.
    LayOutPages();
    // The selected level can lie one past the last, hence the limit. Asking for its page now lets
    // the picture load while the buttons are being made.
    art_->Prefetch(PageIndexOf(std::min(SelectedLevel(), LocalDataBase::LevelCount())));
    co_await MakeButtons();
    co_await NextFrame();
    SceneManager::Instance().StartRoutine(UpdateCopyState());
    // Until this is set, UpdateCopyStateAfterGame does nothing, so a redraw cannot meet a
    // half-built map.
    isDone = LocalDataBase::Instance().LoadResourceCompleted = true;
    progress = 1;
    co_await NextFrame();
}

void MapController::LayOutPages() {
    for (SceneObject* page : scrollView_->Object().Children()) {
        // The list's size before the page is added is the page's index, so the first page lies at
        // 0 and the third at two map heights.
        page->position = {0, SystemConfig::map_height * static_cast<float>(copyParentViewList_.size())};
        copyParentViewList_.emplace_back(*page);
        copyParentChildCount_.push_back(static_cast<int>(page->AllInChildren<UICopyPosView>().size()));
        art_->AddPage(*page);
    }
}

Task<> MapController::MakeButtons() {
    const std::vector<UICopyPosView*> places = scrollView_->Object().AllInChildren<UICopyPosView>();
    for (UICopyPosView* place : places) {
        // Also the index of the new button. Places are taken in the order of the scroll view's
        // tree, so that order alone decides which level a place belongs to: the first is level 1.
        const int made = static_cast<int>(copyViewList_.size());
        // Halfway through the places this gives 0.2 + 0.7 * 0.5 = 0.55. The last tenth is left for
        // the first redraw.
        progress = kProgressAtStart + kProgressOfButtons * made / places.size();
        SceneObject& button = copyItemPref_->InstantiateHidden(place->Object());
        button.Get<EventListener>().onClick.Connect(
            *this, [this](SceneObject& clicked) { OnClickCopyButton(clicked); });
        copyViewList_.emplace_back(button.Get<UICopyItemView>());
        // Places beyond the last level are hidden together with their buttons.
        place->Object().SetActive(made < LocalDataBase::LevelCount());
        co_await NextFrame();
    }
}

void MapController::UpdateCopyStateAfterGame() {
    if (isDone) StartRoutine(UpdateCopyState());
}

Task<> MapController::UpdateCopyState() {
    animationMask_->SetActive(false);
    ShowOpenPages();
    ShowButtons();
    PlaceMarker();
    co_await NextFrame();
    // After the login the map is drawn up before it is shown.
    co_await Until([this] { return Live(); });
    StartRoutine(_AdustLocalTip());
}

// The road is shown up to the page of the next level to open, and the page after that has the cloud.
void MapController::ShowOpenPages() {
    // With four pages of 20 places and a current maximum of 20, level 21 lies on page 1, so the
    // cloud goes to page 2 and pages 0 to 2 are shown. When the next level is on the last page,
    // the index runs past the end: every page is shown and the cloud is moved out of sight.
    const size_t cloudPage = PageIndexOf(LocalDataBase::GetCurrentMaxLevel() + 1) + 1;
    const bool clouded = cloudPage < copyParentViewList_.size();
    yunTip_->SetParent(clouded ? *copyParentViewList_[cloudPage] : Object());
    yunTip_->position = clouded ? Vec2(0, 0) : kOutOfSight;
    for (size_t i = 0; i < copyParentViewList_.size(); ++i) copyParentViewList_[i]->SetActive(i <= cloudPage);
}

void MapController::ShowButtons() {
    // Comes first because locked() below reads the record that Init stores. Without it, a level
    // that has just opened would stay hidden.
    RefreshStatus();
    const int selected = SelectedLevel();
    for (int level = 1; level <= ShownLevelCount(); ++level) {
        UICopyItemView& view = *copyViewList_[level - 1];
        view.Object().name = std::to_string(level);
        view.Object().SetActive(!view.locked());
        // The marker stands where the stars would be.
        const bool below = level == selected || selected > LocalDataBase::LevelCount();
        view.SetStarLayout(below ? UICopyItemView::StarLayout::Below : UICopyItemView::StarLayout::Above);
    }
}

void MapController::RefreshStatus() {
    for (int level = 1; level <= ShownLevelCount(); ++level)
        copyViewList_[level - 1]->Init(LevelRecord(level));
}

// The view jumps to the marker: gliding there would read every page on the way.
void MapController::PlaceMarker() {
    const int level = MarkedLevel();
    localTip_->SetParent(ButtonOf(level));
    localTip_->ResetTransform();
    // After a victory the marker belongs to the new level's button but starts on the one before:
    // with level 7 selected, it stands on 6. This leaves a local offset for the walk to close. If
    // the last level was the one won, MarkedLevel falls short of the selected level and the marker
    // stays put.
    if (LevelData::Instance().WinGameToUI && level == SelectedLevel() && level > 1)
        localTip_->SetWorldPosition(ButtonOf(level - 1).WorldPosition());
    scrollView_->CentreOn(*localTip_);
    // Follows the jump, since the art measures each page's distance from where the view now is.
    art_->Refresh();
}

Task<> MapController::_AdustLocalTip() {
    scrollView_->CentreOn(ButtonOf(MarkedLevel()), ScrollView::Motion::Glide);
    // The time limit keeps a scroll that does not settle from holding up the marker's walk.
    for (double seconds = 0; scrollView_->Moving() && seconds < kLongestScrollSeconds;
         seconds += Clock::Instance().DeltaSeconds())
        co_await NextFrame();
    // Reads and clears the flag in one step, so each victory gets one walk. PlaceMarker needs the
    // flag too and has already run by now.
    if (std::exchange(LevelData::Instance().WinGameToUI, false)) PlayLocalTipAnimation();
}

void MapController::PlayLocalTipAnimation() {
    // On a hidden button the marker would never arrive, and the mask would stay.
    if (!localTip_->Visible()) return;
    animationMask_->SetActive(true);
    // The target is the origin of the marker's parent, the selected level's button. The callback
    // at the end is what lifts the mask.
    TweenHandler::PlayToPos(*localTip_, localTip_->position, {0, 0},
                            EliminateLogic::Instance().localTipMoveDeltaTime, false,
                            [this] { AutoOpenNextCopyLevel(); });
}

void MapController::AutoOpenNextCopyLevel() {
    animationMask_->SetActive(false);
    if (LevelData::Instance().AutoOpenNextLevel && SelectedLevel() <= LocalDataBase::LevelCount())
        StartRoutine(_AutoOpenNextCopyLevel());
}

Task<> MapController::_AutoOpenNextCopyLevel() {
    co_await Seconds(kAutoOpenDelaySeconds);
    // Cleared here, so later redraws do not open the page again. The level is read anew after the
    // delay.
    LevelData::Instance().AutoOpenNextLevel = false;
    OfferDrawOrOpen(SelectedLevel());
}

void MapController::OnClickCopyButton(SceneObject& button) {
    GuideManager::Instance().HideGuide();
    // Only an open level can be joined; view.Level() needs a stored record, which locked() checks
    // for.
    if (const auto& view = button.Get<UICopyItemView>(); !view.locked()) JionCopy(view.Level());
}

void MapController::JionCopy(int level) {
    if (level <= 0) return;
    LocalDataBase::Instance().SetSelectCopyLevel(level);
    OfferDrawOrOpen(level);
}

void MapController::OfferDrawOrOpen(int level) {
    // Without a new free draw the level's page opens straight away. Otherwise the message decides:
    // OK leads to the wheel, cancel to the level's page.
    if (!GrantFreeDraw(level)) return OnCopyBefore();
    BoxManager& boxes = BoxManager::Instance();
    boxes.ShowMessage(TextOf("L_1055"));
    boxes.buttonOk->onClick.Connect([](SceneObject&) { OnFreeErnie(); });
    boxes.buttonCancle->onClick.Connect([](SceneObject&) { OnCopyBefore(); });
}

void MapController::OnCopyBefore() {
    PageManager::Instance().OpenPage("CopyBeforeController");
}

void MapController::OnFreeErnie() {
    PageManager::Instance().OpenPage("ZhuanPanController");
}

void MapController::FirstGuide() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(kGuideShownKey, -1) == 1) return;
    preferences.SetInt(kGuideShownKey, 1);
    if (isDone) GuideManager::Instance().ShowForceGuide(ButtonOf(MarkedLevel()), false);
}

void MapController::FollowRoots(SceneManager& roots) {
    roots.onUILeft.Connect(*this, [this] { UnLoadAssets(); });
    roots.onGameLeft.Connect(*this, [this] { RestoreTexturesAssets(); });
    roots.onBackInUI.Connect(*this, [this] { UpdateCopyStateAfterGame(); });
}

void MapController::UnLoadAssets() {
    art_->Unload();
}

void MapController::RestoreTexturesAssets() {
    art_->Refresh();
}

void MapController::UnlockedCopy() {
    for (int level = 1; level <= LocalDataBase::LevelCount(); ++level) {
        // Levels already open keep the stars they have.
        if (LocalDataBase::GetCopyStar(level) == CopyDataModel::kLocked)
            LocalDataBase::SetCopyStar(level, kAllStars);
    }
    StartRoutine(UpdateCopyState());
}

void MapController::ResetCopy() {
    for (int level = 2; level <= LocalDataBase::LevelCount(); ++level)
        LocalDataBase::SetCopyStar(level, CopyDataModel::kLocked);
    StartRoutine(UpdateCopyState());
}

int MapController::SortItem(const UICopyPosView& a, const UICopyPosView& b) {
    const float rise = a.Object().WorldPosition().y - b.Object().WorldPosition().y;
    // The difference of the two tests is 1, 0 or -1, so height differences below 1 are not lost as
    // they would be in a cast to int.
    return (rise > 0) - (rise < 0);
}

int MapController::ShownLevelCount() const {
    // The road may have fewer places than there are levels, or more; the smaller number keeps
    // every index within both.
    return std::min(LocalDataBase::LevelCount(), static_cast<int>(copyViewList_.size()));
}

int MapController::MarkedLevel() const {
    // With 30 levels shown and 31 selected this gives 30. The lower bound keeps the result a valid
    // level number, though ButtonOf still needs at least one button.
    return std::max(1, std::min(SelectedLevel(), ShownLevelCount()));
}

SceneObject& MapController::ButtonOf(int level) const {
    return copyViewList_.at(level - 1)->Object();
}

size_t MapController::PageIndexOf(int level) const {
    size_t page = 0;
    // Adds up the places until they cover the level. With pages of 10, 15 and 20 places, level 12
    // is not covered by 10 but is by 25, which gives index 1. The loop stops short of the last
    // page, so level 99 ends there, at index 2.
    for (int places = 0; page + 1 < copyParentChildCount_.size(); ++page) {
        places += copyParentChildCount_[page];
        if (places >= level) break;
    }
    return page;
}

}  // namespace lumaloo
