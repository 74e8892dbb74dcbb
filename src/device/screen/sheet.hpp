#pragma once

#include <vector>

#include "device/screen/phone_screen.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {

/// The phone's question, which rises from the bottom edge. It answers once, and then goes.
class PhoneSheet : public Component {
public:
    void Show(SheetContent content);
    void Cancel();

    void Bind(Binder& bind) override;

private:
    void Confirm();
    void OnEnable() override;
    void OnDisable() override;

    SheetContent content_;
    Ref<SceneObject> card_;
    Ref<Sprite> icon_;
    Ref<Label> title_;
    Ref<Label> words_;
    Ref<Label> highlight_;
    std::vector<Ref<Toggle>> choices_;
    std::vector<Ref<Label>> choiceLabels_;
    Ref<Label> confirmLabel_;
    Ref<SceneObject> confirm_;
    Ref<SceneObject> cancel_;
};

}  // namespace lumaloo
