/*
 * Collects a star rating and passes the player on to the store's review. `Start` connects the
 * buttons, a tapped star redraws the face and the row and keeps its index, and submitting saves
 * that index before a short routine asks for the review and closes the panel. The later button
 * goes straight to closing. Either way the game resumes once the panel is hidden.
 */
#include "blockpuzzle/play/popups/canvas_rating.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/utilities.h"
#include "data/review_game.h"
#include "engine/base/random.h"
#include "platform/store.h"
#include "toolkit/log/engine_log.h"

void CanvasRating::Start() {
    CanvasGame::Start();
    for (int index = 0; index < std::ssize(_refs.stars); ++index) {
        _refs.stars[index].button->clicked.Connect(this, [this, index] { OnStarRating(index); });
    }
    _refs._btnSubmit->clicked.Connect(this, &CanvasRating::OnPressSubmit);
    _refs._btnLater->clicked.Connect(this, &CanvasRating::HidePanelMain);
    OnShowStarEffect();
}

void CanvasRating::OnShowStarEffect() {
    constexpr float STAGGER_SECONDS = 0.1f;

    _refs._starEffect->SetActive(true);
    float delay = 0;
    for (const auto& sparkle : _refs._starEffect->Children()) {
        // Six sparkles start 0.1 to 0.6 seconds in, so they do not beat as one.
        delay += STAGGER_SECONDS;
        const float seconds = engine::EffectRandom().Range(0.2f, 0.4f);
        const float shrink = engine::EffectRandom().Range(-0.9f, -0.4f);
        Utilities::ZoomInOutObject(sparkle, seconds, shrink, /*loop=*/true).Delay(delay);
    }
}

void CanvasRating::OnStarRating(int index) {
    const int count = static_cast<int>(_refs.stars.size());
    if (index < 0 || index >= count) return;
    EngineLog::LogI("Update star {}", index);

    _refs._imgEmoji->SetSprite(_refs.stars[index].emoji);
    _refs._imgEmoji->SetNativeSize();
    _refs._imgEmoji->SetScale(0);
    Utilities::ScaleOutObject(_refs._imgEmoji, 1, 0.15f);

    // Only the top rating sparkles: with five stars, index 4.
    _refs._starEffect->SetActive(index == count - 1);
    for (int star = 0; star < count; ++star) {
        _refs.stars[star].image->SetSprite(star <= index ? _refs._starFill : _refs._starEmpty);
    }
    _starCount = index;
}

void CanvasRating::OnPressSubmit() {
    // The old value comes back, so a second press during the wait saves and opens nothing again.
    if (std::exchange(_isOpenUrl, true)) return;

    GameData& data = GameData::GetSharedGamedata();
    data.DateRating = GameData::DONE_RATING;
    // An index: three stars are saved as 2. With no star tapped it is 5, one past the last index.
    data.NumberStarRated = _starCount;
    data.Save();
    StartRoutine(OpenStorePopup());
}

engine::Routine CanvasRating::OpenStorePopup() {
    co_await engine::Seconds(0.2f);
    ReviewGame::RequestReviewInfo([] { platform::Links::Get().OpenStorePage(); });
    HidePanelMain();
}

void CanvasRating::DidHidePanelMain() {
    CanvasGame::DidHidePanelMain();
    ResumeGame();
}
