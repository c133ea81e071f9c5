/*
 * Keeps the score labels, the menu buttons and the journey parts of the top bar in step with the
 * game. The bar wakes with its settings button hidden and its buttons disabled, hides the score
 * when enabled, and waits for calls from outside to bring them back. A score update counts from
 * the last value given to the new one, so the remembered values have to change together with the
 * labels. The score block follows the board: an UpdateCamera event places it anew.
 */
#include "blockpuzzle/play/hud/top_component.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/combo_heart.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "engine/ui/label.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/events/event_dispatch.h"

namespace {

/// A gain of 20 points or more takes half a second to count; a loss shows at once.
float CountSeconds(int from, int to) {
    constexpr float LONGEST_SECONDS = 0.5f, FULL_GAIN = 20;

    // A gain of 8 takes 0.5 * 8 / 20 = 0.2 seconds, and a restart from 300 to 0 clamps to 0. The
    // casts come before the subtraction, so it cannot overflow an int.
    return LONGEST_SECONDS * engine::Clamp01((static_cast<float>(to) - static_cast<float>(from)) / FULL_GAIN);
}

}  // namespace

void TopComponent::Awake() {
    DisableTouchMenu();
    HideBtnSetting();
}

void TopComponent::OnEnable() {
    ShowHideScore(false);
    EventDispatch::AddEvent(this, &TopComponent::UpdateLayout, EventDispatch::UpdateCamera);
}

void TopComponent::Start() {
    if (GameController::gameMode == GameController::GameMode::Classic) StartRoutine(WatchForJourneyNews());
}

void TopComponent::UpdateScore(int score, int bestScore, bool animation) {
    // Measured before `lastPointsScored` is overwritten below; after that the gain would be 0.
    const float duration = CountSeconds(lastPointsScored, score);
    _scoreCount.Stop();  // or a count still running would overwrite the 0 of a restart
    _scoreCount = StartRoutine(
        Utilities::RoutineIncreasePointLabel(_refs.tmpScore, animation ? duration : 0, lastPointsScored, score));
    lastPointsScored = score;
    UpdateNewBestScore(bestScore, duration);
}

void TopComponent::UpdateBestScore(int bestScore) {
    // A count still running would write over the text set next.
    _bestCount.Stop();
    _refs.tmpBestScore->SetText(Utilities::FormatNumber(bestScore));
    lastBestScored = bestScore;
}

void TopComponent::UpdateNewBestScore(int bestScore, float duration) {
    // An empty optional is less than any int, so the first best score gets past this line. It is
    // then only remembered, because there is no value to count from.
    if (lastBestScored >= bestScore) return;
    if (lastBestScored) {
        _bestCount.Stop();
        _bestCount = StartRoutine(
            Utilities::RoutineIncreasePointLabel(_refs.tmpBestScore, duration, *lastBestScored, bestScore));
    }
    lastBestScored = bestScore;
}

void TopComponent::ShowHideScore(bool isShow) {
    _refs.tmpScore->Parent()->SetActive(isShow);
}

void TopComponent::ShowBestScore(bool isShow) {
    _refs.tmpBestScore->Parent()->SetActive(isShow);
}

void TopComponent::ShowJourneyTarget(bool isShow) {
    _refs._targetJourney->SetActive(isShow);
}

void TopComponent::SetTouchMenu(bool interactable) {
    _refs.objectSetting->SetInteractable(interactable);
    _refs._btnBack->SetInteractable(interactable);
}

void TopComponent::UpdateJourneyTarget(TileType type, int key, int amount, int index) {
    _refs._targetJourney->UpdateTargetBar(type, key, amount, index);
}

void TopComponent::CheatPassJourney() {
    _refs._targetJourney->CheatPassJourney();
}

void TopComponent::OpenSettings() {
    GameController::instance->PauseGame();
}

void TopComponent::BackToJourney() {
    TrackingUtils::LevelEnd("pause");
    GameController::instance->ClearGameWhenPause();
    Utilities::BackToHome();
}

Vec2 TopComponent::BoardTop() const {
    constexpr float BELOW_EDGE = 0.1f;

    const engine::Box board = _refs.objectBoard->WorldBounds();
    return {board.Center().x, board.max.y - BELOW_EDGE};
}

void TopComponent::UpdateLayout() {
    constexpr float GAP = 35;

    const auto scoreBlock = _refs.tmpScore->Parent();
    const Vec2 boardTop = Utilities::GetLocalPositionFromWorldPosition(BoardTop(), ui::RectOf(scoreBlock->Parent()));
    // Half the heart's height plus the gap lifts the block's middle: a heart 200 high puts it 135
    // above the point that BoardTop gives.
    scoreBlock->SetLocalPosition(boardTop + Vec2(0, _refs.heart->Height() / 2 + GAP));
    // Sent last, so that listeners find the score block in its new place.
    EventDispatch::Dispatch(true, EventDispatch::UpdateLayoutTutorial);
}

float TopComponent::GetYCenterBoardAndCup(const engine::Ref<ui::Rect>& rect) const {
    return Utilities::GetLocalPositionFromWorldPosition((BoardTop() + _refs.objectBestScore->Position()) / 2.0f, rect)
        .y;
}

// Looks at once, then every ten seconds, and ends as soon as the dot is lit.
engine::Routine TopComponent::WatchForJourneyNews() {
    constexpr float CHECK_EVERY_SECONDS = 10;

    while (!CheckShowNoti()) co_await engine::Seconds(CHECK_EVERY_SECONDS);
}

bool TopComponent::CheckShowNoti() {
    const UserProfileData& profile = UserProfileData::Ins();
    // An end time equal to a default DateTime means that none is set.
    const bool isJourneyWaiting = profile.currentJourneyEndTime == engine::DateTime();
    const bool hasEndedUnseen = profile.IsOutOfTimeJourney() && !profile.DidShowPopupEnd;
    if (!isJourneyWaiting && !hasEndedUnseen) return false;

    _canShowDotNoti = true;
    _refs._dotNoti->SetActive(true);
    return true;
}
