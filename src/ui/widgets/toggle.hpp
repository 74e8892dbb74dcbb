#pragma once

#include <vector>

#include "ui/widgets/button.hpp"

namespace lumaloo {

/// A button that is on or off. The objects bound as `on` show while it is on, those bound as `off`
/// while it is off, whether the toggle is enabled or not.
class Toggle : public Button {
public:
    enum class Notify { No, Yes };

    bool Value() const { return value_; }
    /// Listeners hear only of a change.
    void SetValue(bool value, Notify notify = Notify::Yes);

    void Bind(Binder& bind) override;
    void Click() override;

    /// Of the toggles that share a group other than 0 and are siblings or visible, one is on at a time,
    /// and a click does not turn it off.
    int group = 0;
    Signal<bool> onChange;

private:
    /// A toggle that is switched off before it is first shown must not keep the look of its template.
    void OnShown() override { ShowValue(); }
    void ShowValue() const;

    bool value_ = false;
    std::vector<Ref<SceneObject>> on_;
    std::vector<Ref<SceneObject>> off_;
};

}  // namespace lumaloo
