/*
 * Keeps the list of tweens that play and gives handles their behaviour. Start appends to the list,
 * StepAll advances what is due and then sweeps out the dead and those that joined a sequence, and
 * DropAll empties it without callbacks. Settings reach a tween while it lives, but control calls
 * and the Kill functions pass over members, which their sequence drives. Callbacks may start
 * tweens in the middle of a loop over the list, so StepAll and KillWhere go by index, up to a
 * count taken beforehand.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace tween {
namespace {

std::vector<std::shared_ptr<Tween>> playing;

/// Changes a setting of a tween that is still alive.
template <class Change>
Handle Configure(const std::shared_ptr<Tween>& tween, Change change) {
    if (tween && tween->IsAlive()) change(*tween);
    return Handle(tween);
}

template <class Change>
void Extend(const std::shared_ptr<Tween>& tween, Change change) {
    // The cast holds because a Sequence handle is either empty or made by the constructor that
    // creates a SequenceTween.
    if (tween && tween->IsAlive()) change(static_cast<SequenceTween&>(*tween));
}

bool IsControllable(const std::shared_ptr<Tween>& tween) {
    return tween && tween->IsAlive() && !tween->isMember;
}

template <class Match>
int KillWhere(bool complete, Match matches) {
    int killed = 0;
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!IsControllable(playing[i]) || !matches(*playing[i])) continue;
        Handle(playing[i]).Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace

Handle Start(std::shared_ptr<Tween> tween) {
    tween->playsUnderCover = engine::World::Get().IsCovered();
    tween->madeInFrame = engine::time::FrameCount();
    playing.push_back(tween);
    return Handle(std::move(tween));
}

void StepAll() {
    const bool covered = engine::World::Get().IsCovered();
    const int64_t frame = engine::time::FrameCount();
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the tween, not to its slot in the list, so it stays valid when push_back
        // reallocates.
        Tween& tween = *playing[i];
        if (!IsControllable(playing[i]) || tween.paused || tween.IsFinished()) continue;
        if (tween.madeInFrame == frame) continue;  // the time of this frame passed before it existed
        if (covered && !tween.playsUnderCover) continue;
        try {
            tween.Advance(tween.inGameTime ? engine::time::Delta() : engine::time::RealDelta());
        } catch (const std::exception& error) {
            engine::ReportFailure(std::string("A tween: ") + error.what());
            tween.Kill();
        }
    }

    // Released after the sweep, since destroying captured objects may run code that touches the
    // list while erase_if is moving it.
    std::vector<std::shared_ptr<Tween>> ended;
    std::erase_if(playing, [&](const std::shared_ptr<Tween>& tween) {
        if (!tween->isMember && !tween->IsAlive()) ended.push_back(tween);
        return !IsControllable(tween);
    });
    for (const auto& tween : ended) tween->Release();
}

void DropAll() {
    // The list is emptied first, so whatever a release starts lands in a fresh one.
    for (const auto& tween : std::exchange(playing, {})) tween->Release();
}

Handle Handle::Ease(::Ease ease) const {
    return Configure(_tween, [&](Tween& tween) {
        tween.ease = ease;
        // A custom ease takes precedence in Eased, so a former one has to go.
        tween.customEase = {};
    });
}

Handle Handle::Ease(Curve curve) const {
    return Ease([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
}

Handle Handle::Ease(std::function<float(float)> ease) const {
    return Configure(_tween, [&](Tween& tween) { tween.customEase = std::move(ease); });
}

Handle Handle::Delay(float seconds) const {
    // A sequence reads the delay when the tween joins, so a later change does not move the step.
    return Configure(_tween, [&](Tween& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Handle Handle::Loops(int count, Loop kind) const {
    return Configure(_tween, [&](Tween& tween) {
        // Any negative count means endless and 0 becomes 1: -3 gives FOREVER.
        tween.loops = count < 0 ? FOREVER : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Handle Handle::Relative() const {
    return Configure(_tween, [](Tween& tween) { tween.relative = true; });
}

Handle Handle::InGameTime(bool scaled) const {
    return Configure(_tween, [&](Tween& tween) { tween.inGameTime = scaled; });
}

Handle Handle::Speed(float factor) const {
    // A factor of 0 holds the tween still, its delay included; below 0 counts as 0.
    return Configure(_tween, [&](Tween& tween) { tween.speed = std::max(factor, 0.0f); });
}

Handle Handle::Id(std::string id) const {
    return Configure(_tween, [&](Tween& tween) { tween.id = std::move(id); });
}

Handle Handle::Target(engine::Owner target) const {
    return Configure(_tween, [&](Tween& tween) { tween.target = target; });
}

Handle Handle::KeepAlive() const {
    return Configure(_tween, [](Tween& tween) { tween.keepAlive = true; });
}

Handle Handle::OnStart(engine::Owner owner, engine::Action callback) const {
    return Configure(_tween, [&](Tween& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Handle Handle::OnUpdate(engine::Owner owner, engine::Action callback) const {
    return Configure(_tween, [&](Tween& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

Handle Handle::OnStepComplete(engine::Owner owner, engine::Action callback) const {
    return Configure(_tween, [&](Tween& tween) { tween.onStepComplete = {owner, std::move(callback)}; });
}

Handle Handle::OnComplete(engine::Owner owner, engine::Action callback) const {
    return Configure(_tween, [&](Tween& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

Handle Handle::OnKill(engine::Owner owner, engine::Action callback) const {
    return Configure(_tween, [&](Tween& tween) { tween.onKill = {owner, std::move(callback)}; });
}

void Handle::Kill(bool complete) const {
    const auto tween = _tween;  // a callback may assign to this very handle
    // Called with `complete` from its own last callbacks, this does nothing: a kill here would cut
    // off those still to come, and EndIfFinished follows anyway.
    if (!IsControllable(tween) || (complete && tween->IsCompleting())) return;
    if (complete) tween->Complete(Notify::Own);
    // Endless and kept tweens are still alive here; for others this returns at once.
    tween->Kill();
}

void Handle::Complete(bool withInnerCallbacks) const {
    if (IsControllable(_tween)) _tween->Complete(withInnerCallbacks ? Notify::All : Notify::Own);
}

void Handle::Pause() const {
    if (IsControllable(_tween)) _tween->paused = true;
}

void Handle::Play() const {
    if (IsControllable(_tween)) _tween->paused = false;
}

void Handle::Restart() const {
    Play();
    // Works on a finished tween only with KeepAlive, since others died as they completed.
    if (IsControllable(_tween)) _tween->Reset();
}

bool Handle::IsActive() const {
    return _tween && _tween->IsAlive() && !_tween->IsFinished();
}

bool Handle::IsPlaying() const {
    return IsActive() && !_tween->paused;
}

float Handle::Duration() const {
    return _tween ? static_cast<float>(_tween->TotalLength()) : 0;
}

float Handle::Elapsed() const {
    // Counts the loops gone by: halfway through the second loop of 2 seconds gives 3.
    return _tween ? static_cast<float>(_tween->Position()) : 0;
}

// In the list from the start, so the steps have to be added before its first frame; once begun it
// takes no more members or callbacks.
Sequence::Sequence(engine::Owner owner) : Handle(Start(std::make_shared<SequenceTween>(std::move(owner)))) {}

Sequence Sequence::Append(const Handle& member) const {
    return AppendInterval(0).Join(member);
}

Sequence Sequence::AppendInterval(float seconds) const {
    Extend(_tween, [&](SequenceTween& sequence) {
        // Taken before the length grows: after 2 seconds, a pause of 0.5 puts joinPoint at 2 and
        // the length at 2.5, so Join plays during the pause and Append after it.
        sequence.joinPoint = sequence.length;
        sequence.length += std::max(seconds, 0.0f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(engine::Action callback) const {
    AppendInterval(0);
    Extend(_tween, [&](SequenceTween& sequence) { sequence.Insert(sequence.joinPoint, std::move(callback)); });
    return *this;
}

Sequence Sequence::Join(const Handle& member) const {
    // joinPoint stays, so several joins in a row start together.
    Extend(_tween, [&](SequenceTween& sequence) { sequence.Insert(sequence.joinPoint, member._tween); });
    return *this;
}

Sequence Sequence::Insert(float at, const Handle& member) const {
    Extend(_tween, [&](SequenceTween& sequence) { sequence.Insert(std::max(at, 0.0f), member._tween); });
    return *this;
}

Sequence Sequence::InsertCallback(float at, engine::Action callback) const {
    Extend(_tween, [&](SequenceTween& sequence) { sequence.Insert(std::max(at, 0.0f), std::move(callback)); });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Extend(_tween, [&](SequenceTween& sequence) { sequence.Postpone(std::max(seconds, 0.0f)); });
    return *this;
}

Sequence Sequence::OnComplete(engine::Action callback) const {
    if (_tween) OnComplete(_tween->owner, std::move(callback));
    return *this;
}

Sequence Sequence::OnKill(engine::Action callback) const {
    if (_tween) OnKill(_tween->owner, std::move(callback));
    return *this;
}

Handle DelayedCall(engine::Owner owner, float seconds, engine::Action callback) {
    // The callback takes the OnStepComplete slot: with Loops it repeats, and setting another
    // OnStepComplete replaces it.
    return Start(std::make_shared<Tween>(owner, seconds)).OnStepComplete(owner, std::move(callback));
}

int KillTarget(engine::Owner target, bool complete) {
    return KillWhere(complete, [&](const Tween& tween) { return tween.target == target; });
}

int KillOwnedBy(engine::Owner owner, bool complete) {
    return KillWhere(complete, [&](const Tween& tween) { return tween.owner == owner; });
}

int KillId(std::string_view id, bool complete) {
    // Tweens start with an empty id, so an empty search must match none of them.
    return KillWhere(complete, [&](const Tween& tween) { return !id.empty() && tween.id == id; });
}

int KillAll(bool complete) {
    return KillWhere(complete, [](const Tween&) { return true; });
}

bool IsTweening(engine::Owner target) {
    return std::ranges::any_of(playing, [&](const auto& tween) {
        // Paused ones count; those finished but kept do not.
        return IsControllable(tween) && !tween->IsFinished() && tween->target == target;
    });
}

void Reserve(int count) {
    // A negative count would turn into a huge unsigned size.
    playing.reserve(std::max(count, 0));
}

}  // namespace tween
