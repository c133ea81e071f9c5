#pragma once

#include <vector>

#include "blockpuzzle/play/tutorial/tutorial_script.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Block;

namespace render {
class SpriteRenderer;
}
namespace ui {
class Label;
}

/// Teaches a new player on the real board and tray. Each step lays out a board, deals one piece, and shows a hand that
/// carries it to its place; only that drop is accepted.
class TutorialController : public engine::Component {
public:
    using Renderer = engine::Ref<render::SpriteRenderer>;

    struct Refs {
        engine::Ref<ui::Label> tmpTitleTutorial, tmpTutorialStepEnd;
        /// The caption stands halfway between this and the board.
        engine::Ref<engine::Node> objectTop;
        engine::Ref<engine::Node> tutorialHand;
        Renderer handSprite;
        /// The rings around the dead centre in the last step.
        Renderer circle_tutorial_1, circle_tutorial_2;
        engine::Ref<engine::Node> lightObject, particleTutorial;
    };

    explicit TutorialController(Refs refs) : _refs(std::move(refs)) {}

    static engine::Ref<TutorialController> Instance;

    int stepTutorial = 0;

    /// Picks the script for the dead-centre mode of this moment. A later change of that mode does not reach it.
    void ChooseScript();
    void RunStepTutorial();
    /// On to the next step, or to the game after the last.
    void Advance();
    /// Ends the tutorial for good. Harmless when none is running.
    void HideTutorial();

    bool GetCanFillForTutorial(const blockpuzzle::Clears& clears) const;
    /// -1 while rotation is off.
    int GetStepTutorialRotate() const;
    bool IsAtRotateStep() const { return stepTutorial == GetStepTutorialRotate(); }
    /// The number of the last step.
    int GetTotalStepTutorial() const { return static_cast<int>(_script.lessons.size()) - 1; }
    /// Whether this is the step that waits for a tap.
    bool CheckEndStepTutorial() const { return CurrentLesson().kind == blockpuzzle::Lesson::Kind::End; }
    /// A term; empty outside the script.
    std::string_view GetTextStepTutorial(int index) const;
    const blockpuzzle::Lesson& CurrentLesson() const;

    /// Starts the hand's loop along the step's path.
    void ShowTutorialHand();
    void HideTutorialHand();
    /// Hides the hand and the lights around the piece, which the player has picked up.
    void StepAside();
    /// Stops the running step and takes it off the screen, the piece in the hand included, before whatever takes
    /// the step's piece from the tray. Harmless when none is running.
    void HideEverything();

    void Awake() override;

private:
    void LayOut(const blockpuzzle::Lesson& lesson);
    void TeachDrop(const blockpuzzle::Lesson& lesson);
    void TeachRotate(const blockpuzzle::Lesson& lesson);
    void ShowEndStep();
    void PlaceLabels();
    tween::Sequence TapLoop();
    tween::Sequence CarryLoop();
    void RunCircleTutorialEffect(const Renderer& circle);
    void ClearBlockInHand();
    void ShowDecorations(bool show);

    Refs _refs;
    blockpuzzle::TutorialScript _script = blockpuzzle::ScriptFor(GameDefine::MODE_DEAD_BLOCK::DEFAULT);
    engine::Ref<Block> _blockInHand;
    Vec2 posFromHandTutorial{0}, posToHandTutorial{0};
    /// The waits of the running step.
    tween::Sequence _timeline;
    tween::Handle currentHandSequence;
    std::vector<tween::Handle> currentTutorialCircle;
};
