// A state machine that moves on events.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

struct GameRef;
class IGameState;

class IFSMController {
public:
    virtual ~IFSMController() = default;

    /// What the states work on.
    virtual engine::Ref<GameRef> GetData() const = 0;
    virtual void Tick(float dt) = 0;
    virtual void DoTransition(int id) = 0;
    virtual IGameState* GetCurrentState() const = 0;
};

class IGameState {
public:
    virtual ~IGameState() = default;

    virtual void OnInit() {}
    virtual void OnPause(bool /*isPause*/) {}
    virtual void OnBegin(IGameState* lastState) = 0;
    virtual void OnEnd(IGameState* /*nextState*/) {}
    virtual void DoUpdate(float /*dt*/) {}
    /// The controller's data has changed.
    virtual void Refresh() {}
    virtual void SetController(IFSMController* controller) = 0;
};

/// Keeps states by number and moves between them. A state may ask for the next transition while it begins; the
/// whole chain then runs inside the call that started it.
class FSMBaseController : public IFSMController {
public:
    engine::Ref<GameRef> GetData() const override { return {}; }
    void Tick(float dt) override;
    /// An unknown id ends the current state and begins none.
    void DoTransition(int id) override;
    IGameState* GetCurrentState() const override { return _curState; }

    virtual void Init() = 0;
    /// The name under which the game is stored, and the text that is stored.
    virtual std::string GetGameplayKey() const = 0;
    virtual std::string GetGameJson() const = 0;
    virtual void LoadGame(const std::string& /*json*/) {}

    IGameState* GetGameState(int id) const;
    /// Throws `engine::Error` for an id that is taken.
    void Register(int id, std::unique_ptr<IGameState> state);

    /// These reach every state, not only the current one.
    void Refresh();
    void SetPause(bool isPause);

protected:
    virtual void OnRefresh() {}
    virtual void OnPause(bool /*isPause*/) {}

private:
    std::vector<std::pair<int, std::unique_ptr<IGameState>>> _states;
    IGameState* _curState = nullptr;
};
