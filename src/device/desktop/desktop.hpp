#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"

namespace lumaloo {

/// What the stand-in phone borrows from the computer that it runs on.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The one that the program provides, or else the world's `PretendDesktop`.
    static Desktop& Current();

    virtual std::string Clipboard() = 0;
    virtual bool SetClipboard(const std::string& text) = 0;
    virtual std::string PicturesFolder() = 0;
    /// Opens a web page. False for any address but an http or https one, and when there is no browser.
    bool Browse(const std::string& url);

private:
    virtual bool OpenInBrowser(const std::string& url) = 0;
};

/// A desktop that touches nothing outside the data folder: for the driver and the tests.
class PretendDesktop : public Service<PretendDesktop>, public Desktop {
public:
    std::string Clipboard() override { return clipboard; }
    bool SetClipboard(const std::string& text) override;
    std::string PicturesFolder() override;

    std::string clipboard;
    std::vector<std::string> openedPages;

private:
    bool OpenInBrowser(const std::string& url) override;
};

/// The user's real clipboard, browser and pictures folder. It needs an open window.
std::unique_ptr<Desktop> OpenSystemDesktop();

}  // namespace lumaloo
