/*
 * Parses a JSON script into phases and walks them, telling listeners through signals what to show.
 * `StartTutorial` only announces a phase and leaves the step index at -1, so a `CompleteOne` has
 * to follow before the first step is raised. From then on each `CompleteOne` moves to the next
 * step, the next phase or the end.
 */
#include "numberpair/board/model/zq_tutorial_controller.h"

#include "toolkit/log/engine_log.h"

TutorialMessage TutorialMessage::Default;

void TutorialMessage::Fields(engine::Archive& field) {
    field("pairIndex", pairIndex);
    field("actionIndex", actionIndex);
    field("header", header);
    field("msg", msg);
}

void TutorialPhase::Fields(engine::Archive& field) {
    field("board", board);
    field("pairs", pairs);
    field("actions", actions);
    field("messages", messages);
}

ZqTutorialController::ZqTutorialController(std::string_view script) {
    const engine::Json json = engine::Json::Parse(script);
    _numberOfPhase = json.At("numberOfPhase").AsInt();
    _hintInterval = json.At("hintInterval").AsFloat();
    // Keys count from "phase1". An absent one is skipped, so `_phases` can be shorter than
    // `_numberOfPhase`; bounds are therefore checked against the vector.
    for (int index = 0; index < _numberOfPhase; ++index) {
        if (const engine::Json* phase = json.Find("phase" + std::to_string(index + 1))) {
            _phases.push_back(engine::FromJson<TutorialPhase>(*phase));
        }
    }
}

void ZqTutorialController::StartTutorial() {
    _curPhaseIndex = 0;
    InternalOnPhaseChanged();
}

void ZqTutorialController::CompleteOne() {
    // Raised before the index moves, so listeners still see the step that was just done.
    OnCompleteOne();
    ++_curTutorialIndex;
    EngineLog::LogI("[CompleteOne]");

    if (_curTutorialIndex < GetTotalIndex()) {
        FireStep();
    } else if (++_curPhaseIndex < std::ssize(_phases)) {
        InternalOnPhaseChanged();
    } else {
        InternalOnTutorialComplete();
    }
}

void ZqTutorialController::ClearTutorialAction() {
    OnCompleteOne.Clear();
    OnTutorialComplete.Clear();
    OnPhaseChanged.Clear();
    TutorialPair.Clear();
    TutorialAction.Clear();
}

bool ZqTutorialController::IsValidChoose(int x, int y) const {
    Vec2i first, second;
    GetPairIndexes(first, second);
    return Vec2i(x, y) == first || Vec2i(x, y) == second;
}

void ZqTutorialController::GetPairIndexes(Vec2i& it1, Vec2i& it2) const {
    constexpr TutorialPhase::Step NO_CELLS = {-1, -1, -1, -1};

    // Index -1 reads as step 0. An empty or finished phase yields (-1, -1) for both cells.
    const int index = std::max(_curTutorialIndex, 0);
    const TutorialPhase::Step& step = index < GetTotalIndex() ? GetCurrentPhase().pairs[index] : NO_CELLS;
    it1 = {step[0], step[1]};
    it2 = {step[2], step[3]};
}

const TutorialPhase& ZqTutorialController::PhaseAt(int index) const {
    // Static, because callers receive a reference that must outlive this call.
    static const TutorialPhase none;
    return index >= 0 && index < std::ssize(_phases) ? _phases[index] : none;
}

void ZqTutorialController::FireStep() {
    const TutorialPhase& phase = GetCurrentPhase();
    const auto found = std::ranges::find(phase.messages, _curTutorialIndex, &TutorialMessage::pairIndex);
    const TutorialMessage& message = found != phase.messages.end() ? *found : TutorialMessage::Default;

    const TutorialPhase::Step& step = phase.pairs[_curTutorialIndex];
    if (step[0] >= 0) {
        EngineLog::LogI("[CompleteOne] " + message.msg);
        TutorialPair(step, message);
        return;
    }
    // Counts action steps only: if steps 0 and 1 are pairs, step 2 takes `actions[0]`.
    if (++_curActionIndex >= std::ssize(phase.actions)) throw engine::Error("Tutorial action wasn't defined");
    EngineLog::LogI("[InternalFireTutorialAction] " + message.msg);
    TutorialAction(phase.actions[_curActionIndex], message);
}

void ZqTutorialController::InternalOnPhaseChanged() {
    // Reset before the signal, so a listener may call `CompleteOne` at once and land on step 0.
    _curActionIndex = _curTutorialIndex = -1;
    OnPhaseChanged(GetCurrentPhase());
}

void ZqTutorialController::InternalOnTutorialComplete() {
    IsTutorialPlaying = false;
    OnTutorialComplete();
}
