/*
 * Runs the row of booster buttons: a tap on one uses it, selects it for the board or, when none is
 * held, opens its purchase page. The shared state is m_selectedEquipView, which Select sets along
 * with the highlight, the background and the hint. Boosters that need a target are only selected
 * by UseHeld; UseOnPiece and UseExchangeEle later pass the pieces to EquipManager. DeselectBooster
 * clears the selection and brings the base menu back.
 */
#include "level/boosters/booster_bar.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/grid/piece_selection.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "level/boosters/booster_button.hpp"
#include "level/boosters/equip_manager.hpp"
#include "level/boosters/purchase_page.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

// The first ten taps show nothing; the eleventh brings up the button.
constexpr int kTapsBeforeTestButton = 10;

bool BoardWaits() {
    return EliminatePlayer::Current().WaitsForInput();
}

}  // namespace

void UIEquipController::Bind(Binder& bind) {
    bind.Field("equips", equips);
    bind.Field("BaseMenu", BaseMenu);
    bind.Field("TwoMenu", TwoMenu);
    bind.Field("left", left);
    bind.Field("right", right);
    bind.Field("desTime", desTime);
    bind.Field("euipbg", euipbg);
    bind.Field("hint", hint_);
    bind.Handler("OnClickTwoMenu", this, &UIEquipController::OnClickTwoMenu);
    bind.Handler("CancleEquipSelect", this, &UIEquipController::CancleEquipSelect);
    bind.Handler("DesStepEquip", this, &UIEquipController::DesStepEquip);
    bind.Handler("OnClickTestEquip", this, &UIEquipController::OnClickTestEquip);
    bind.Handler("OpenShop", this, &UIEquipController::OpenShop);
}

void UIEquipController::InitEquipView(int copyType) {
    const bool timed = static_cast<CopyType>(copyType) == CopyType::TimeLimit;
    // Extra steps are of no use against the clock, nor is extra time in a level without one, so
    // one of the two buttons is hidden.
    const EquipEnumID useless = timed ? EquipEnumID::AddStep : EquipEnumID::AddTime;
    for (const Ref<UIEquipView>& view : equips) {
        view->Init([this](SceneObject& button) { OnUseEquip(button); });
        view->Object().SetActive(view->enumID != useless);
    }
    UsedCompleted();
}

void UIEquipController::UpdateEquipNumUI() {
    for (const Ref<UIEquipView>& view : equips) view->UpdateNumberLabel();
}

// Finds hidden buttons too, and gives null when the bar has none for the booster.
SceneObject* UIEquipController::GetTheEquipObject(EquipEnumID booster) const {
    for (const Ref<UIEquipView>& view : equips) {
        if (view->enumID == booster) return &view->Object();
    }
    return nullptr;
}

void UIEquipController::OnUseEquip(SceneObject& button) {
    LocalDataBase::Instance().PassBoardTutorialStep();
    auto& view = button.Get<UIEquipView>();
    // A second tap on the selected booster cancels it instead of using it.
    if (m_selectedEquipView && m_selectedEquipView->enumID == view.enumID) return CancleEquipSelect();

    // The piece selection is reset first, even when this tap only leads to the purchase page.
    PieceSelection::Instance().ResetSelect();
    // A purchase made while the board was busy has not been shown yet.
    view.UpdateNumberLabel();
    if (view.showedNum() > 0) return UseHeld(view);
    BuyEquipEnsure::OpenFor(view.tab_equip->Equipshopid(), BuyEquipEnsure::Origin::BoosterBar);
    Log::Warning("equip not enough");
}

