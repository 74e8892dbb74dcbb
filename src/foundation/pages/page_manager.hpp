#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/string_map.hpp"
#include "engine/scene/scene.hpp"
#include "foundation/pages/page.hpp"

namespace lumaloo {

/// Opens pages by name, and keeps the current page and the history of those beneath it.
class PageManager : public SoleComponent<PageManager> {
public:
    static PageManager& Instance() { return FindOrCreate("SystemConfig"); }

    void OpenPage(std::string_view pageName, std::string options = "");
    void CloseAllPage();
    /// The page on top, or null.
    Page* CurrentPage() const { return currentPage_.Get(); }
    /// The pages beneath the current one, oldest first, each as its name, '?' and its options.
    const std::vector<std::string>& History() const { return pageHostory_; }

    /// Loads the page when it is not registered; null when there is no such page.
    Page* GetPage(std::string_view pageName);
    /// The first page in memory of a class, or null.
    template <class T>
    T* GetPage() const {
        for (const Ref<Page>& page : memoryPages_) {
            if (T* found = page ? page->Object().TryGet<T>() : nullptr) return found;
        }
        return nullptr;
    }
    bool GetPageActive(std::string_view pageName) const;
    const std::vector<Ref<Page>>& MemoryPages() const { return memoryPages_; }

    // These two leave the current page and the history as they are.
    void SimpleOpenPage(Page& page, std::string options);
    void SimpleClosePage(Page& page);

    // Which advertisements the active pages leave room for.
    bool CanShowNativeAd() const;
    bool CanShowBannerAd() const;
    bool CanShowInterstitialFullAd() const;

    void AddPage(const std::string& name, Page& page);
    void RemovePage(const std::string& name);
    void DestoryMemoryPage();
    static std::vector<std::string> ParseMailString(std::string_view text);
    void HideUI();
    void ShowUI();
    static void HideObject(SceneObject& object) { object.position = {0, 0}; }

    void Bind(Binder& bind) override;
    void Present(Presence& presence) override;

    /// A page now covers the main screen (true), or none does any more: its bars slide away and back.
    Signal<bool> onMainScreenCovered;
    /// `OpenPage` has put another page on top.
    Signal<> onPageOpened;
    /// With the class name of the page, once the page beneath is back.
    Signal<std::string> onPageClosed;
    /// No advertisement is allowed until this says so.
    std::function<bool()> isLoginFinished = [] { return false; };

private:
    friend class Page;

    void OnCreate() override { InitPages(); }
    void InitPages();
    void OnClosePage();
    void ForceCloseOpenPages();
    void RestorePagesBeneath();
    void UnloadArtOf(const Page& page) const;
    void Restack();
    Page* Registered(std::string_view pageName) const;
    bool AnyActive(std::initializer_list<std::string_view> pageNames) const;

    std::vector<Ref<Page>> memoryPages_;
    StringMap<Ref<Page>> pageDictonary_;
    std::vector<std::string> pageHostory_;
    std::vector<std::string> alwaysInMemoryAtlas_;
    Ref<Page> currentPage_;
};

}  // namespace lumaloo
