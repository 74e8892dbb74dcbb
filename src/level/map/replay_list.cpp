/*
 * Lists the levels whose stored record has one or two stars, and leads from a clicked one to the
 * pre-level page. Fill builds the buttons in DoOpen and again in OnCoverPageRemove, and ClearObjs
 * destroys them in OnUnactive, so they are rebuilt from the save rather than updated.
 */
#include "level/map/replay_list.hpp"

#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "level/map/level_button.hpp"
#include "ui/layout/grid.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {

void CopyAllStarPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("list", list_);
    bind.Field("grid", grid_);
    bind.Field("emptyNote", emptyNote_);
    if (std::string path; bind.Value("copyItemPref", path)) copyItemPref_ = &Template::Load(path);
}

void CopyAllStarPage::DoOpen() {
    Fill();
    list_->ResetPosition();
}

// Clears first, so a repeated call replaces the buttons instead of doubling them.
void CopyAllStarPage::Fill() {
    ClearObjs();
    for (const CopyDataModel& record : LocalDataBase::Instance().copyModels) {
        if (record.star != 1 && record.star != 2) continue;
        SceneObject& button = copyItemPref_->Instantiate(grid_->Object());
        button.name = std::to_string(record.copyID);
        button.Get<UICopyItemView>().Init(record);
        button.Get<EventListener>().onClick.Connect(&OnClickCopyButton);
        starList_.emplace_back(button);
    }
    grid_->Reposition();
    emptyNote_->SetActive(starList_.empty());
}

void CopyAllStarPage::ClearObjs() {
    // The exchange empties starList_ before the first Destroy, so the member never holds a button
    // that is on its way out.
    for (const Ref<SceneObject>& button : std::exchange(starList_, {})) button->Destroy();
}

void CopyAllStarPage::OnClickCopyButton(SceneObject& button) {
    const auto& view = button.Get<UICopyItemView>();
    if (view.locked()) return;
    // OpenPage gets no level here, so the choice has to be in the save before the page opens.
    LocalDataBase::Instance().SetSelectCopyLevel(view.Level());
    PageManager::Instance().OpenPage("CopyBeforeController");
}

}  // namespace lumaloo
