/*
 * Turns each request into a coroutine that first waits, for time, frames or a condition, and then
 * calls its action. The public overloads narrow down to four coroutines, and Start hands the
 * routine to the owner, whose handle comes back inside the InvokeId. Callbacks with parameters are
 * first bound into a plain action, and methods named by a string are looked up at the time of the
 * request.
 */
#include "toolkit/tweening/executer.h"

namespace {

using engine::Action;
using engine::Routine;

// The coroutines here take their arguments by value, since the coroutine outlives the call that
// made it and a reference would dangle.
Routine After(engine::Wait wait, std::vector<Action> callbacks) {
    co_await wait;
    for (const Action& callback : callbacks) engine::Invoke(callback);
}

Routine AfterFrames(int frames, Action callback) {
    // A count of 0 or less still waits one frame; 3 waits three.
    for (int waited = 0; waited < std::max(frames, 1); ++waited) co_await engine::NextFrame();
    engine::Invoke(callback);
}

Routine Once(Executer::Condition condition, Action callback) {
    while (!condition()) co_await engine::NextFrame();
    callback();
}

Routine InTurn(std::vector<Executable> steps) {
    for (const Executable& step : steps) {
        // A step's delay starts once the action before it has returned, so delays of 1 and 2 run
        // the actions about 1 and 3 seconds in.
        co_await engine::Seconds(step.delay);
        engine::Invoke(step.action);
    }
}

Action Bound(Executer::Method method, Executer::Parameters parameters) {
    return [method = std::move(method), parameters = std::move(parameters)] { engine::Invoke(method, parameters); };
}

}  // namespace

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> callbacks) {
    return Start(After(engine::Seconds(seconds), std::move(callbacks)));
}

InvokeId Executer::DelayExecute(float seconds, Method callback, Parameters parameters) {
    return DelayExecute(seconds, std::vector{Bound(std::move(callback), std::move(parameters))});
}

std::optional<InvokeId> Executer::DelayExecute(float seconds, const std::string& methodName, Parameters parameters) {
    // Checked first, because at() throws std::out_of_range for an unknown name.
    if (!_methods.contains(methodName)) return std::nullopt;
    return DelayExecute(seconds, _methods.at(methodName), std::move(parameters));
}

InvokeId Executer::DelayExecuteUnscale(float seconds, std::vector<Action> callbacks) {
    return Start(After(engine::RealSeconds(seconds), std::move(callbacks)));
}

InvokeId Executer::DelayExecuteByFrame(int frame, Action callback) {
    return Start(AfterFrames(frame, std::move(callback)));
}

InvokeId Executer::ConditionExecute(Condition condition, Method callback, Parameters parameters) {
    return Start(Once(std::move(condition), Bound(std::move(callback), std::move(parameters))));
}

std::optional<InvokeId> Executer::ConditionExecute(Condition condition, const std::string& methodName,
                                                   Parameters parameters) {
    if (!_methods.contains(methodName)) return std::nullopt;
    return ConditionExecute(std::move(condition), _methods.at(methodName), std::move(parameters));
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> steps) {
    return Start(InTurn(std::move(steps)));
}

void Executer::StopExecute(std::optional<InvokeId> id) {
    // Accepts the empty result of a named request that scheduled nothing.
    if (id) id->routine.Stop();
}
