/*
 * Fills the bubble with one line of the story: its text, the heads the line names, and a backdrop
 * turned to the side of the speaker.
 */
#include "level/hud/story_bubble.hpp"

#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

/// Tells whether there is a head to show.
bool ShowHead(Sprite& head, const std::string& spriteName) {
    // Both an empty name and "None" mean that nobody speaks on this side.
    const bool speaks = !spriteName.empty() && spriteName != "None";
    head.Object().SetActive(speaks);
    if (speaks) head.SetSprite(spriteName);
    return speaks;
}

}  // namespace

void CopyText::Bind(Binder& bind) {
    bind.Field("HeadLeft", HeadLeft);
    bind.Field("HeadRight", HeadRight);
    bind.Field("TextDi", TextDi);
    bind.Field("TextLabel", TextLabel);
}

void CopyText::Show(const MelkGame::Table::Tab_Copystory& line, bool fadeIn) {
    TextLabel->SetKey(line.StoryContent());
    if (ShowHead(*HeadLeft, line.LeftHeroIcon())) TextDi->tilt.y = 0;
    // Runs after the left side, so a line with two heads points right. With no head at all, the
    // backdrop keeps the turn of the line before.
    if (ShowHead(*HeadRight, line.RightHeroIcon())) TextDi->tilt.y = 180;
    if (fadeIn) Object().Get<TweenAlpha>().Restart();
}

}  // namespace lumaloo
