#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

/// The developer's panel in the block scene: it forces the game's ends, plays its effects, flips its rules and moves
/// the journey. In production it hides itself.
class CheatComponent : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> panelCheat;
        engine::Ref<ui::Label> txtRotate, txtDeadBlock, txtWinLineDeadBlock;
        engine::Ref<ui::InputField> _tmpInputChooseLevel, _tmpInputChooseJourney, _tmpInputScore;
    };

    explicit CheatComponent(Refs refs) : _refs(std::move(refs)) {}

    /// Shows or hides the panel.
    void OnClickCheat();
    void ClickClose() { _refs.panelCheat->SetActive(false); }

    // Each of these hides the panel first.
    void OnClickGameOver();
    void OnClickContinue();
    void OnClickCombo();
    void OnClickHeart();
    void OnClickNoSpace();
    void OnClickChangeRotate();
    void OnClickWinLineContainDeadBlock();
    void OnClickChangeBlockCenter();
    void OnClickHightScore();
    void OnClickClearBoard();
    void OnClickPassJourney();

    // These do nothing unless their field holds a whole number.
    void OnClickJumpToLevel();
    void OnClickJumpToJourney();
    void OnClickCheatScore();

    void OnEnable() override;
    void Start() override;

private:
    void ShowOptions();

    Refs _refs;
    /// Goes up with each combo cheat.
    int _index = 1;
};
