/*
 * Takes the player from the question to a package that the installer can open. `ShowSelect` stores
 * the address, and `CanfirmOnClick` either reuses the saved package or starts `DownloadFile`,
 * which reports through `ShowProgress` and ends in `ShowStage`. A small file beside the package
 * holds the address it came from, which is how a later run knows that it need not download again.
 */
#include "shell/update/update_panel.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "engine/scene/binder.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {
namespace {

// Bounds the whole transfer at 1200 seconds; the stall check in `DownloadFile` can end it much
// sooner.
constexpr double kDownloadLimitSeconds = 20 * 60;
constexpr size_t kLargestPackageBytes = size_t{1} << 30;

std::string SavePath() {
    return World::Current().Options().dataDir + "/game.apk";
}

/// Holds the address that the saved package came from.
std::string SourcePath() {
    return SavePath() + ".source";
}

bool HasPackageFrom(const std::string& url) {
    return FileExists(SavePath()) && ReadFile(SourcePath()) == url;
}

/// In this order, a crash never leaves one address with another's package.
void SavePackage(const std::string& url, std::string_view bytes) {
    // The empty address matches no request, since `CanfirmOnClick` turns empty ones away. A crash
    // before the last write thus costs a new download and nothing else.
    WriteFileAtomically(SourcePath(), "");
    WriteFileAtomically(SavePath(), bytes);
    WriteFileAtomically(SourcePath(), url);
}

}  // namespace

std::string PercentText(size_t received, size_t expected) {
    // Counts in tenths of a percent, and half of `expected` rounds to the nearest: 453 of 1000
    // gives 453, shown as "45.3%", and 1 of 2 gives 500, shown as "50%". 9996 of 10000 already
    // rounds up to "100%". More bytes than expected count as all of them.
    const size_t tenths = expected == 0 ? 0 : (std::min(received, expected) * 1000 + expected / 2) / expected;
    return tenths % 10 == 0 ? fmt::format("{}%", tenths / 10)
                            : fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

void UpdatePanel::Bind(Binder& bind) {
    bind.Field("panel", panel_);
    bind.Field("select", select_);
    bind.Field("update", update_);
    bind.Field("installBtn", installBtn_);
    bind.Field("cancelBtn", cancelBtn_);
    bind.Field("goonBtn", goonBtn_);
    bind.Field("progress", progress_);
    bind.Field("progressLabel", progressLabel_);
    bind.Handler("CanfirmOnClick", this, &UpdatePanel::CanfirmOnClick);
    bind.Handler("GoOnOnClick", this, &UpdatePanel::GoOnOnClick);
    bind.Handler("InstallOnClick", this, &UpdatePanel::InstallOnClick);
    bind.Handler("CancelOnClick", this, &UpdatePanel::CancelOnClick);
}

void UpdatePanel::ShowSelect(std::string url) {
    // `DownloadFile` reads the address again when it saves, so a change during a download would
    // file the package under the wrong one.
    if (url.empty() || download_.Running()) return;
    downLoadUrl_ = std::move(url);
    select_->SetActive(true);
    update_->SetActive(false);
    panel_->SetActive(true);
}

void UpdatePanel::CanfirmOnClick() {
    if (downLoadUrl_.empty()) return;
    select_->SetActive(false);
    update_->SetActive(true);
    if (HasPackageFrom(downLoadUrl_)) return ShowStage(Stage::Ready);
    // Comes before the task starts, so that it cannot overwrite a stage which the download itself
    // shows.
    ShowStage(Stage::Downloading);
    download_ = StartTask(DownloadFile());
}

Task<> UpdatePanel::DownloadFile() {
    // A download may take long, but it may not stand still for longer than any other request.
    const double stallSeconds = Settings::Instance().Number("api.timeout_seconds");
    size_t receivedSoFar = 0;
    double lastMovedAt = Clock::Instance().RealSeconds();
    // Runs at each report of the client. `std::exchange` yields the previous count, so the time
    // moves only when the count does: with a limit of 10 seconds and no new byte since second 30,
    // the first report after second 40 throws. The captured locals live as long as the coroutine,
    // and so through the wait.
    const auto onProgress = [&](size_t received, size_t expected) {
        const double now = Clock::Instance().RealSeconds();
        if (std::exchange(receivedSoFar, received) != received) lastMovedAt = now;
        if (now - lastMovedAt > stallSeconds) throw HttpError("the download stands still");
        ShowProgress(received, expected);
    };
    try {
        const HttpResponse response =
            co_await HttpClient::Instance().Send({.url = downLoadUrl_,
                                                  .timeoutSeconds = kDownloadLimitSeconds,
                                                  .maxAnswerBytes = kLargestPackageBytes,
                                                  .followRedirects = true,
                                                  .httpsOnly = true,
                                                  .onProgress = onProgress});
        // The body of any other answer is not the package and must not be saved as one.
        if (response.status != 200) throw HttpError(fmt::format("status {}", response.status));
        // Saved before the stage changes, because the install button hands over whatever lies at
        // `SavePath`.
        SavePackage(downLoadUrl_, response.body);
        ShowStage(Stage::Ready);
    } catch (const std::runtime_error& error) {
        Log::Warning("文件下载失败：{}", error.what());
        ShowStage(Stage::Failed);
    }
}

void UpdatePanel::InstallOnClick() {
    AndroidVantorTools::Instance().InstallApk(SavePath());
}

void UpdatePanel::ShowStage(Stage stage) {
    installBtn_->SetActive(stage == Stage::Ready);
    goonBtn_->SetActive(stage == Stage::Failed);
    cancelBtn_->SetActive(stage != Stage::Downloading);
    ShowProgress(stage == Stage::Ready ? 1 : 0, 1);
    // Must follow `ShowProgress`, which writes "0%" into the same label.
    if (stage == Stage::Failed) progressLabel_->SetText("下载失败，点击继续重新下载！");
}

void UpdatePanel::ShowProgress(size_t received, size_t expected) {
    // An unknown size would divide by zero. The casts keep the fraction, which whole numbers would
    // cut to 0 until the end.
    progress_->SetValue(expected == 0 ? 0 : static_cast<float>(received) / static_cast<float>(expected));
    progressLabel_->SetText(PercentText(received, expected));
}

}  // namespace lumaloo
