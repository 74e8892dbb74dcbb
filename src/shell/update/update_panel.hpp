#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/scene.hpp"

namespace lumaloo {

class Label;
class ProgressBar;

/// The forced update: it asks, downloads the package, and hands it to the phone's installer. Every
/// other way out quits the game.
class UpdatePanel : public SoleComponent<UpdatePanel> {
public:
    /// Asks whether to fetch the package at this address. An empty one shows nothing.
    void ShowSelect(std::string url);
    bool Showing() const { return panel_->Active(); }
    void ShowUpdate() {}

    void Bind(Binder& bind) override;

private:
    enum class Stage { Downloading, Ready, Failed };

    void CanfirmOnClick();
    void GoOnOnClick() { CanfirmOnClick(); }
    void InstallOnClick();
    void CancelOnClick() { World::Current().Quit(); }
    Task<> DownloadFile();
    void ShowStage(Stage stage);
    void ShowProgress(size_t received, size_t expected);

    std::string downLoadUrl_;
    Ref<SceneObject> panel_;
    Ref<SceneObject> select_;
    Ref<SceneObject> update_;
    Ref<SceneObject> installBtn_;
    Ref<SceneObject> cancelBtn_;
    Ref<SceneObject> goonBtn_;
    Ref<ProgressBar> progress_;
    Ref<Label> progressLabel_;
    RoutineHandle download_;
};

/// "45.3%" or "50%": one decimal at most. "0%" while the size is unknown.
std::string PercentText(size_t received, size_t expected);

}  // namespace lumaloo
