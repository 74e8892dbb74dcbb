/*
 * Opens and closes panels over a wallet page by switching their objects on and off; the payout
 * reminder also leads on to another page.
 */
#include "shell/wallet/sub_panel.hpp"

#include "foundation/pages/page_manager.hpp"
#include "shell/wallet/wallet_page.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

void SubPanel::Bind(Binder& bind) {
    bind.Handler("OnClose", this, &SubPanel::OnClose);
    bind.Handler("CloseOnClick", this, &SubPanel::CloseOnClick);
}

void OpensPanel::Bind(Binder& bind) {
    bind.Value("panel", panel_);
}

void OpensPanel::OnCreate() {
    // Looked up once, at creation: the button must already sit below a WalletPage, and the bound
    // name must be a child of "TiXianPanel".
    const Ref<SceneObject> panel = Ref(Object().FirstInParents<WalletPage>())->Part(panel_);
    Object().Get<EventListener>().onClick.Connect(*this, [panel](SceneObject&) { panel->SetActive(true); });
}

void ToTiXianPageScript::Bind(Binder& bind) {
    SubPanel::Bind(bind);
    bind.Handler("EnterTiXian", this, &ToTiXianPageScript::EnterTiXian);
}

void ToTiXianPageScript::EnterTiXian() {
    OnClose();
    PageManager::Instance().OpenPage("TiXianController");
}

void SetLabelAt(const SceneObject& parent, std::string_view path, std::string text) {
    parent.Child(path).Get<Label>().SetPlainText(std::move(text));
}

}  // namespace lumaloo
