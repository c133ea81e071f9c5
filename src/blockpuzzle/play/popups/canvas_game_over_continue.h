#pragma once

#include "blockpuzzle/play/popups/canvas_game_over.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"

class CircularProgressBar;

/// The revive offer: for six seconds the game can go on against a rewarded video. Any other way out ends the game.
class CanvasGameOverContinue : public CanvasGameOver {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, panelBlockTouch, countDownObject, objLight;
        engine::Ref<ui::Image> panelBgr;
        /// What fades in with the background.
        engine::Ref<render::Tintable> offerTexts;
        /// Optional.
        engine::Ref<ui::Label> numberCountDown;
        engine::Ref<CircularProgressBar> circularProgressBar;
        engine::Ref<ui::Button> btnWatchVideoObject;
        /// What pulses, so that the button itself is free to answer a press.
        engine::Ref<engine::Node> btnWatchVideoFace;
        engine::Ref<render::Particles> particleStar;
    };

    explicit CanvasGameOverContinue(Refs refs) : CanvasGameOver({.panelMain = refs.panelMain}), _offer(refs) {}

    void ButtonWatchVideo();
    void ButtonNo() { HidePanelMain(); }
    void ButtonUseMagicHat();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DidShowPanelMain() override;
    void DidHidePanelMain() override;
    void OpenOffer();
    void StartCountdown();
    void Tick(int secondsLeft);
    void OnAdStarted() { _isUnderAd = true; }
    void OnAdEnded() { _isUnderAd = false; }
    void HoldCountdown(bool held);
    void OnCountdownEnded();
    void OnVideoEnded(bool rewarded);

    Refs _offer;
    tween::Handle countdownSequence;
    bool hasReward = false, _hasExpired = false;
    bool _isUnderAd = false, _isHeld = false;
};
