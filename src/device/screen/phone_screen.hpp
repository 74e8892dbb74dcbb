#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// A question that the phone puts over the game. Its texts are ready to show.
struct SheetContent {
    std::string icon;
    std::string title;
    std::string words;
    /// Shown large, such as an amount.
    std::string highlight;
    /// When there are some, the player picks one. The first is picked at the start.
    std::vector<std::string> choices;
    std::string confirm;
    std::function<void(size_t choice)> onConfirm;
    /// Without it the sheet has no cancel button.
    std::function<void()> onCancel;
};

/// What the phone itself shows, over everything of the game.
class PhoneScreen : public Service<PhoneScreen> {
public:
    /// The object "Phone", which fills the screen.
    SceneObject& Layer();

    /// A sheet that is still open is cancelled first.
    void ShowSheet(SheetContent content);
    /// A short message that goes by itself.
    void ShowToast(std::string text);

private:
    Ref<SceneObject> layer_;
    Ref<SceneObject> sheet_;
    Ref<SceneObject> toast_;
};

/// The text of a key, with the values in place of its {0}, {1}...
std::string PhoneText(std::string_view key, const std::vector<std::string>& values = {});

}  // namespace lumaloo
