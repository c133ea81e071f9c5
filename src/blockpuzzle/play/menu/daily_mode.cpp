/*
 * Runs the daily mode's menu button, the messages that slide in from the top, and the dialogs for
 * daily results and hats. The button is locked until a preference key exists; after that a stored
 * time decides whether it can be pressed or shows a countdown. One routine refreshes it each
 * second, ends when the mode is due, and is started again when the app resumes. The dialogs read
 * fields such as `isTimeUp` and `oldNumHat` in Start, so whoever opens them has to set these
 * before that.
 */
#include "blockpuzzle/play/menu/daily_mode.h"

#include "blockpuzzle/play/menu/canvas_main_menu.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/services/stored_time.h"
#include "engine/engine.h"
#include "platform/preferences.h"

namespace prefab = blockpuzzle::prefab;
namespace stored_time = blockpuzzle::stored_time;

void blockpuzzle::SlideMessage(const engine::Ref<ui::Rect>& message, engine::Action gone) {
    constexpr float SLIDE_SECONDS = 0.5f, LEAVE_AT = 3;

    const float height = message->Size().y;
    // Anchors and pivot come before the position, which is measured from them. With both at the
    // top, y = height puts the message just above the edge and y = 0 just inside it.
    message->SetAnchors(ui::TOP, ui::TOP);
    message->SetPivot(ui::TOP);
    message->SetAnchoredPosition({0, height});
    // Insert counts from the start of the sequence, not from the end of the first slide. The
    // message is in at 0.5 seconds, leaves at 3 and is gone at 3.5, when `gone` runs.
    tween::Sequence(message)
        .Append(tween::AnchorY(message, 0, SLIDE_SECONDS))
        .Insert(LEAVE_AT, tween::AnchorY(message, height, SLIDE_SECONDS))
        .OnComplete(std::move(gone));
}

void DailyModeButton::Start() {
    if (!platform::prefs::HasKey(keyUnlocked)) {
        _refs.icon->SetSprite(_refs.spriteLocked);
        _refs.halo->SetActive(false);
        return;
    }
    const std::optional<engine::DateTime> stored = stored_time::Read(keyTime);
    timeToPlayDailyAgain = stored.value_or(engine::wall::Today());
    // Stored at once, so that later starts read this same time instead of falling back to a new
    // day.
    if (!stored) stored_time::Write(keyTime, timeToPlayDailyAgain);
    StartCountDown();
}

void DailyModeButton::OnApplicationPause(bool paused) {
    if (!paused) StartCountDown();
}

void DailyModeButton::StartCountDown() {
    // Resuming the app may find the old routine alive, and two of them would do the same work side
    // by side.
    if (!_countDown.IsRunning()) _countDown = StartRoutine(CountDown());
}

// The key is tested first, so a resume while the mode is locked ends here and leaves the locked
// look alone.
engine::Routine DailyModeButton::CountDown() {
    while (platform::prefs::HasKey(keyUnlocked) && UpdateDailyModeCountDown()) co_await engine::Seconds(1);
}

// Returns whether there is still time to wait, which keeps CountDown going. The rest is taken from
// the clock on each call, so a pause cannot make it drift: 5 hours, 7 minutes and 9 seconds left
// reads 05:07:09.
bool DailyModeButton::UpdateDailyModeCountDown() {
    const bool isDue = stored_time::IsDue(timeToPlayDailyAgain);
    _refs.button->SetInteractable(isDue);
    _refs.halo->SetActive(isDue);
    _refs.textDailyCountDown->SetActive(!isDue);
    if (isDue) return false;

    const engine::TimeSpan left = timeToPlayDailyAgain - engine::wall::Now();
    _refs.textDailyCountDown->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    return true;
}

void DailyModeButton::UnlockDailyMode() {
    if (platform::prefs::HasKey(keyUnlocked)) return;
    platform::prefs::SetInt(keyUnlocked, 1);

    const auto canvas = prefab::Open(prefab::DAILY_MODE_UNLOCKED);
    // Only the first child slides, but the whole canvas is destroyed afterwards; the lambda holds
    // its own reference to it until then.
    blockpuzzle::SlideMessage(ui::RectOf(canvas->Child(0)), [canvas] { GlobalServices::DestroySceneObject(canvas); });
}

void DailyModeButton::ButtonDailyMode() {
    if (platform::prefs::HasKey(keyUnlocked)) {
        prefab::Open(prefab::DAILY_MODE_INTRO);
    } else if (CanvasMainMenu::instance) {
        // Without a main menu to show the message, the tap does nothing.
        CanvasMainMenu::instance->ShowMessageDailyModeLocked();
    }
}

void ButtonGift::Start() {
    if (!stored_time::Read(keyTime)) stored_time::Write(keyTime, engine::wall::Now());
}

void CanvasGameOverDailyMode::Start() {
    CanvasGame::Start();
    if (isTimeUp) _textMessage->SetTerm("TXT_MENU_TIME_UP");
}

void CanvasGameOverDailyMode::ButtonOK() {
    scenes::Load(blockpuzzle::MAIN_MENU_SCENE);
}

void CanvasGameOverWonDailyMode::Start() {
    CanvasGame::Start();
    _refs.textNumHatCurrent->SetText(fmt::format(" x {}", oldNumHat));
}

void CanvasGameOverWonDailyMode::ButtonClickReward(int index) {
    constexpr float DIMMED = 100 / 255.0f, RISE = 25, DROP = 50;

    // The first valid choice is final; later taps and indices outside the list are ignored.
    if (selectedButton || index < 0 || index >= std::ssize(_refs.giftButtons)) return;
    selectedButton = _refs.giftButtons[index];
    for (const auto& gift : _refs.giftButtons) {
        if (gift != selectedButton) gift->SetAlpha(DIMMED);
    }
    // Read once, so both moves are measured from the place of rest: from 0 the gift rises to 25,
    // then drops to -50.
    const float y = selectedButton->LocalPosition().y;
    tween::Sequence(this)
        .Append(tween::LocalMoveY(selectedButton, y + RISE, 0.2f).Ease(Ease::OutBack))
        .Append(tween::LocalMoveY(selectedButton, y - DROP, 0.3f).Ease(Ease::OutBack));
}

void CanvasGameOverWonDailyMode::UpdateNumHatCurrent() {
    const auto& count = _refs.textNumHatCurrent;
    // Completing the running tween brings the label back to its resting scale before that is read.
    // Otherwise a quick second call would take a swollen scale for the rest, and the label would
    // keep growing.
    tween::KillTarget(count->GetObject(), /*complete=*/true);
    const Vec2 rest = count->Scale();
    count->SetScale(rest * 1.2f);
    tween::Scale(count, rest, 1.5f).Ease(Ease::OutElastic);
}

void CanvasGameOverWonDailyMode::ButtonOK() {
    scenes::Load(blockpuzzle::MAIN_MENU_SCENE);
}

void CanvasMagicHatTutorial::ButtonNextPage() {
    // The first press turns to page 2, and the next one closes the dialog.
    if (page == 2) return HidePanelMain();
    page = 2;
    _refs.textContent1->SetActive(false);
    _refs.textContent2->SetActive(true);
    _refs.textPage->SetText("2/2");
}

void CanvasAddMagicHat::Start() {
    CanvasGame::Start();
    // The message label is optional.
    if (_refs.textMessage) _refs.textMessage->SetText(terms::Format("TXT_MENU_HATS_RECEIVED", numHatsRewarded));
}

void CanvasAddMagicHat::ShowTextNumHat() {
    _refs.textNumHat->SetText(fmt::format("+{}", numHatsRewarded));
}
