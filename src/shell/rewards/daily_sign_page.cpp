/*
 * Shows the server's sign-in calendar as a grid of day cells and signs today in by way of a video.
 * Opening or reopening the page runs Refill, which fetches the list into signData_, makes the
 * missing cells, fills them and then shows the progress. SignClick checks today's entry and starts
 * the video. The sign-in message, listened for only while the page is enabled, leads through
 * SignCallBack to SignToday, which signs, adds the coins, shows the reward and refills, so that
 * the cells show the server's state and not a local change.
 */
#include "shell/rewards/daily_sign_page.hpp"

#include <algorithm>

#include "api/calls/activity.hpp"
#include "api/calls/coins.hpp"
#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pools/resources_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "native/ads/local_grant.hpp"
#include "native/ads/welfare.hpp"
#include "ui/layout/grid.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr const char* kCannotSign = "当前无法签到，请联系客服!";
constexpr const char* kSignInCoinSource = "1";
constexpr double kGrantDelaySeconds = 0.5;
constexpr size_t kCellsPerFrame = 5;
constexpr size_t kDaysPerWeek = 7;
constexpr size_t kCoinPileSizes = 3;

struct CalendarLayout {
    Vec2 firstCell;
    float cellSize;
    int columns;
};

constexpr CalendarLayout kWeekLayout{.firstCell = {-216, 132}, .cellSize = 215, .columns = 3};
constexpr CalendarLayout kLongLayout{.firstCell = {-243, 161}, .cellSize = 120, .columns = 5};

// Days are matched with sign_time as plain text, so this pattern has to stay the one the server's
// list uses.
std::string TodayText() {
    return DateTime::Now().Format("yyyy-MM-dd");
}

void SetWords(SceneObject& parent, std::string_view path, std::string text) {
    parent.Child(path).Get<Label>().SetText(std::move(text));
}

/// The piles of coins grow towards the last day, which alone has the biggest.
std::string CoinPileOf(size_t place, size_t dayCount) {
    // For 7 days the division is place * 2 / 6: places 0 to 2 get size 1, places 3 to 5 get size
    // 2, and place 6 gets size 3. The max keeps a calendar of one day from dividing by zero; its
    // only day gets size 1.
    const size_t size = 1 + place * (kCoinPileSizes - 1) / std::max<size_t>(dayCount - 1, 1);
    return "coin_pile_" + std::to_string(size);
}

void ShowDay(SceneObject& cell, const SignItem& day, std::string_view coinPile) {
    const bool isToday = day.sign_time == TodayText();
    Log::Debug("对应日期：{}____{}", day.sign_time, TodayText());
    SetWords(cell, "hasGet/num (1)", TextOf(isToday ? "今天" : "第{0}天", {std::to_string(day.weigh)}));
    SetWords(cell, "hb", std::to_string(day.coin));
    SetWords(cell, "hasGet/num", TextOf(day.is_sign ? "已签到" : "未签到"));
    cell.Child("Pile").Get<Sprite>().SetSprite(coinPile);
    cell.Child("Today").SetActive(isToday);
    cell.Child("highlight").SetActive(day.is_sign);
    cell.Child("hasGet/hasGet").SetActive(day.is_sign);
    cell.SetActive(true);
}

/// Lets the cell reach over `spareCells` more places to its right.
void Widen(SceneObject& cell, const Grid& grid, int spareCells) {
    // The height stands for the plain width, because size.x may still hold an earlier widening.
    const float plainWidth = cell.size.y;
    cell.size.x = plainWidth + static_cast<float>(spareCells) * grid.cellSize.x;
    // Keeps the pivot half a plain width from the left edge, so that the cell grows to the right
    // only. A cell 215 high with two spare places in a grid of 215 becomes 645 wide, with its
    // pivot at 107.5 / 645, a sixth of the width.
    cell.layout.pivot.x = plainWidth / 2 / cell.size.x;
    cell.Child("Trimmings").SetActive(spareCells > 1);
}

}  // namespace

void SignWeekController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("grid", grid_);
    bind.Field("signBtnGo", signBtnGo_);
    bind.Field("signCountTxt", signCountTxt_);
    bind.Field("emptyNote", emptyNote_);
    bind.Field("rewardPanel", rewardPanel_);
    bind.Field("hbValue", hbValue_);
    bind.Value("item", _item);
    bind.Value("item7", _item7);
    bind.Handler("SignClick", this, &SignWeekController::SignClick);
    bind.Handler("HideHongBaoUI", this, &SignWeekController::HideHongBaoUI);
}

void SignWeekController::OnEnable() {
    EventMsgMgr::RegisterEvent(MessageKey::kSetSignCallBack, {this, &SignWeekController::SignCallBack});
}

// Removal names the same key and method as the registration in OnEnable, and the two have to
// change together.
void SignWeekController::OnDisable() {
    EventMsgMgr::RemoveEvent(MessageKey::kSetSignCallBack, {this, &SignWeekController::SignCallBack});
}

void SignWeekController::Refill() {
    // A fill that is still under way has to stop first, or two of them would change signData_ and
    // itemList_ between each other's waits.
    filling_.Stop();
    filling_ = StartTask(FillCalendar());
}

