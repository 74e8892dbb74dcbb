#pragma once

#include <string>
#include <vector>

#include "engine/scene/binder.hpp"
#include "foundation/pages/page_options.hpp"

namespace lumaloo {

class Picture;

enum class PageType {
    /// Opening it force-closes the open pages beneath; closing it opens them again.
    FULL_SCREEN = 0,
    /// The page beneath stays open.
    COVER = 1,
};

class IHidable {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;

protected:
    ~IHidable() = default;
};

/// Whether the object shows one of the close buttons' sprites. One that still counts down does not.
bool IsCloseButton(const SceneObject& clicked);

/// The base of every screen and overlay: a component on the root of "Windows/<class name>.xml", opened by
/// that name through the PageManager. A subclass that overrides Bind calls this one's first.
class Page : public Component, public IHidable {
public:
    void Open(std::string optionText);
    /// For a page that is open already: new options, and no entrance.
    virtual void Reopen(std::string optionText);
    /// To be called on the current page.
    virtual void Close();
    /// The handler "OnClose" of every page's template.
    void CloseIfCloseButton(SceneObject& clicked);
    void Show() override;
    void Hide() override;

    bool IsOpen() const { return isOpen_; }
    const std::string& OptionString() const { return optionString_; }
    /// The options with the page's present state saved into them.
    std::string GetOptString();
    virtual void SetOptionValue(std::string_view key, std::string value) {
        options.Set(key, std::move(value));
    }

    void Bind(Binder& bind) override;
    void Present(Presence& presence) override;

    PageType pageType = PageType::FULL_SCREEN;
    /// Otherwise the page is destroyed, and its art unloaded, when another comes in its place.
    bool alwaysInMemery = true;
    bool needDefaultBack = true;
    Vec2 initPosition{0, 0};
    std::vector<std::string> atlasOfPage;
    std::vector<Ref<Picture>> texturesOfPage;

protected:
    /// Also when the page comes back from under a full-screen page, with the options that it saved.
    virtual void DoOpen() {}
    virtual void DoReopen() {}
    virtual void DoClose() {}
    /// Writes into `options` what the page needs in order to come back as it is.
    virtual void SaveOptString() {}
    /// The page has been opened as the current one, or another is about to be opened over it.
    virtual void OnActive() {}
    virtual void OnUnactive() {}
    virtual void OnForceClose() {}
    virtual void OnCoverPageRemove();
    virtual void OnMemoryPageDestory();

    PageOptions options;

private:
    friend class PageManager;

    void ParseOptString() { options = PageOptions::Parse(optionString_); }

    std::string optionString_;
    bool isOpen_ = false;
};

}  // namespace lumaloo
