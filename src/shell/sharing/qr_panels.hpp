#pragma once

#include <memory>
#include <string>

#include "engine/draw/texture.hpp"
#include "shell/wallet/sub_panel.hpp"

namespace lumaloo {

/// A sub-panel that names the player above a QR picture.
class QrPanel : public SubPanel {
protected:
    void ShowPlayer() const;
    /// Shows the picture that the login has fetched, or else downloads it.
    void SetShareAvator(std::shared_ptr<Texture> fetched, std::string url);
};

/// The invitation: its QR picture, and a button that shares its link.
class SharePage : public QrPanel {
public:
    Task<> ShareOnClick();

    void Bind(Binder& bind) override;

private:
    void OnEnable() override { StartTask(Fill()); }
    Task<> Fill();
    Task<> FetchLinkIfMissing();

    std::string shareUrl_;
};

/// Customer service: its contact and its QR picture.
class KeFuPage : public QrPanel {
public:
    /// Copies the contact.
    void KeFuOnClick();
    /// Puts a screenshot into the album.
    void SaveOnClick();

    void Bind(Binder& bind) override;

private:
    void OnEnable() override { StartTask(Fill()); }
    Task<> Fill();

    std::string contact_;
};

}  // namespace lumaloo
