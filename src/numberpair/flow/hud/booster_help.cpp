/*
 * Drives the speech bubbles, the idle prompt for Add and the sliding guide card. CheckWaitForHint
 * starts a wait that Update counts out; Prompt ends it by showing one of two bubbles and shaking
 * the Add button, and Reset undoes both. The card needs Setup before Show, because Setup picks the
 * layout that slides and keeps the callback that CloseBtn invokes.
 */
#include "numberpair/flow/hud/booster_help.h"

#include "engine/engine.h"

namespace {

constexpr float IDLE_SECONDS = 5;

}  // namespace

void TextBoxHint::Show() {
    // A repeated call must not restart the fade and the pop from 0.6 while the bubble is up.
    if (IsShowing()) return;
    SetActive(true);
    _refs.textHint->SetAlpha(0);
    tween::Fade(_refs.textHint, 1, 0.5f);
    SetScale(0.6f);
    tween::Scale(this, 1, 0.25f).Ease(Ease::OutBack);
}

void TextBoxHint::SetText(std::string_view text) {
    _refs.textHint->SetText(text);
}

tween::Handle TextBoxHint::DOFade(float value, float duration) {
    return tween::Fade(_refs.canvasGroup, value, duration);
}

void AutoHintAddBooster::Reset() {
    _curTime = 0;
    _curState = STATE_NONE;
    _refs.btnBoostAdd->SetScale(1);
    _refs.textBoxHint->Hide();
    _refs.textBoxAddRow->Hide();
}

void AutoHintAddBooster::CheckWaitForHint() {
    _curTime = 0;
    _curState = STATE_WAIT_FOR_HINT;
}

void AutoHintAddBooster::OnTouchAddButton() {
    if (_curState != STATE_NONE) Reset();
}

void AutoHintAddBooster::OnTouchHintButton() {
    // Once the wait has run out, the time stays above the limit until it is reset, so Hint no
    // longer swaps the idle prompt's bubble for its own.
    if (_curTime < IDLE_SECONDS) Prompt(*_refs.textBoxHint);
}

void AutoHintAddBooster::Update() {
    if (_curState != STATE_WAIT_FOR_HINT) return;
    if (_curTime > IDLE_SECONDS) {
        Prompt(*_refs.textBoxAddRow);
    } else {
        _curTime += engine::time::Delta();
    }
}

void AutoHintAddBooster::Prompt(TextBoxHint& box) {
    _curState = STATE_IN_HINT;
    // Both point at the same button.
    (_refs.textBoxHint == &box ? _refs.textBoxAddRow : _refs.textBoxHint)->Hide();
    box.Show();
    PlayAnimButtonAdd();
}

tween::Handle AutoHintAddBooster::PlayAnimButtonAdd() {
    tween::KillTarget(_refs.btnBoostAdd->GetObject(), true);
    _refs.btnBoostAdd->SetScale(1);
    return tween::PunchScale(_refs.btnBoostAdd, Vec2(0.15f), 0.2f, 5, 3).Loops(3);
}

BoosterGuide BoosterGuideRef::Get(Booster type) const {
    const auto found = std::ranges::find(objs(), type, &BoosterGuide::type);
    return found == objs().end() ? BoosterGuide() : *found;
}

void InGameGuide::Setup(terms::Phrase content, render::Sprite iconImg, engine::Action onClose, bool isFirstUse) {
    _baseTrans = isFirstUse ? _refs.base1st : _refs.base2nd;
    _baseTrans->FindChild("txt")->RequireComponent<ui::Label>()->SetPhrase(std::move(content));
    engine::Signal<>& closeClicked = _baseTrans->FindChild("closeBtn")->RequireComponent<ui::Button>()->clicked;
    // The same button serves every Setup that picks its layout; dropping the earlier connection
    // keeps one click from closing the card twice.
    closeClicked.Disconnect(this);
    closeClicked.Connect(this, &InGameGuide::CloseBtn);
    _onClose = std::move(onClose);
    _refs.icon->SetSprite(std::move(iconImg));
    _refs.icon->SetPreserveAspect(true);
}

void InGameGuide::Show() {
    _refs.canvasGroup->SetAlpha(0);
    _baseTrans->SetAnchoredPosition({0, OUTSIDE_Y});
    Slide(INSIDE_Y, 1, Ease::InOutBack).OnComplete([this] { _refs.canvasGroup->SetInteractable(true); });
}

void InGameGuide::CloseBtn() {
    Slide(OUTSIDE_Y, 0, Ease::InQuad);
    engine::Invoke(_onClose);
}

tween::Sequence InGameGuide::Slide(float y, float alpha, Ease ease) {
    constexpr float SECONDS = 0.25f;

    // Each slide turns touches off, and only the end of Show's slide turns them on again, so the
    // button cannot be tapped midway.
    _refs.canvasGroup->SetInteractable(false);
    _slide.Kill();
    return _slide = tween::Sequence(this)
                        .Append(tween::Fade(_refs.canvasGroup, alpha, SECONDS).Ease(Ease::InQuad))
                        .Join(tween::AnchorY(_baseTrans, y, SECONDS).Ease(ease));
}
