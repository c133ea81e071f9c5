/*
 * Steps coroutines that may await each other: the innermost runs first, and once it ends, its
 * parent goes on within the same call.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Resume() {
    promise_type& promise = _frame.promise();
    do {
        if (promise.inner && promise.inner->Resume()) return true;
        promise.inner.reset();

        // If this awaits another routine, `inner` is set and the loop starts it at once.
        _frame.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner);
    return !_frame.done();
}

Wait& Routine::CurrentWait() {
    promise_type& promise = _frame.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->ended && run->owner;
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock()) run->ended = true;
}

}  // namespace engine
