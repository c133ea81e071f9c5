#pragma once

#include <array>

#include "playable/gravlin_tutorial_service.h"

class DialogCommon;

/// The root of the playable tutorial's scene: it shows one stage at a time, and holds the dialog that both use.
class PlayableController : public MonoSingleton<PlayableController> {
public:
    struct Refs {
        /// Each stage's board and interface, by `StageGame`.
        std::array<engine::Ref<engine::Node>, 2> gamePlay, gameUI;
        engine::Ref<DialogCommon> dialogCommon;
    };

    explicit PlayableController(Refs refs) : _refs(std::move(refs)) {}

    void showStageGame(StageGame stage);
    /// Switches both stages off.
    void initComponent();

    engine::Ref<DialogCommon> GetDialogComment() const { return _refs.dialogCommon; }
    /// Until it has faded out.
    bool IsShowingDialogCommon() const;

    void Start() override;

private:
    Refs _refs;
};
