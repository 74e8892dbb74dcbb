/*
 * Adds the agreements, the exit and the testers' console to the shared switches. A console line
 * goes to RunConsoleCommand, which does the work, and only its outcome is shown here.
 */
#include "level/settings/settings_page.hpp"

#include "foundation/boxes/box_manager.hpp"
#include "foundation/text/dictionary.hpp"
#include "level/settings/test_console.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "ui/widgets/input_field.hpp"

namespace lumaloo {

void SettingController::Bind(Binder& bind) {
    SwitchesPage::Bind(bind);
    bind.Field("gmObj", gmObj);
    bind.Field("inputLabel", inputLabel);
    bind.Handler("GMParse", this, &SettingController::GMParse);
    bind.Handler("OnExit", this, &SettingController::OnExit);
    bind.Handler("ShowYHXY", this, &SettingController::ShowYHXY);
    bind.Handler("ShowYSXY", this, &SettingController::ShowYSXY);
}

void SettingController::DoOpen() {
    // Only the exact text "open" keeps the console. Nothing here activates it, so otherwise it
    // shows as the page's layout has it.
    if (DictTool::GetText("gm_fun") != "open") gmObj->SetActive(false);
    // The base call closes the contact panel and brings the switches up to date.
    SwitchesPage::DoOpen();
}

void SettingController::GMParse() {
    const ConsoleResult result = RunConsoleCommand(inputLabel->Value());
    // A line that does not have three words gets no answer at all; "Error" is for a command that
    // was understood as one but refused.
    if (result == ConsoleResult::Ignored) return;
    BoxManager::Instance().ShowPopupMessage(result == ConsoleResult::Done ? "success!!!!!!!!" : "Error");
}

void SettingController::OnExit() {
    World::Current().Quit();
}

void SettingController::ShowYHXY() {
    AndroidVantorTools::Instance().OpenYongHuXieYi();
}

void SettingController::ShowYSXY() {
    AndroidVantorTools::Instance().OpenYinSiXieYi();
}

}  // namespace lumaloo