// Boosters with a target are selected only while the board waits for input; otherwise the tap does
// nothing. Those that change steps or time are passed on without that check.
void UIEquipController::UseHeld(UIEquipView& view) {
    EquipManager& boosters = EquipManager::Instance();
    switch (view.enumID) {
        case EquipEnumID::Hammer:
        case EquipEnumID::Exchange:
        case EquipEnumID::BomEffect:
        case EquipEnumID::Bomb_SameCor:
            if (BoardWaits()) Select(&view);
            break;
        case EquipEnumID::RowColEliminate:
            if (!BoardWaits()) break;
            ShowRowOrColumnMenu(true);
            // The tapped button itself is not selected: the selection goes to a choice in the
            // second menu, so left or right already counts if the player picks no other.
            Select(view.effectType == EquipEffectType::BombCol ? right.Get() : left.Get());
            break;
        case EquipEnumID::ResetItem:
            if (BoardWaits()) boosters.UseResetItem();
            break;
        case EquipEnumID::AddStep:
            if (!LevelData::Instance().IsTimed()) boosters.UseStepEquip();
            break;
        case EquipEnumID::AddTime:
            if (LevelData::Instance().IsTimed()) boosters.Useadd_time_30s();
            break;
        case EquipEnumID::desStep: DesStepEquip(); break;
        case EquipEnumID::Invalid: break;
    }
    view.UpdateNumberLabel();
}

void UIEquipController::OnClickTwoMenu(SceneObject& button) {
    LocalDataBase::Instance().PassBoardTutorialStep();
    if (BoardWaits()) Select(&button.Get<UIEquipView>());
}

// Resets only the piece selection; the highlight in this bar is cleared by DeselectBooster.
void UIEquipController::CancleEquipSelect() {
    PieceSelection::Instance().ResetSelect();
}

void UIEquipController::DesStepEquip() {
    if (!LevelData::Instance().IsTimed()) EquipManager::Instance().UsedesStep();
}

void UIEquipController::OnClickTestEquip() {
    if (++counter <= kTapsBeforeTestButton) return;
    desTime->SetActive(true);
    Object().SetActive(true);
}

void UIEquipController::OpenShop() {
    PageManager::Instance().OpenPage("ShopController", "shopType=0");
}

void UIEquipController::Select(UIEquipView* view) {
    // The old highlight goes first, so selecting the same button again leaves it lit.
    if (m_selectedEquipView) m_selectedEquipView->ShowSelected(false);
    m_selectedEquipView = view;
    euipbg->SetActive(view != nullptr);
    // Null means no selection, and the background has already been hidden above.
    if (!view) return;
    view->ShowSelected(true);
    hint_->SetKey(view->hintKey);
}

void UIEquipController::ShowRowOrColumnMenu(bool shown) {
    TwoMenu->SetActive(shown);
    BaseMenu->SetActive(!shown);
}

std::optional<EquipEffectType> UIEquipController::SelectedEffect() const {
    if (!m_selectedEquipView) return std::nullopt;
    return m_selectedEquipView->effectType;
}

void UIEquipController::DeselectBooster() {
    Select(nullptr);
    ShowRowOrColumnMenu(false);
}

void UIEquipController::UseOnPiece(EquipEffectType effect, UIEliminateItemView& piece) {
    EquipManager& boosters = EquipManager::Instance();
    switch (effect) {
        case EquipEffectType::Hammer: return boosters.UseHammer(piece);
        case EquipEffectType::BombRow: return boosters.UseBombRow(piece);
        case EquipEffectType::BombCol: return boosters.UseBombCol(piece);
        case EquipEffectType::BomEffect: return boosters.UseBomEffect(piece);
        case EquipEffectType::Bomb_SameCor: return boosters.UseBomb_SameCor(piece);
        // The exchange needs two pieces and has its own method, UseExchangeEle, so it and any
        // other effect are ignored here.
        default: return;
    }
}

void UIEquipController::UseExchangeEle(UIEliminateItemView& first, UIEliminateItemView& second) {
    EquipManager::Instance().UseExchangeEle(first, second);
}

void UIEquipController::GiveBack(EquipEffectType effect, const EventArgs& args) {
    EquipManager::Instance().GiveBack(effect, args);
    // Refreshes every number, so the button need not be looked up by its effect.
    UpdateEquipNumUI();
}

float UIEquipController::PlayAnimation(EquipEffectType effect, SceneObject& target) {
    return EquipManager::Instance().PlayAnimation(effect, target);
}

SceneObject* UIEquipController::ButtonAt(int index) {
    // An index outside the list throws.
    return &equips.at(index)->Object();
}

SceneObject* UIEquipController::LeftChoice() {
    return &left->Object();
}

}  // namespace lumaloo
