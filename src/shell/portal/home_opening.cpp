/*
 * Runs the home page's entrance as timed tweens. Prepare puts the title, buttons and burst lights
 * into their hidden starting state, and Play then brings them in on one clock: the title at 0 s,
 * the star burst at 0.2 s, the buttons at 1 s and the caller's callback at 1.5 s. Prepare has to
 * come first, because Play grows things from wherever they stand.
 */
#include "shell/portal/home_opening.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "shell/widgets/buttons.h"
#include "toolkit/audio/sound_manager.h"

namespace shell {

void PopLetters(const std::vector<engine::Ref<engine::Node>>& letters) {
    constexpr float PAUSE = 0.5f, STAGGER = 0.05f;
    // The first letter starts at 0 s, the second at 0.5 + 0.05 * 1 = 0.55 s, the third at 0.6 s;
    // each then takes 0.5 s to overshoot, dip and settle at scale 1.
    for (int index = 0; const auto& letter : letters) {
        tween::Sequence(letter)
            .AppendInterval(index == 0 ? 0 : PAUSE + STAGGER * index)
            .Append(tween::Scale(letter, 1.2f, 0.3f))
            .Append(tween::Scale(letter, 0.8f, 0.1f))
            .Append(tween::Scale(letter, 1, 0.1f).Ease(Ease::Linear));
        ++index;
    }
}

void HomeOpening::Prepare() {
    for (const auto& letter : _refs.gameTitleAlphabet) letter->SetScale(0);
    _refs.btnPlayObject->SetActive(false);
    _refs.btnPlayObject->SetInteractable(false);
    _refs.btnPlayObject->SetScale(0);
    _refs.btnContinue->SetScale(0);
    _refs.journeyBanner->SetActive(false);
    _refs.journeyBanner->SetScale(0.9f);
    for (const auto& light : {_refs.objectStar, _refs.objectCircle}) {
        light->SetScale(0);
        light->SetAlpha(1);
        light->SetLocalRotation(0);
        light->SetActive(true);
    }
}

void HomeOpening::Play(engine::Action settled) {
    ShowTitle();
    tween::Sequence(this).InsertCallback(1, [this] { ShowButtons(); }).InsertCallback(1.5f, std::move(settled));
}

void HomeOpening::ShowTitle() {
    PopLetters(_refs.gameTitleAlphabet);
    tween::DelayedCall(this, 0.2f, [this] {
        SoundManager::Play("SOUND_LOGO");
        VibrateController::Haptic(platform::Haptic::MediumImpact);
        ShowEffectStar();
    });
}

void HomeOpening::ShowEffectStar() {
    constexpr float STAR_ANGLE = 18500;
    tween::Sequence(this)
        .Insert(0, tween::Scale(_refs.objectCircle, 1.5f, 0.2f))
        .Insert(0.1f, tween::Scale(_refs.objectStar, 1.5f, 0.1f))
        .Insert(0.1f, tween::Rotate(_refs.objectStar, STAR_ANGLE, 2))
        .InsertCallback(0.1f, [this] { _refs.particleCombo->SetActive(true); })
        .Insert(0.2f, tween::Scale(_refs.objectCircle, 2, 0.1f))
        .Insert(0.2f, tween::Fade(_refs.objectCircle, 0, 0.3f))
        .Insert(0.2f, tween::Fade(_refs.objectStar, 0, 0.1f))
        .InsertCallback(0.5f, [this] { _refs.particleCombo->SetActive(false); });
}

void HomeOpening::ShowButtons() {
    // The play button, made non-interactable by Prepare, takes taps again only in this callback.
    Utilities::ScaleOutObject(_refs.btnPlayObject, PLAY_SCALE, 0.3f, [play = _refs.btnPlayObject] {
        play->SetOriginScale(PLAY_SCALE);
        play->SetInteractable(true);
    });
    Utilities::ScaleOutObject(_refs.btnContinue, 1, 0.3f);
    Utilities::ScaleOutObject(_refs.journeyBanner, BANNER_SCALE, 0.1f,
                              [banner = _refs.journeyBanner] { banner->SetOriginScale(BANNER_SCALE); });
}

}  // namespace shell
