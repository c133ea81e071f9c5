/*
 * Carries an end-of-game dialog through one showing. BeginShowing hides the frame and returns the
 * darkening sequence, to which a derived dialog can add its title and banner; Reveal then fades
 * the result in and turns the buttons on. Choose lets a single button act and sends the player on
 * through an interstitial. What a showing starts hangs on its Showing owner, which is replaced at
 * each start and each hide.
 */
#include "numberpair/flow/dialogs/result_dialog.h"

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_data.h"
#include "shell/widgets/multi_image_title.h"
#include "toolkit/util/game_utils.h"

namespace numberpair {

void ResultDialog::Hide(bool animation) {
    // A fresh owner, not an empty pointer, so that Showing has something to give between showings
    // too.
    _showing = std::make_unique<engine::Tracked>();
    OnRestart.Clear();
    BaseDialog::Hide(animation);
}

tween::Sequence ResultDialog::BeginShowing() {
    _showing = std::make_unique<engine::Tracked>();
    _hasChosen = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    _stage.darkAnim->SetAlpha(0);
    _stage.title_VI->SetActive(SpeaksVietnamese());
    _stage.title_EN->SetActive(!SpeaksVietnamese());
    Title().SetupTitle();

    // Whatever is appended to this starts after 0.75 + 0.75 + 0.5 = 2 seconds.
    return tween::Sequence(Showing())
        .AppendInterval(0.75f)
        .Append(tween::Fade(_stage.darkAnim, 0.95f, 0.75f))
        .AppendInterval(0.5f);
}

MultiImageTitle& ResultDialog::Title() const {
    return SpeaksVietnamese() ? *_stage.title_VI : *_stage.title_EN;
}

tween::Sequence ResultDialog::Reveal() {
    return tween::Sequence(Showing()).Append(ShowContenFrame()).AppendCallback([this] {
        // A choice made during the fade has already locked the buttons, and this must not unlock
        // them.
        canvasGroup->SetInteractable(!_hasChosen);
    });
}

void ResultDialog::AppendBannerOpening(const tween::Sequence& sequence, const engine::Ref<engine::Node>& banner) const {
    sequence.Append(tween::ScaleX(banner, 1, 0.25f).Ease(Ease::OutBack))
        .AppendCallback([this] { _stage.winParticle[0]->Play(); })
        .AppendInterval(0.2f)
        .AppendCallback([this] { _stage.winParticle[1]->Play(); });
}

tween::Handle ResultDialog::CountUp(const engine::Ref<ui::Label>& label, int to, float seconds, const char* suffix) {
    return tween::Value(label, 0.0f, 1.0f, seconds, [=](float share) {
        // A `to` of 250 reads 125 at half time. The product is a double because a float cannot
        // hold every whole number above 16,777,216.
        label->SetText(fmt::format("{}{}", std::lround(static_cast<double>(to) * share), suffix));
    });
}

const char* ResultDialog::ByPlay(GamePlay play, const char* daily, const char* journey, const char* other) {
    if (play == GamePlay::Daily) return daily;
    return play == GamePlay::Journey ? journey : other;
}

void ResultDialog::AfterInterstitial(const char* placement, engine::Action next, GameUtils::Heading heading) {
    GameUtils::ShowInters(
        Showing(), [next = std::move(next)](bool) { next(); }, placement, std::move(heading));
}

void ResultDialog::Choose(const char* placement, engine::Action action, GameUtils::Heading heading) {
    // The first call sets the flag; later ones, from whatever button, stop here until BeginShowing
    // clears it.
    if (std::exchange(_hasChosen, true)) return;
    canvasGroup->SetInteractable(false);
    AfterInterstitial(placement, std::move(action), std::move(heading));
}

std::string ResultDialog::LevelLine(std::string_view term) {
    const engine::Ref<JourneyLevel> level = UserProfileData::Ins().currentJourneyLevel();
    // Levels are stored from 0 and shown from 1, so level 4 reads as 5; with no level at all the
    // line shows 1.
    return terms::Format(term, level ? level->level + 1 : 1);
}

bool ResultDialog::SpeaksVietnamese() {
    return UserProfileData::Ins().Language == "Vietnamese";
}

}  // namespace numberpair
