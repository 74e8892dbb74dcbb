/*
 * Shows one page of a list in a fixed set of line objects and turns the pages. Enabling the panel
 * clears the lines and asks for page 1. Previous, next and go check the wanted page against
 * PageCount, then load it through TurnTo or show a notice through Refuse. ShowPage takes its rows
 * from the subclass's Fetch, and only a page with rows changes currentPage_ and allPage_, by which
 * the next press is judged.
 */
#include "shell/records/record_panel.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "ui/widgets/grey_out.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kPageLabelPath = "Panel/PageBtns/PageLabel";
constexpr float kGreySeconds = 1;

}  // namespace

void RecordPanel::Bind(Binder& bind) {
    SubPanel::Bind(bind);
    bind.Field("noData", noData_);
    bind.Field("pageInput", pageInput_);
    for (const char* name : {"pageHomeBtn", "pagePrevBtn", "pageNextBtn", "pageGoBtn"})
        bind.Field(name, pageButtons_);
    bind.Handler("PageHomeOnClick", this, &RecordPanel::PageHomeOnClick);
    bind.Handler("PagePrevOnClick", this, &RecordPanel::PagePrevOnClick);
    bind.Handler("PageNextOnClick", this, &RecordPanel::PageNextOnClick);
    bind.Handler("PageGoOnClick", this, &RecordPanel::PageGoOnClick);
}

void RecordPanel::OnEnable() {
    noData_->SetActive(false);
    ShowRows({});
    // Whatever state the last showing left them in, the buttons start out usable.
    for (const Ref<Button>& button : pageButtons_) button->SetInteractable(true);
    StartTask(ShowPage(1));
}

Task<> RecordPanel::ShowPage(int page) {
    const Listing listing = co_await Fetch(page);
    if (listing.rows.empty()) {
        // currentPage_ stays as well, so the buttons go on counting from the page that is showing.
        if (page != 1) co_return;
        // The rows stay as they were, under the marker, which covers the whole list.
        noData_->SetActive(true);
        co_return SetLabelAt(Object(), kPageLabelPath, "");
    }
    ShowRows(listing.rows);
    noData_->SetActive(false);
    currentPage_ = listing.page;
    allPage_ = listing.lastPage;
    // Has to follow the assignment to allPage_, which the default PageCount returns.
    SetLabelAt(Object(), kPageLabelPath, fmt::format("第{}/{}页", currentPage_, PageCount()));
    if (listing.tip) SetLabelAt(Object(), "LabelTips", *listing.tip);
}

void RecordPanel::ShowRows(const std::vector<Row>& rows) const {
    const std::vector<SceneObject*> gList = Object().Child("Panel/DataList").Children();
    // Walks the template's lines, not the rows: spare lines are blanked and hidden, and rows
    // beyond the last line are not shown.
    for (size_t i = 0; i < gList.size(); ++i) {
        SceneObject& line = *gList[i];
        const Row row = i < rows.size() ? rows[i] : Row();
        SetLabelAt(line, "Label", row.subject);
        SetLabelAt(line, "Label (6)", row.time);
        if (line.Find("Label (7)")) SetLabelAt(line, "Label (7)", row.amount);
        if (SceneObject* tick = line.Find("SpriteRight")) tick->SetActive(row.ticked);
        line.SetActive(i < rows.size());
    }
}

void RecordPanel::PagePrevOnClick() {
    if (currentPage_ < 2) return Refuse("当前已是第一页");
    // PageCount can drop below the current page where a subclass counts from other data, such as
    // the wallet's number of friends.
    currentPage_ <= PageCount() ? TurnTo(currentPage_ - 1) : Refuse("当前页码错码");
}

void RecordPanel::PageNextOnClick() {
    currentPage_ < PageCount() ? TurnTo(currentPage_ + 1) : Refuse("当前已是最后一页");
}

void RecordPanel::PageGoOnClick() {
    // Text that is no number becomes 0 and is refused like any page out of range.
    const int page = ParseInt(pageInput_->Value()).value_or(0);
    page >= 1 && page <= PageCount() ? TurnTo(page) : Refuse("请输入正确的页码");
}

void RecordPanel::TurnTo(int page) {
    GreyPageButtons();
    StartTask(ShowPage(page));
}

void RecordPanel::Refuse(std::string notice) {
    GreyPageButtons();
    BoxManager::Instance().ShowPopupMessage(std::move(notice));
}

void RecordPanel::GreyPageButtons() {
    for (const Ref<Button>& button : pageButtons_) StartRoutine(CoGrayForSeconds(button, kGreySeconds));
}

}  // namespace lumaloo
