#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/rules/cell.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Animation;
class Sprite;

/// A rectangle that hangs from its top left corner (x, y).
struct GuideRect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// What the speech bubble says beside an overlay; an empty word hides the bubble.
struct GuideSpeech {
    std::string word;
    Vec2 position{0, 0};
    bool rotate = true;
};

/// What the guide's overlays share: four corners round a rectangle, a sign, and the speech bubble.
class GuideOverlay : public Component {
public:
    /// Goes back under the manager's object, out of sight.
    virtual void Hide();

    void Bind(Binder& bind) override;

protected:
    /// A bubble that the player is to tap away shows a hint; the others move down to make room for the hand.
    enum class Bubble { BelowHand, WithTouchHint };

    void PlaceCorners(GuideRect rect);
    /// Goes to a place in the parent, and then, unless it is to stay there, back under the manager's object.
    void MoveOnto(SceneObject& parent, Vec2 position, bool staysThere);
    /// Shows the overlay with its animations at their start.
    void Reappear();
    static void Say(const GuideSpeech& speech, Bubble bubble);

    Ref<SceneObject> TargetSign;

private:
    Ref<SceneObject> LeftTop, RightTop, LeftBottom, RightBottom;
};

/// An overlay that highlights one widget.
class GuideHighlight : public GuideOverlay {
public:
    void ShowTarget(Vec2 position);
    void HideTarget() { TargetSign->SetActive(false); }

    void Bind(Binder& bind) override;

protected:
    void Highlight(SceneObject& target, bool transferParent, GuideRect rect, const GuideSpeech& speech,
                   Bubble bubble);

private:
    Ref<SceneObject> Mask;
};

/// Points a hand at what is to be tapped.
class GuidePanel : public GuideHighlight {
public:
    void ShowForceWithHand(SceneObject& target, bool transferParent, GuideRect rect,
                           const GuideSpeech& speech) {
        Highlight(target, transferParent, rect, speech, Bubble::BelowHand);
    }
};

/// Rings what is being explained; a tap ends it.
class GuideTargets : public GuideHighlight {
public:
    void ShowForceWithoutHand(SceneObject& target, bool transferParent, GuideRect rect,
                              const GuideSpeech& speech) {
        Highlight(target, transferParent, rect, speech, Bubble::WithTouchHint);
    }
    void OnClick();

    void Bind(Binder& bind) override;

    /// Called once, after the tap has hidden the guide.
    std::function<void()> afterClick;
};

/// Shows a move on the board: its pieces lit, and a hand that swipes.
class GuideEleTip : public GuideOverlay {
public:
    void ShowForceEleTip(SceneObject& maskTarget, GuideRect rect, const GuideSpeech& speech,
                         const std::vector<SceneObject*>& maskWidgets, SceneObject& target,
                         SwipeDirection direction);
    void ShowTarget(Vec2 worldPosition, SwipeDirection direction);
    void Hide() override;

    void Bind(Binder& bind) override;

private:
    void AddMask(const SceneObject& widget);

    Ref<Animation> swardSignAnimation;
    /// The path of the template of one mask.
    std::string MaskPref;
    std::vector<Ref<SceneObject>> maskList;
};

}  // namespace lumaloo
