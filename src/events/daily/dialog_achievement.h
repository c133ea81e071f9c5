#pragma once

#include "engine/ui/label.h"
#include "events/daily/trophy_view.h"
#include "shell/dialogs/base_dialog.h"

/// The trophy cabinet: the monthly trophies of one year at a time, on pages that slide sideways.
class DialogAchievement : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> exitButton, nextYearButton, previousYearButton;
        engine::Ref<ui::Label> yearText;
        engine::Template trophyViewTemplate;
        engine::Ref<engine::Node> trophyViewParent;
        /// The seconds that a slide takes.
        float speed = 0.4f;
    };

    DialogAchievement(const Frame& frame, Refs refs);

    /// Brings the buttons, the label and the page up to date with the year.
    void Setup();
    void CheckEnableChangeYearButton();
    void SetupView(TrophyView& view) const;
    engine::Ref<TrophyView> GetTrophyView() { return _trophyViewPool.GetFreeObject(); }

    // These slide a page off to the left, into view, and off to the right.
    tween::Handle MoveBackward(const engine::Ref<TrophyView>& view) const { return Slide(view, -1); }
    tween::Handle MoveToCenter(const engine::Ref<TrophyView>& view) const { return Slide(view, 0); }
    tween::Handle MoveForward(const engine::Ref<TrophyView>& view) const { return Slide(view, 1); }

    void Init() override;
    /// Starts at the current year.
    void Show(bool animation = true) override;

private:
    /// `step` is 1 for the next year and -1 for the one before.
    void ChangeYear(int step);
    /// `side` is -1 for off to the left, 0 for the centre and 1 for off to the right.
    tween::Handle Slide(const engine::Ref<TrophyView>& view, int side) const;

    Refs _refs;
    Pooling<TrophyView> _trophyViewPool;
    engine::Ref<TrophyView> _currentTrophyView;
    int _currentYear = 0;
};
