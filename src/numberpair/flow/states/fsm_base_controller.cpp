/*
 * Keeps the registered states and passes control between them: DoTransition ends the current one,
 * then begins the next, and Tick updates the current one. A state has to be registered before a
 * transition can reach it.
 */
#include "numberpair/flow/states/fsm_base_controller.h"

#include <algorithm>

void FSMBaseController::Tick(float dt) {
    if (_curState) _curState->DoUpdate(dt);
}

void FSMBaseController::DoTransition(int id) {
    IGameState* last = _curState;
    IGameState* next = GetGameState(id);
    if (last) last->OnEnd(next);
    if (!next) return;
    // Set before OnBegin, because a state may ask for another transition while beginning, and that
    // call must find it current.
    _curState = next;
    next->OnBegin(last);
}

IGameState* FSMBaseController::GetGameState(int id) const {
    const auto found = std::ranges::find_if(_states, [id](const auto& entry) { return entry.first == id; });
    return found == _states.end() ? nullptr : found->second.get();
}

void FSMBaseController::Register(int id, std::unique_ptr<IGameState> state) {
    if (GetGameState(id)) throw engine::Error("the state " + std::to_string(id) + " is registered already");
    state->SetController(this);
    state->OnInit();
    _states.emplace_back(id, std::move(state));
}

void FSMBaseController::Refresh() {
    for (const auto& [id, state] : _states) state->Refresh();
    OnRefresh();
}

void FSMBaseController::SetPause(bool isPause) {
    for (const auto& [id, state] : _states) state->OnPause(isPause);
    OnPause(isPause);
}
