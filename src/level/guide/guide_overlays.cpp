#include "level/guide/guide_overlays.hpp"

#include "engine/animation/animation.hpp"
#include "engine/scene/binder.hpp"
#include "level/guide/guide_manager.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

constexpr float kRoomForHand = 120;

void ReparentInPlace(SceneObject& object, SceneObject& parent) {
    const Affine place = object.PlaceInWorld().transform;
    object.SetParent(parent);
    object.SetWorldPosition(place.origin);
    const Affine outer = parent.PlaceInWorld().transform;
    object.scale = {Length(place.xAxis) / Length(outer.xAxis), Length(place.yAxis) / Length(outer.yAxis)};
}

std::string_view SwipeClip(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Right: return "guildhenyou";
        case SwipeDirection::Left: return "guildhenzuo";
        case SwipeDirection::Down: return "guildshuxia";
        default: return "guildshushang";
    }
}

}  // namespace

void GuideOverlay::Bind(Binder& bind) {
    bind.Field("LeftTop", LeftTop);
    bind.Field("RightTop", RightTop);
    bind.Field("LeftBottom", LeftBottom);
    bind.Field("RightBottom", RightBottom);
    bind.Field("TargetSign", TargetSign);
}

void GuideOverlay::Hide() {
    Object().SetActive(false);
    Object().SetParent(GuideManager::Instance().Object());
}

// The corners' names are those of a rectangle that lies on its side.
void GuideOverlay::PlaceCorners(GuideRect rect) {
    const auto [x, y, w, h] = rect;
    LeftTop->position = {x + w, y};
    RightTop->position = {x + w, y - h};
    LeftBottom->position = {x, y};
    RightBottom->position = {x, y - h};
}

void GuideOverlay::MoveOnto(SceneObject& parent, Vec2 position, bool staysThere) {
    Object().SetParent(parent);
    Object().ResetTransform();
    Object().position = position;
    if (!staysThere) ReparentInPlace(Object(), GuideManager::Instance().Object());
}

void GuideOverlay::Reappear() {
    Object().SetActive(false);
    Object().SetActive(true);
}

void GuideOverlay::Say(const GuideSpeech& speech, Bubble bubble) {
    GuideWord* word = GuideManager::Instance().GuideSayWord.Get();
    if (!word) return;
    word->Object().SetActive(!speech.word.empty());
    if (speech.word.empty()) return;
    word->touchGuild->SetActive(bubble == Bubble::WithTouchHint);
    word->Show(speech.word, speech.rotate, speech.position, true);
    if (bubble == Bubble::BelowHand) word->Object().position.y -= kRoomForHand;
}

void GuideHighlight::Bind(Binder& bind) {
    GuideOverlay::Bind(bind);
    bind.Field("Mask", Mask);
}

void GuideHighlight::Highlight(SceneObject& target, bool transferParent, GuideRect rect,
                               const GuideSpeech& speech, Bubble bubble) {
    PlaceCorners(rect);
    Mask->size = {std::trunc(rect.w) + 1, std::trunc(rect.h) + 1};
    Mask->position = {rect.x, rect.y + 0.5f};
    Mask->SetActive(true);
    MoveOnto(target, {0, 0}, transferParent);
    Reappear();
    ShowTarget({rect.x + rect.w / 2, rect.y - rect.h / 2});
    Say(speech, bubble);
}

void GuideHighlight::ShowTarget(Vec2 position) {
    TargetSign->scale = {1, 1};
    TargetSign->position = position;
    TargetSign->SetActive(true);
}

void GuideTargets::Bind(Binder& bind) {
    GuideHighlight::Bind(bind);
    bind.Handler("OnClick", this, &GuideTargets::OnClick);
}

void GuideTargets::OnClick() {
    GuideManager::Instance().HideGuide();
    if (const auto callback = std::exchange(afterClick, nullptr)) callback();
}

void GuideEleTip::Bind(Binder& bind) {
    GuideOverlay::Bind(bind);
    bind.Field("swardSignAnimation", swardSignAnimation);
    if (bind.Value("MaskPref", MaskPref)) Template::Load(MaskPref);
}

void GuideEleTip::ShowForceEleTip(SceneObject& maskTarget, GuideRect rect, const GuideSpeech& speech,
                                  const std::vector<SceneObject*>& maskWidgets, SceneObject& target,
                                  SwipeDirection direction) {
    PlaceCorners(rect);
    MoveOnto(*maskTarget.Parent(), maskTarget.position, false);
    for (const SceneObject* widget : maskWidgets) AddMask(*widget);
    Reappear();
    ShowTarget(target.WorldPosition(), direction);
    Say(speech, Bubble::BelowHand);
}

void GuideEleTip::AddMask(const SceneObject& widget) {
    SceneObject& mask = Template::Load(MaskPref).Instantiate(*widget.Parent());
    mask.size = widget.LocalRect().Size() + 1.0f;
    mask.position = widget.position;
    ReparentInPlace(mask, Object());
    maskList.emplace_back(mask);
}

void GuideEleTip::ShowTarget(Vec2 worldPosition, SwipeDirection direction) {
    TargetSign->scale = {1, 1};
    TargetSign->SetWorldPosition(worldPosition);
    TargetSign->SetActive(true);
    swardSignAnimation->wrap = Wrap::PingPong;
    swardSignAnimation->Play(SwipeClip(direction));
}

void GuideEleTip::Hide() {
    for (const Ref<SceneObject>& mask : std::exchange(maskList, {})) {
        if (mask) mask->Destroy();
    }
    GuideOverlay::Hide();
}

}  // namespace lumaloo
