/*
 * Pages through the years of monthly trophies with two pooled views, one sliding out while the
 * other slides in. Setup fills the current view from _currentYear, so both have to be set before
 * it runs.
 */
#include "events/daily/dialog_achievement.h"

#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/time_utils.h"

namespace {

// Side 1 on a screen 1000 wide gives 2000, and side 0 gives the centre.
float SideX(int side) {
    return side * 2 * screen::Width();
}

}  // namespace

DialogAchievement::DialogAchievement(const Frame& frame, Refs refs)
    : BaseDialog(frame), _refs(std::move(refs)), _trophyViewPool([this] {
          return engine::Instantiate<TrophyView>(_refs.trophyViewTemplate, _refs.trophyViewParent);
      }) {}

void DialogAchievement::Init() {
    BaseDialog::Init();
    HideOnClick(_refs.exitButton);
    _refs.previousYearButton->clicked.Connect(this, [this] { ChangeYear(-1); });
    _refs.nextYearButton->clicked.Connect(this, [this] { ChangeYear(1); });
}

void DialogAchievement::Show(bool animation) {
    _currentYear = engine::wall::Now().Year();
    // The page is kept between showings, so one is taken from the pool here only the first time.
    if (!_currentTrophyView) _currentTrophyView = GetTrophyView();
    Setup();
    BaseDialog::Show(animation);
}

void DialogAchievement::Setup() {
    CheckEnableChangeYearButton();
    _refs.yearText->SetText(std::to_string(_currentYear));
    SetupView(*_currentTrophyView);
}

void DialogAchievement::CheckEnableChangeYearButton() {
    // The year of release and the current year bound the paging; ChangeYear itself does not check
    // them, and relies on these buttons being hidden.
    _refs.previousYearButton->SetActive(_currentYear > Mirel::TimeUtils::GetReleaseTime().Year());
    _refs.nextYearButton->SetActive(_currentYear < engine::wall::Now().Year());
}

void DialogAchievement::SetupView(TrophyView& view) const {
    const std::vector<int> months = view.GetTrophyStackInYear(_currentYear);
    view.EnableTrophyHolder(static_cast<int>(months.size()));
    view.SetupTrophy(months, _currentYear);
}

void DialogAchievement::ChangeYear(int step) {
    SoundManager::Play("ButtonClick");
    // The new page is taken while the old one is still in use, since both are on screen during the
    // slide.
    const auto leaving = std::exchange(_currentTrophyView, GetTrophyView());
    // The new page enters from the side of travel: for the next year it starts at the right while
    // the old one leaves to the left.
    ui::RectOf(_currentTrophyView)->SetAnchoredPosition({SideX(step), 0});
    _currentTrophyView->SetActive(true);
    _currentYear += step;
    Setup();

    const tween::Handle exit = step > 0 ? MoveBackward(leaving) : MoveForward(leaving);
    // The old page goes back to the pool only once it has left the screen, or it could be handed
    // out again in mid-slide.
    exit.OnComplete(leaving, [leaving] { leaving->GetBackPool(); });
    MoveToCenter(_currentTrophyView);
}

tween::Handle DialogAchievement::Slide(const engine::Ref<TrophyView>& view, int side) const {
    tween::KillTarget(view->GetObject());  // it may still be on its way in
    return tween::AnchorX(ui::RectOf(view), SideX(side), _refs.speed).Ease(Ease::OutSine);
}
