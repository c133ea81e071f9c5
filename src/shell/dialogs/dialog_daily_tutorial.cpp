/*
 * Slides two page groups side by side and keeps the dots and buttons in step. Page changes go
 * through `TurnTo`, which starts the slide and calls `ShowControls`.
 */
#include "shell/dialogs/dialog_daily_tutorial.h"

#include "toolkit/audio/sound_manager.h"

void DialogDailyTutorial::Awake() {
    _refs.darkAnim->SetAlpha(0);
    ShowControls(Page::First);
    _refs.btnContinue->clicked.Connect(this, &DialogDailyTutorial::PlayBtnContinue);
    _refs.page2->clicked.Connect(this, &DialogDailyTutorial::PlayBtnContinue);
    _refs.page1->clicked.Connect(this, &DialogDailyTutorial::PreviousPage1);
    _refs.btnOK->clicked.Connect(this, &DialogDailyTutorial::PlayBtnOK);
}

void DialogDailyTutorial::Show(bool animation) {
    SoundManager::Play("PopupShow");
    BaseDialog::Show(animation);
}

void DialogDailyTutorial::EnableAnim() {
    _dimming = tween::Fade(_refs.darkAnim, 0.9019f, 0.5f);
}

void DialogDailyTutorial::PlayBtnOK() {
    TurnTo(Page::First);
    // Jumps to the end of the slide just begun, so that the first page is in place at the next
    // opening.
    _slide.Complete();
    // A dimming still under way would overwrite the alpha set next.
    _dimming.Kill();
    _refs.darkAnim->SetAlpha(0);
    SetActive(false);
}

void DialogDailyTutorial::TurnTo(Page page) {
    constexpr float SECONDS = 0.5f;

    SoundManager::Play("ButtonClick");
    // The first page puts the groups at 0 and 1200, the second at -1200 and 0.
    const float firstPageX = page == Page::First ? 0 : -PAGE_GAP;
    _slide.Kill();
    _slide = tween::Sequence(this)
                 .Append(tween::AnchorX(_refs.startGroup, firstPageX, SECONDS))
                 .Join(tween::AnchorX(_refs.trophyGroup, firstPageX + PAGE_GAP, SECONDS));
    ShowControls(page);
}

void DialogDailyTutorial::ShowControls(Page page) {
    const auto show = [this](const engine::Ref<ui::Button>& dot, const engine::Ref<ui::Button>& button, bool inView) {
        dot->GetComponentInChildren<ui::Image>()->SetSprite(_refs.toggleSprites[inView ? 1 : 0]);
        // The dot of the page in view is disabled, so a tap cannot turn to the page already there.
        dot->SetEnabled(!inView);
        button->SetActive(inView);
        button->SetEnabled(inView);
    };
    show(_refs.page1, _refs.btnContinue, page == Page::First);
    show(_refs.page2, _refs.btnOK, page == Page::Second);
}
