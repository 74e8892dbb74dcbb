/*
 * Drives the speech bubble and a queue of tips that taps work through. ShowWords replaces the
 * queue and shows its front; a tap shows the next tip, and the tap that finds the queue empty
 * passes the tutorial step, hides the guide and runs the stored callback.
 */
#include "level/guide/guide_words.hpp"

#include "foundation/save/local_save.hpp"
#include "level/guide/guide_manager.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {

void GuideWord::Bind(Binder& bind) {
    bind.Field("TextDi", TextDi);
    bind.Field("TextLabel", TextLabel);
    bind.Field("touchGuild", touchGuild);
}

void GuideWord::Show(const std::string& text, bool rotate, Vec2 position, bool fadeIn) {
    TextLabel->SetText(text);
    Object().position = position;
    TextDi->tilt.y = rotate ? 0 : 180;
    if (fadeIn) Object().Get<TweenAlpha>().Restart();
}

void TipGuide::Bind(Binder& bind) {
    bind.Field("tipLabel", tipLabel);
    bind.Handler("OnClick", this, &TipGuide::OnClick);
}

void TipGuide::ShowWords(TipQueue words) {
    tipWords = std::move(words);
    ShowNextWord();
}

bool TipGuide::ShowNextWord() {
    if (tipWords.empty()) return false;
    Object().position = tipWords.front().pos;
    tipLabel->SetText(tipWords.front().word);
    tipWords.pop_front();
    return true;
}

void TipGuide::OnClick() {
    if (ShowNextWord()) return;
    LocalDataBase::Instance().PassBoardTutorialStep();
    GuideManager::Instance().HideGuide();
    // The member is emptied before the call, so a callback that stores a new one does not have it
    // wiped.
    if (const auto callback = std::exchange(lastWordTipOnClick, nullptr)) callback();
}

}  // namespace lumaloo
