// The script of the number-pair tutorial, and the controller that walks it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

/// What the player reads during one step. The header and the body are terms.
struct TutorialMessage {
    int pairIndex = -1;
    int actionIndex = -1;
    std::string header;
    std::string msg;

    /// The message of a step that has none.
    static TutorialMessage Default;

    void Fields(engine::Archive& field);
};

/// One small board and the steps played on it.
struct TutorialPhase {
    /// The two cells of a pair as x1, y1, x2, y2. A negative first value stands for the phase's next action.
    using Step = std::array<int, 4>;

    std::vector<int> board;
    std::vector<Step> pairs;
    std::vector<std::string> actions;
    std::vector<TutorialMessage> messages;

    void Fields(engine::Archive& field);
};

/// Walks the script and announces each step. The game shows it, and calls `CompleteOne` when the player has done it.
class ZqTutorialController : public engine::Tracked {
public:
    /// The packaged script, for `assets::Read`.
    static constexpr std::string_view SCRIPT_PATH = "levels/number/tutorial.json";

    static inline bool IsTutorialPlaying = false;
    /// The tutorial was opened from the settings, which come back when it ends.
    static inline bool IsDialogPlaying = false;
    static inline bool HasJustPlayTutorial = false;

    ZqTutorialController() = default;
    /// Throws `engine::JsonError` for a text that is no script.
    explicit ZqTutorialController(std::string_view script);

    /// Raised by every `CompleteOne`, and followed by exactly one of the other four.
    engine::Signal<> OnCompleteOne;
    engine::Signal<> OnTutorialComplete;
    engine::Signal<const TutorialPhase&> OnPhaseChanged;
    engine::Signal<const TutorialPhase::Step&, const TutorialMessage&> TutorialPair;
    engine::Signal<const std::string&, const TutorialMessage&> TutorialAction;

    void StartTutorial();
    void CompleteOne();
    void ClearTutorialAction();

    /// Whether the current step lets this cell be picked.
    bool IsValidChoose(int x, int y) const;
    /// The current step's cells; before the phase's first step, that step's.
    void GetPairIndexes(Vec2i& it1, Vec2i& it2) const;

    /// These give an empty phase when there is none.
    const TutorialPhase& GetCurrentPhase() const { return PhaseAt(_curPhaseIndex); }
    const TutorialPhase& GetPreviousPhase() const { return PhaseAt(_curPhaseIndex - 1); }

    int NumberOfPhase() const { return _numberOfPhase; }
    float HintInterval() const { return _hintInterval; }
    int CurrentPhaseIndex() const { return _curPhaseIndex; }
    /// The current step of the phase, or -1 before the first.
    int CurrentTutorialIndex() const { return _curTutorialIndex; }
    /// The number of steps in the phase.
    int GetTotalIndex() const { return static_cast<int>(GetCurrentPhase().pairs.size()); }
    /// The last action that was asked for, or -1.
    int GetIndexCurIndex() const { return _curActionIndex; }

private:
    const TutorialPhase& PhaseAt(int index) const;
    void FireStep();
    void InternalOnPhaseChanged();
    void InternalOnTutorialComplete();

    int _numberOfPhase = 0;
    float _hintInterval = 0;
    std::vector<TutorialPhase> _phases;
    int _curPhaseIndex = 0;
    int _curActionIndex = -1;
    int _curTutorialIndex = -1;
};
