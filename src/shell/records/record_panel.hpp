#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/wallet/sub_panel.hpp"
#include "ui/widgets/button.hpp"
#include "ui/widgets/input_field.hpp"

namespace lumaloo {

/// A list that the server keeps, shown a page at a time. Each time it is shown it starts at page 1.
class RecordPanel : public SubPanel {
public:
    static constexpr int kRowsPerPage = 12;

    /// A later page that has no rows, or does not come, leaves the one that is showing. The first page
    /// covers the rows with the empty marker and empties the page indicator, but keeps the rows.
    Task<> ShowPage(int page);

    void PageHomeOnClick() { TurnTo(1); }
    void PagePrevOnClick();
    void PageNextOnClick();
    void PageGoOnClick();

    void Bind(Binder& bind) override;

protected:
    /// A row shows the amount or the tick, whichever its template has.
    struct Row {
        std::string subject;
        std::string time;
        std::string amount;
        bool ticked = false;
    };
    struct Listing {
        std::vector<Row> rows;
        int page = 1;
        int lastPage = 1;
        std::optional<std::string> tip;
    };

    /// No rows when the request fails.
    virtual Task<Listing> Fetch(int page) = 0;
    virtual int PageCount() const { return allPage_; }

private:
    void OnEnable() override;
    void ShowRows(const std::vector<Row>& rows) const;
    void TurnTo(int page);
    void Refuse(std::string notice);
    void GreyPageButtons();

    Ref<SceneObject> noData_;
    Ref<InputField> pageInput_;
    std::vector<Ref<Button>> pageButtons_;
    int currentPage_ = 1;
    int allPage_ = 1;
};

}  // namespace lumaloo
