/*
 * Runs a stack of pages: the current one on top, and beneath it a history of text entries that
 * hold a name and saved options. OpenPage pushes the current page and puts another in its place;
 * closing comes back through OnClosePage, which pops an entry and either uncovers that page or
 * opens it again from its options. Since entries hold names and not pointers, a page can be
 * destroyed while it is in the history and be loaded again later.
 */
#include "foundation/pages/page_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/draw/atlases.hpp"
#include "ui/templates/templates.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {
namespace {

constexpr Vec2 kOutOfSight{10000, 10000};

struct HistoryEntry {
    explicit HistoryEntry(std::string_view text) {
        // "Home?level=3&" gives the name "Home" and the options "level=3&". A second '?' makes
        // three parts and so a malformed entry, which is why option text must not contain one.
        const std::vector<std::string_view> parts = Split(text, '?');
        name = parts[0];
        if (parts.size() == 2) options = parts[1];
    }

    std::string name;
    /// Nothing when the entry is malformed.
    std::optional<std::string> options;
};

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void PageManager::Bind(Binder& bind) {
    bind.OptionalField("memoryPages", memoryPages_);
    bind.Value("alwaysInMemoryAtlas", alwaysInMemoryAtlas_);
}

void PageManager::Present(Presence& presence) {
    presence.layer = true;
}

void PageManager::InitPages() {
    for (const Ref<Page>& page : memoryPages_) pageDictonary_[page->Object().name] = page;
}

Page* PageManager::GetPage(std::string_view pageName) {
    if (Page* page = Registered(pageName)) return page;
    const std::string path = "Windows/" + std::string(pageName);
    if (!Template::Exists(path)) return nullptr;

    // Created hidden, so that nothing shows until Page::Show activates it.
    SceneObject& object = Template::Load(path).InstantiateHidden(Object());
    // The object's name doubles as the dictionary key and the history name, so SimpleClosePage can
    // erase the page by it.
    object.name = pageName;
    auto* page = object.TryGet<Page>();
    if (!page) {
        object.Destroy();
        return nullptr;
    }
    pageDictonary_[object.name] = page;
    if (page->alwaysInMemery) memoryPages_.emplace_back(page);
    return page;
}

void PageManager::OpenPage(std::string_view pageName, std::string options) {
    Page* page = GetPage(pageName);
    if (!page) return Log::Error("Cannot find the page {}", pageName);
    // Opening the current page again adds no history entry.
    if (currentPage_ == page) return page->Reopen(std::move(options));

    if (currentPage_) {
        // Built while the page still exists: ForceCloseOpenPages below may destroy it, and its
        // state with it.
        std::string entry = currentPage_->Object().name + "?" + currentPage_->GetOptString();
        currentPage_->OnUnactive();
        pageHostory_.push_back(std::move(entry));
        // Runs after the push, so that the page just covered is closed as well.
        if (page->pageType == PageType::FULL_SCREEN) ForceCloseOpenPages();
        // The page may have been in the history itself, and have just been destroyed.
        page = GetPage(pageName);
    }
    // Set before the page opens, because SimpleOpenPage restacks and gives the current page the
    // top depth.
    currentPage_ = page;
    SimpleOpenPage(*page, std::move(options));
    page->OnActive();
    onPageOpened.Emit();
}

// Walks from the newest entry down and stops at the first page that is not open, since a
// full-screen page has already closed those beneath it. With full-screen Home and Shop and a cover
// Dialog in the history, Dialog and Shop are closed, and Home already was.
void PageManager::ForceCloseOpenPages() {
    for (size_t i = pageHostory_.size(); i-- > 0;) {
        Page* page = Registered(HistoryEntry(pageHostory_.at(i)).name);
        if (!page || !page->IsOpen()) return;
        page->OnForceClose();
        SimpleClosePage(*page);
    }
}

void PageManager::OnClosePage() {
    // The last page is only hidden, by Page::Close: it stays registered, even when alwaysInMemery
    // is false.
    if (pageHostory_.empty() || !currentPage_) {
        pageHostory_.clear();
        currentPage_ = {};
        return onMainScreenCovered.Emit(false);
    }
    Page& closed = *currentPage_;
    const HistoryEntry entry(pageHostory_.back());
    pageHostory_.pop_back();
    currentPage_ = GetPage(entry.name);
    SimpleClosePage(closed);

    // The page under a cover is still open, unless it was opened a second time higher up and closed there.
    if (closed.pageType == PageType::COVER && currentPage_ && currentPage_->IsOpen()) {
        // The uncovered page kept its live state, so the options in its entry are not applied.
        Restack();
        return currentPage_->OnCoverPageRemove();
    }
    if (!entry.options || !currentPage_) return Log::Error("page dictionary error");
    // Opening runs the page's own hooks, which may open or close pages, so the page is remembered
    // to check afterwards that it is still current.
    const Ref<Page> restored = currentPage_;
    SimpleOpenPage(*restored, *entry.options);
    if (currentPage_ == restored && restored->pageType == PageType::COVER) RestorePagesBeneath();
}

// Brings back what shows behind a restored cover: pages are opened from the newest entry down, up
// to and including the first full-screen one. Anything deeper stays closed until its turn comes.
void PageManager::RestorePagesBeneath() {
    // A copy, because hooks of the opened pages may change the history during the loop.
    const std::vector<std::string> history = pageHostory_;
    for (auto text = history.rbegin(); text != history.rend(); ++text) {
        const HistoryEntry entry(*text);
        Page* page = entry.options ? GetPage(entry.name) : nullptr;
        if (!page) return;
        SimpleOpenPage(*page, *entry.options);
        if (page->pageType == PageType::FULL_SCREEN) return;
    }
}

void PageManager::CloseAllPage() {
    while (currentPage_) {
        // Read before closing, which pops the history. Returning on it also leaves alone a page
        // that a listener opens in answer to the final close.
        const bool last = pageHostory_.empty();
        currentPage_->Close();
        if (last) return;
    }
}

// A page that is still open further down goes through Reopen, which in the base class skips Show.
void PageManager::SimpleOpenPage(Page& page, std::string options) {
    onMainScreenCovered.Emit(true);
    Restack();
    // A page that fails to fill itself is still shown and current, so that it can be closed.
    Guarded([&] { page.IsOpen() ? page.Reopen(std::move(options)) : page.Open(std::move(options)); });
}

// The order matters: UnloadArtOf reads the page's lists, and the erase reads its name, so both
// come before the object is destroyed. A page with alwaysInMemery set stays registered, only
// hidden.
void PageManager::SimpleClosePage(Page& page) {
    page.Hide();
    UnloadArtOf(page);
    if (page.alwaysInMemery) return;
    pageDictonary_.erase(page.Object().name);
    page.Object().Destroy();
}

void PageManager::UnloadArtOf(const Page& page) const {
    // True for art that must stay loaded. A page in memoryPages_ finds itself in this search, so
    // closing it keeps its own art. The member pointer lets one test serve both atlas names and
    // pictures.
    const auto kept = [this](const std::string& name, auto Page::* list, const auto& art) {
        return Holds(alwaysInMemoryAtlas_, name) ||
               std::any_of(memoryPages_.begin(), memoryPages_.end(),
                           [&](const Ref<Page>& other) { return other && Holds(*other.*list, art); });
    };
    for (const std::string& atlas : page.atlasOfPage) {
        if (!kept(atlas, &Page::atlasOfPage, atlas)) Atlases::Instance().TextureOf(atlas).Unload();
    }
    for (const Ref<Picture>& picture : page.texturesOfPage) {
        if (picture && !kept(picture->Object().name, &Page::texturesOfPage, picture)) picture->Unload();
    }
}

// Pages come back in any order, so their depth is their place in the history.
void PageManager::Restack() {
    // With A and B in the history and C current, the depths are 0, 1 and 2. Entries without a
    // registered page use up no depth, and a page listed twice ends at its higher place, because
    // the later write wins.
    int depth = 0;
    for (const std::string& entry : pageHostory_) {
        if (Page* page = Registered(HistoryEntry(entry).name)) page->Object().depth = depth++;
    }
    if (currentPage_) currentPage_->Object().depth = depth;
}

// Never loads a template, unlike GetPage, so asking whether a page is active cannot create it.
Page* PageManager::Registered(std::string_view pageName) const {
    const Ref<Page>* page = FindIn(pageDictonary_, pageName);
    return page ? page->Get() : nullptr;
}

bool PageManager::GetPageActive(std::string_view pageName) const {
    const Page* page = Registered(pageName);
    return page && page->Object().Active();
}

bool PageManager::AnyActive(std::initializer_list<std::string_view> pageNames) const {
    return std::any_of(pageNames.begin(), pageNames.end(),
                       [this](std::string_view name) { return GetPageActive(name); });
}

bool PageManager::CanShowBannerAd() const {
    return isLoginFinished() &&
           AnyActive({"ShopController", "HongbaoChangeController", "SettingController", "ZhuanPanController",
                      "BagListController", "SignWeekController", "WoDeController", "TiXianController",
                      "CopyAllStarPage", "LiuChengController"});
}

bool PageManager::CanShowNativeAd() const {
    // These three pages rule out native advertisements even while another page of the banner list
    // is active too.
    return CanShowBannerAd() && !AnyActive({"TiXianController", "CopyAllStarPage", "LiuChengController"});
}

bool PageManager::CanShowInterstitialFullAd() const {
    // Drawn afresh at each call, so two calls in a row may disagree; login and open pages play no
    // part.
    return Random::Instance().Range(1, 10) < 3;
}

void PageManager::AddPage(const std::string& name, Page& page) {
    // A name already in use is logged, but the new page still takes its place.
    if (!pageDictonary_.insert_or_assign(name, page).second) Log::Error("{}has already exist", name);
}

void PageManager::RemovePage(const std::string& name) {
    if (pageDictonary_.erase(name) == 0) Log::Error("{}has not exist", name);
}

void PageManager::DestoryMemoryPage() {
    for (const Ref<Page>& page : memoryPages_) {
        page ? page->OnMemoryPageDestory() : Log::Error("memory page be destory in error mode");
    }
}

std::vector<std::string> PageManager::ParseMailString(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    return {parts.begin(), parts.end()};
}

void PageManager::HideUI() {
    Object().position = kOutOfSight;
    Object().SetActive(false);
}

void PageManager::ShowUI() {
    // Always the origin: a position set before HideUI is not restored.
    Object().position = {0, 0};
    Object().SetActive(true);
}

}  // namespace lumaloo
