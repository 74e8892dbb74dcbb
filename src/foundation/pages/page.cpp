/*
 * Carries a page through opening, reopening and closing. Opening and reopening both parse the
 * option text before the subclass hook runs, so the hook can read `options`. Closing hides the
 * page and then hands over to the PageManager, which decides what comes back.
 */
#include "foundation/pages/page.hpp"

#include "engine/core/log.hpp"
#include "foundation/pages/page_manager.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

bool IsCloseButton(const SceneObject& clicked) {
    const auto* sprite = clicked.TryGet<Sprite>();
    const std::string_view name = sprite ? std::string_view(sprite->SpriteName()) : "";
    return name == "guanbi" || name == "guanbi2" || name == "guanbi3";
}

void Page::Bind(Binder& bind) {
    bind.Choice("pageType", pageType, {{"FULL_SCREEN", PageType::FULL_SCREEN}, {"COVER", PageType::COVER}});
    bind.Value("alwaysInMemery", alwaysInMemery);
    bind.Value("needDefaultBack", needDefaultBack);
    bind.Value("initPosition", initPosition);
    bind.Value("atlasOfPage", atlasOfPage);
    for (const std::string& atlas : atlasOfPage) Atlases::Instance().TextureOf(atlas);
    bind.OptionalField("texturesOfPage", texturesOfPage);
    bind.Handler("OnClose", this, &Page::CloseIfCloseButton);
}

void Page::Present(Presence& presence) {
    presence.layer = true;
}

void Page::Open(std::string optionText) {
    optionString_ = std::move(optionText);
    isOpen_ = true;
    ParseOptString();
    Show();
    DoOpen();
}

// Unlike Open, this does not call Show, so position and visibility stay as they are.
void Page::Reopen(std::string optionText) {
    optionString_ = std::move(optionText);
    ParseOptString();
    Log::Debug("reopen");
    DoReopen();
}

void Page::Close() {
    // Taken first, because OnClosePage may destroy this page; after that call only locals are
    // used.
    const std::string className = PlainTypeName(typeid(*this).name());
    isOpen_ = false;
    Hide();
    // A page that fails to tidy up must still make way for the one beneath.
    Guarded([this] { DoClose(); });
    PageManager& manager = PageManager::Instance();
    manager.OnClosePage();
    manager.onPageClosed.Emit(className);
    Log::Debug("当前页面的名字：{}", className);
}

void Page::CloseIfCloseButton(SceneObject& clicked) {
    if (IsCloseButton(clicked)) Close();
}

void Page::Show() {
    Object().position = initPosition;
    Object().SetActive(true);
    isOpen_ = true;
}

void Page::Hide() {
    Object().SetActive(false);
    // SimpleClosePage calls Hide without Close, so the flag has to drop here too: the PageManager
    // goes by it.
    isOpen_ = false;
}

std::string Page::GetOptString() {
    SaveOptString();
    // Options that SaveOptString leaves alone survive from the last parse.
    return optionString_ = options.ToString();
}

void Page::OnCoverPageRemove() {
    Log::Debug("Cover page remove");
}
void Page::OnMemoryPageDestory() {
    Log::Debug("Destory from memory!");
}

}  // namespace lumaloo
