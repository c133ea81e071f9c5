#pragma once

#include <array>

#include "shell/dialogs/base_dialog.h"

/// Two pages that explain the daily challenge. The portal slides it up from below the screen.
class DialogDailyTutorial : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Rect> startGroup, trophyGroup;
        engine::Ref<ui::Button> btnOK, btnContinue;
        /// The dots of the two pages, each with an image on or below it.
        engine::Ref<ui::Button> page1, page2;
        /// The dot of the page that is away, then that of the page in view.
        std::array<render::Sprite, 2> toggleSprites;
        engine::Ref<ui::Image> darkAnim;
    };

    /// How far to the side the page that is away rests.
    static constexpr float PAGE_GAP = 1200;

    DialogDailyTutorial(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    /// Dims what lies behind.
    void EnableAnim();
    void PlayBtnContinue() { TurnTo(Page::Second); }
    void PreviousPage1() { TurnTo(Page::First); }
    /// Closes at once, ready on the first page for the next time.
    void PlayBtnOK();

    void SetFalsePage1() { _refs.page1->SetEnabled(false); }
    void SetFalsePage2() { _refs.page2->SetEnabled(false); }
    void SetFalseContinue() { _refs.btnContinue->SetEnabled(false); }
    void SetFalseOk() { _refs.btnOK->SetEnabled(false); }

    void Show(bool animation = true) override;
    void Awake() override;

private:
    enum class Page { First, Second };

    void TurnTo(Page page);
    void ShowControls(Page page);

    Refs _refs;
    tween::Handle _slide, _dimming;
};
