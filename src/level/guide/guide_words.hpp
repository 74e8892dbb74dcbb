#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Label;

/// The guide's speech bubble.
class GuideWord : public Component {
public:
    /// Without `rotate` the backdrop is mirrored.
    void Show(const std::string& text, bool rotate, Vec2 position, bool fadeIn);

    void Bind(Binder& bind) override;

    /// The hint to tap on.
    Ref<SceneObject> touchGuild;

private:
    Ref<SceneObject> TextDi;
    Ref<Label> TextLabel;
};

struct TipWord {
    std::string word;
    Vec2 pos{0, 0};
};

using TipQueue = std::deque<TipWord>;

/// Shows tips one after another, a tap for each.
class TipGuide : public Component {
public:
    using LastWordTipOnClick = std::function<void()>;

    void ShowWords(TipQueue words);
    /// False when none is left.
    bool ShowNextWord();
    void OnClick();

    void Bind(Binder& bind) override;

    /// Called once, at the tap on the last tip.
    LastWordTipOnClick lastWordTipOnClick;

private:
    TipQueue tipWords;
    Ref<Label> tipLabel;
};

}  // namespace lumaloo
