#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// A request to an `Executer`, to stop it by.
struct InvokeId {
    engine::RoutineHandle routine;
};

/// One step of a sequence: a wait in game time, then an action.
struct Executable {
    float delay = 0;
    engine::Action action;
};

/// Runs work later on behalf of a component. Each request is a routine of that component, and ends with its routines.
class Executer {
public:
    using Parameters = std::vector<std::any>;
    using Method = std::function<void(const Parameters&)>;
    using Condition = std::function<bool()>;

    /// `methods` are those of the owner that a request may name. With an owner that is no component, every request
    /// throws `engine::Error`.
    explicit Executer(const engine::Ref<engine::Tracked>& owner, std::map<std::string, Method> methods = {})
        : _owner(owner.As<engine::Component>()), _methods(std::move(methods)) {}

    // A request that names a method gives none, and schedules nothing, when the owner has no such method.

    /// In game time.
    InvokeId DelayExecute(float seconds, std::vector<engine::Action> callbacks);
    InvokeId DelayExecute(float seconds, Method callback, Parameters parameters);
    std::optional<InvokeId> DelayExecute(float seconds, const std::string& methodName, Parameters parameters = {});
    /// In real time.
    InvokeId DelayExecuteUnscale(float seconds, std::vector<engine::Action> callbacks);
    /// At least one frame later.
    InvokeId DelayExecuteByFrame(int frame, engine::Action callback);

    InvokeId ConditionExecute(Condition condition, Method callback, Parameters parameters);
    std::optional<InvokeId> ConditionExecute(Condition condition, const std::string& methodName,
                                             Parameters parameters = {});

    /// Each step's delay counts from the step before it.
    InvokeId ExecuteSequences(std::vector<Executable> steps);

    void StopExecute(std::optional<InvokeId> id);
    /// Every routine of the owner, also those that it started by itself.
    void StopAllExecute() { _owner->StopAllRoutines(); }

private:
    InvokeId Start(engine::Routine routine) { return {_owner->StartRoutine(std::move(routine))}; }

    engine::Ref<engine::Component> _owner;
    std::map<std::string, Method> _methods;
};
