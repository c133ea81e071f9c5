#pragma once

#include <cstdint>
#include <optional>

#include "engine/tween/tween.h"

// What stands behind the handles. For the engine only.
namespace tween {

/// A callback with the owner whose death silences it.
struct Callback {
    std::optional<engine::Owner> owner;
    engine::Action action;

    void operator()() const;
};

/// Which callbacks a jump along the timeline calls.
enum class Notify { None, Own, All };

/// Anything with a timeline: its loops, its callbacks and its end.
class Tween {
public:
    Tween(engine::Owner owner, double length) : owner(std::move(owner)), length(std::max(length, 0.0)) {}
    virtual ~Tween() = default;

    bool IsAlive() const { return !_dead && owner.IsAlive(); }
    bool IsFinished() const { return _finished; }
    /// As its own callbacks see it: it is on the last stretch to its end, and needs no telling.
    bool IsCompleting() const { return _finished ? !keepAlive : _completingEpoch == _epoch; }
    bool HasBegun() const { return _begun; }
    double Position() const { return _position; }
    /// Infinite for endless loops.
    double TotalLength() const;

    /// Moves on by one frame's time, and ends the tween if that completes it.
    void Advance(double seconds);
    void Seek(double position, Notify notify);
    void Complete(Notify notify);
    /// Back to the start values, ready to play again.
    void Reset();
    void Kill();
    /// Lets go of everything its callbacks captured, which may include its own handle.
    virtual void Release();

    const engine::Owner owner;
    std::optional<engine::Owner> target;
    std::string id;
    std::function<float(float)> customEase;
    Ease ease = Ease::OutQuad;
    double length, delay = 0, speed = 1;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool relative = false, inGameTime = false, keepAlive = false, paused = false;
    bool isMember = false, playsUnderCover = false;
    /// The frame in which it was made: that frame's time passed before it existed, so it plays from the next.
    int64_t madeInFrame = 0;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    virtual void Begin() {}
    /// Shows the moment `time` of the current loop.
    virtual void Show(double /*time*/, Notify) {}
    virtual void Rewind() {}
    virtual void OnKilled() {}

    float Eased(double time) const;
    int CurrentLoop() const { return _loop; }
    /// Goes up when a callback kills, restarts or completes the tween, so that the step under way can give up.
    int Epoch() const { return _epoch; }
    bool IsInterrupted(int epoch) const { return epoch != _epoch || !IsAlive(); }

private:
    double Directed(double time) const { return loopKind == Loop::Yoyo && _loop % 2 ? length - time : time; }
    void EndIfFinished();

    double _position = 0, _waited = 0;
    int _loop = 0, _epoch = 0, _completingEpoch = -1;
    bool _begun = false, _announced = false, _finished = false, _dead = false;
};

/// Drives one property by its eased progress, 0 at the start and 1 at the end.
class PropertyTween : public Tween {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the start value when the tween begins.
    using Prepare = std::function<Apply(bool relative)>;

    PropertyTween(engine::Owner owner, double length, Prepare prepare)
        : Tween(std::move(owner), length), _prepare(std::move(prepare)) {}

    void Release() override;

private:
    void Begin() override { _apply = _prepare(relative); }
    void Show(double time, Notify) override;
    void Rewind() override;

    Prepare _prepare;
    Apply _apply;
};

/// Drives its members and callbacks, each from its own moment.
class SequenceTween : public Tween {
public:
    explicit SequenceTween(engine::Owner owner) : Tween(std::move(owner), 0) { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<Tween> member);
    void Insert(double at, engine::Action callback);
    void Postpone(double seconds);
    void Release() override;

    /// Where the step appended last begins.
    double joinPoint = 0;

private:
    struct Step {
        double start;
        std::shared_ptr<Tween> member;
        Callback callback;
        bool done = false;
    };

    void Begin() override;
    void Show(double time, Notify notify) override;
    void ShowForwards(Notify notify);
    void ShowBackwards();
    void Rewind() override;
    void OnKilled() override;

    std::vector<Step> _steps;
    double _time = 0;
};

/// Adds a tween to those that play.
Handle Start(std::shared_ptr<Tween> tween);

// For the frame loop.
void StepAll();
void DropAll();

}  // namespace tween
