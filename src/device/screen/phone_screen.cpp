/*
 * Puts sheets and toasts on one deep layer under the scene root, which is made on first use. There
 * is one sheet and one toast at a time, and a new one takes the place of the old.
 */
#include "device/screen/phone_screen.hpp"

#include "device/screen/sheet.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "ui/templates/templates.hpp"
#include "ui/text/localization.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/panel.hpp"

namespace lumaloo {
namespace {

constexpr int kLayerDepth = 100'000;
constexpr Vec2 kToastPadding{64, 40};

}  // namespace

SceneObject& PhoneScreen::Layer() {
    if (!layer_) {
        layer_ = Scene::Instance().Root().CreateChild("Phone");
        layer_->depth = kLayerDepth;
        layer_->Add<Panel>();
    }
    return *layer_;
}

void PhoneScreen::ShowSheet(SheetContent content) {
    if (sheet_) sheet_->Get<PhoneSheet>().Cancel();
    // It stays hidden until Show has filled in the texts and sized the card.
    sheet_ = Template::Load("Device/Sheet").InstantiateHidden(Layer());
    sheet_->Get<PhoneSheet>().Show(std::move(content));
}

void PhoneScreen::ShowToast(std::string text) {
    if (toast_) toast_->Destroy();
    toast_ = Template::Load("Device/Toast").Instantiate(Layer());
    Label& label = toast_->Child("Plate/Text").Get<Label>();
    label.SetPlainText(std::move(text));
    // The plate follows the text: a label of 300 by 30 gets a plate of 364 by 70.
    toast_->Child("Plate").size = label.Bounds(label.Object().LocalRect()).Size() + kToastPadding;
    toast_->Get<TweenAlpha>().onFinished.Connect(*this, [this] { toast_->Destroy(); });
}

std::string PhoneText(std::string_view key, const std::vector<std::string>& values) {
    return FillPlaceholders(Localization::Instance().Get(key), values);
}

}  // namespace lumaloo
