#include "data/review_game.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "platform/store.h"
#include "services/ads/ads_manager.h"

namespace ReviewGame {
namespace {

/// Long enough that coming back from the sheet is not taken for a return to the game.
constexpr float AD_HOLD_SECONDS = 5;

void Finish(const std::string& error, const engine::Action& onFailed) {
    tween::DelayedCall(engine::TheRun(), AD_HOLD_SECONDS, [] { AdsManager::IsInterruptToShowAds = false; });
    if (error.empty()) return;
    engine::log::Error("{}", error);
    engine::Invoke(onFailed);
}

}  // namespace

void RequestReviewInfo(engine::Action onFailed) {
    using platform::Review;

    AdsManager::IsInterruptToShowAds = true;
    Review::Get().RequestFlow(engine::TheRun(), [onFailed](const Review::Ticket& ticket, const std::string& refusal) {
        if (!refusal.empty()) return Finish(refusal, onFailed);
        Review::Get().LaunchFlow(engine::TheRun(), ticket,
                                 [onFailed](const std::string& error) { Finish(error, onFailed); });
    });
}

}  // namespace ReviewGame