// The cells are made and filled over several frames, so that a long calendar causes no hitch.
Task<> SignWeekController::FillCalendar() {
    signData_ = co_await HttpHelper::GetSignList();
    const bool answered = signData_ && signData_->data;
    // When a later request fails, the cells of an earlier answer stay on show; the note appears
    // only while there are none.
    emptyNote_->SetActive(!answered && itemList_.empty());
    if (!answered) co_return;

    const SignListData calendar = *signData_->data;
    const size_t dayCount = calendar.list.size();
    co_await MakeCells(dayCount);
    signCountTxt_->SetText(TextOf("已连续签到{0}天", {std::to_string(calendar.consecutive_days)}));
    // Cells left over from a longer calendar are hidden and kept for reuse.
    for (size_t place = dayCount; place < itemList_.size(); ++place) itemList_[place]->SetActive(false);
    for (size_t place = 0; place < dayCount; ++place) {
        ShowDay(*itemList_[place], calendar.list[place], CoinPileOf(place, dayCount));
        // With 7 days in 3 columns, place 6 stands in column 0 and has 3 - 1 - 0 = 2 places to its
        // right. With 30 days in 5 columns, place 29 stands in the last column and has none.
        const int placesToTheRight = grid_->columns - 1 - static_cast<int>(place) % grid_->columns;
        // Only the last day fills up its row. The 0 for the others also undoes the widening of a
        // cell that was last in a shorter calendar.
        Widen(*itemList_[place], *grid_, place + 1 == dayCount ? placesToTheRight : 0);
        grid_->Reposition();
        co_await NextFrame();
    }
    ShowProgress(calendar);
}

Task<> SignWeekController::MakeCells(size_t dayCount) {
    const bool isWeek = dayCount <= kDaysPerWeek;
    const CalendarLayout& layout = isWeek ? kWeekLayout : kLongLayout;
    // The column count tells which of the two layouts the present cells were made for.
    if (grid_->columns != layout.columns) {
        // Cells of the other size would not fit.
        grid_->Object().DestroyChildren();
        itemList_.clear();
    }
    grid_->columns = layout.columns;
    grid_->cellSize = Vec2(layout.cellSize);
    // Shifts the grid by half a cell on each axis from the first cell's position: for a week,
    // {-216, 132} becomes {-323.5, 239.5}.
    grid_->Object().position = layout.firstCell + Vec2(-layout.cellSize, layout.cellSize) / 2.0f;

    while (itemList_.size() < dayCount) {
        SceneObject& cell = ResourcesManager::Instance().loadWidget(isWeek ? _item7 : _item, grid_->Object());
        // Stays hidden until ShowDay has filled it, since making the cells can take several
        // frames.
        cell.SetActive(false);
        itemList_.emplace_back(cell);
        cell.name = "Day" + std::to_string(itemList_.size());
        if (itemList_.size() % kCellsPerFrame == 0) co_await NextFrame();
    }
}

void SignWeekController::ShowProgress(const SignListData& calendar) {
    const auto signedDays = std::count_if(calendar.list.begin(), calendar.list.end(),
                                          [](const SignItem& day) { return day.is_sign; });
    // Scrolls to 0 while fewer than half of the days are signed, otherwise to 1: 3 of 7 gives 6 <
    // 7 and so 0, while 4 of 7 gives 1.
    grid_->Object().Parent()->Get<ScrollView>().SetValue(2 * signedDays < std::ssize(calendar.list) ? 0 : 1);

    const Maybe<SignItem> today = Today();
    Log::Debug("{}", !today ? "没有今天" : today->is_sign ? "今天已签到" : "今天没有签到");
    SetWords(*signBtnGo_, "Label", TextOf(!today ? "未签到" : today->is_sign ? "已签到" : "去签到"));
    signBtnGo_->Child("Icon").Get<Sprite>().SetSprite(today && today->is_sign ? "icon_check" : "icon_video");
}

Maybe<SignItem> SignWeekController::Today() const {
    if (!signData_ || !signData_->data) return {};
    for (const SignItem& day : signData_->data->list) {
        if (day.sign_time == TodayText()) return day;
    }
    return {};
}

void SignWeekController::SignClick() {
    // Until a list has come, or after the last request failed, a click does nothing. An answer
    // without today's date gets the notice below.
    if (!signData_) return;
    const Maybe<SignItem> today = Today();
    if (!today) return BoxManager::Instance().ShowPopupMessage(TextOf(kCannotSign));
    if (today->is_sign) return BoxManager::Instance().ShowPopupMessage(TextOf("今天已签到!"));
    Welfare::PlaySignInVideo();
}

void SignWeekController::SignCallBack(const EventArgs& args) {
    // A message without arguments counts as 0 coins from the video.
    StartTask(SignToday(args.Count() > 0 ? args.Get<int>(0) : 0));
}

Task<> SignWeekController::SignToday(int videoCoins) {
    // Today returns a copy, which stays valid if a refill replaces signData_ during the requests
    // below.
    const Maybe<SignItem> today = Today();
    if (!today) co_return BoxManager::Instance().ShowPopupMessage(TextOf(kCannotSign));
    // After a refusal no coins are asked for, and the calendar is fetched again.
    if (!co_await HttpHelper::SetSign(today->id)) {
        BoxManager::Instance().ShowPopupMessage(TextOf("sign.refused"));
        co_return Refill();
    }
    co_await HttpHelper::GetAddCoin(today->coin, kSignInCoinSource);
    // The two amounts are shown side by side and not summed: 10 for the day and 20 for the video
    // read "10+20".
    ShowHongBaoUI(std::to_string(today->coin) + "+" + std::to_string(videoCoins));
    co_await RealSeconds(kGrantDelaySeconds);
    kVideoGrant.Give("签到成功，额外");
    StartTask(GameData::SetUserInfos());
    Refill();
}

void SignWeekController::ShowHongBaoUI(std::string amount) {
    hbValue_->SetText(std::move(amount));
    rewardPanel_->SetActive(true);
    SoundEffect::Instance().PlaySound("gift_open");
}

void SignWeekController::HideHongBaoUI() {
    rewardPanel_->SetActive(false);
}

}  // namespace lumaloo
