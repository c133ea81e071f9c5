#pragma once

#include "engine/ui/controls.h"
#include "numberpair/board/view/pointing_hand.h"
#include "playable/fitted_camera.h"
#include "playable/number_cell.h"
#include "playable/tutorial/sound_tutorial_manager.h"

namespace PlayableAds::Tutorial {

/// The base of the tutorial's two stages: what they stand on, who may pick, and the question before a skip.
class PlayableGame : public engine::Component {
public:
    struct Stage {
        engine::Ref<playable::FittedCamera> gameCamera;
        /// The parent of the cells, with its origin on the bottom left one.
        engine::Ref<engine::Node> rootView;
        engine::Ref<numberpair::PointingHand> tutorialHand;
        engine::Ref<SoundTutorialManager> sounds;
        /// Without one the stage cannot be skipped.
        engine::Ref<ui::Button> btnSkip;
    };

    /// Called by the controller once the stage is active.
    virtual void StartTutorial() {}
    /// Unlike the ad, the tutorial leads to no store.
    void OnClickStore() {}

    void Awake() override;

protected:
    /// From the end of the script to the host's callback.
    static constexpr float END_DELAY = 1;

    explicit PlayableGame(Stage stage) : _stage(std::move(stage)) {}

    bool AcceptsPick(const playable::NumberCell& cell) const;
    virtual bool CanSkip() const { return true; }
    /// Tells the host. The stage itself goes on.
    virtual void Skip() = 0;

    Stage _stage;
    /// The pairs done so far, and so the index of the step in play.
    int _curNumStep = 0;
    bool _isGameEnable = true;

private:
    void AskToSkip();
    void Click() { _stage.sounds->Play(SoundTutorialManager::SOUND_BUTTON_CLICK); }
};

}  // namespace PlayableAds::Tutorial
