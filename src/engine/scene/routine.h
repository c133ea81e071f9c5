#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// What a routine waits for. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, GameSeconds, RealSeconds, Condition, EndOfFrame };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Game time.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameSeconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Does not wait at all when the condition already holds. Capture `this` and references (`[&]`) only: g++ 12
/// mishandles a lambda that owns its captures inside a `co_await` expression.
template <class Condition>
requires std::is_trivially_copyable_v<Condition> Wait Until(Condition condition) {
    return Wait(Wait::Kind::Condition, 0, condition);
}

/// A member coroutine that `Component::StartRoutine` runs across frames. It can `co_await` a `Wait` or another
/// routine. Give it its parameters by value, and never make one of a capturing lambda: both are gone after the
/// first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    /// Runs on to the next wait; false once the routine has ended. Throws what the routine threw.
    bool Resume();
    Wait& CurrentWait();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    Wait wait = NextFrame();
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine routine) {
        inner = std::make_unique<Routine>(std::move(routine));
        return {};
    }
};

/// A started routine. Harmless when empty or ended.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Run> _run;
};

}  // namespace engine
