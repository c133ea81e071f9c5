/*
 * Turns elapsed time into shown moments for properties, plain delays and nested sequences. Advance
 * uses up the delay and passes the rest to Seek, which walks the loops, lets the virtual Show
 * present the moment and fires the callbacks. A sequence's Show seeks its members directly, so
 * their own speed plays no part. Callbacks may kill, reset or complete the tween under way, which
 * Seek notices by the epoch it started with.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace tween {
namespace {

/// Twelve frames of a sixtieth are a fifth of a second, whatever the rounding says.
constexpr double ROUNDING = 1e-5;

}  // namespace

void Callback::operator()() const {
    // A copy, since the callback may replace itself.
    if (action && owner->IsAlive()) engine::Guard("A tween's callback", engine::Action(action));
}

double Tween::TotalLength() const {
    return loops == FOREVER ? std::numeric_limits<double>::infinity() : length * loops;
}

void Tween::Advance(double seconds) {
    // Speed scales the delay too. What overshoots the delay is played at once: with a delay of
    // 0.5, 0.48 waited and a step of 0.05, the tween starts 0.03 in.
    seconds *= speed;
    if (_waited < delay) {
        _waited += seconds;
        if (_waited < delay - ROUNDING) return;
        seconds = std::max(_waited - delay, 0.0);
        _waited = delay;
    }
    Seek(_position + seconds, Notify::All);
    EndIfFinished();
}

void Tween::Seek(double position, Notify notify) {
    const int epoch = _epoch;
    const auto call = [&](const Callback& callback) {
        if (notify != Notify::None && !IsInterrupted(epoch)) callback();
    };

    if (!std::exchange(_announced, true)) call(onStart);
    if (IsInterrupted(epoch)) return;
    // Reset leaves _begun set, so a restart keeps the start value read the first time.
    if (!std::exchange(_begun, true)) Begin();

    const bool atEnd = position >= TotalLength() - ROUNDING;
    _position = atEnd ? TotalLength() : position;
    // The end belongs to the last loop: 3 loops of 1 second at position 3 give loop 2, shown at
    // its full length.
    const int loop = atEnd ? loops - 1 : length > 0 ? static_cast<int>(position / length) : 0;
    while (_loop < loop) {
        Show(Directed(length), notify);
        if (IsInterrupted(epoch)) return;
        ++_loop;
        call(onStepComplete);
        if (IsInterrupted(epoch)) return;
        if (loopKind != Loop::Yoyo) Rewind();
    }
    _loop = loop;

    // Loop 0 skips the product, since 0 times an infinite length is not a number.
    Show(Directed(atEnd ? length : position - (loop > 0 ? loop * length : 0)), notify);
    call(onUpdate);
    // _finished is set before the last callbacks, so they see the end reached, and another seek to
    // the end does not complete again.
    if (IsInterrupted(epoch) || std::exchange(_finished, atEnd) || !atEnd) return;
    call(onStepComplete);
    call(onComplete);
}

void Tween::Complete(Notify notify) {
    if (_finished || IsCompleting() || std::isinf(TotalLength())) return;
    // The new epoch stops a Seek already running further up the stack, and marks this one for
    // IsCompleting.
    _completingEpoch = ++_epoch;
    Seek(TotalLength(), notify);
    EndIfFinished();
}

void Tween::EndIfFinished() {
    if (_finished && !keepAlive) Kill();
}

void Tween::Reset() {
    ++_epoch;
    _position = _waited = 0;
    _loop = 0;
    _announced = _finished = false;
    if (_begun && IsAlive()) Rewind();
}

void Tween::Kill() {
    if (!IsAlive()) return;
    _dead = true;
    OnKilled();
    onKill();
}

void Tween::Release() {
    _dead = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = {};
}

float Tween::Eased(double time) const {
    if (time >= length && !customEase) return 1;
    const float t = length > 0 ? static_cast<float>(time / length) : 1;
    return customEase ? customEase(t) : Evaluate(ease, t);
}

void PropertyTween::Show(double time, Notify) {
    if (_apply) _apply(Eased(time) + (loopKind == Loop::Incremental ? CurrentLoop() : 0));
}

void PropertyTween::Rewind() {
    // Seek raises the loop before it rewinds, so this takes effect after Reset, which has set the
    // loop to 0.
    if (_apply && CurrentLoop() == 0) _apply(0);
}

void PropertyTween::Release() {
    Tween::Release();
    _prepare = {};
    _apply = {};
}

void SequenceTween::Insert(double at, std::shared_ptr<Tween> member) {
    if (!member || member->isMember || member.get() == this || HasBegun()) return;
    member->isMember = true;
    // Seek knows nothing of the delay, so it moves the start: at 1, a delay of 0.5 and a length of
    // 2 give a start of 1.5 and an end of 3.5.
    at += member->delay;
    length = std::max(length, at + member->TotalLength());
    _steps.push_back({.start = at, .member = std::move(member)});
}

void SequenceTween::Insert(double at, engine::Action callback) {
    if (HasBegun()) return;
    length = std::max(length, at);
    _steps.push_back({.start = at, .callback = {owner, std::move(callback)}});
}

void SequenceTween::Postpone(double seconds) {
    for (Step& step : _steps) step.start += seconds;
    joinPoint += seconds;
    length += seconds;
}

void SequenceTween::Begin() {
    // ShowForwards stops at the first step still to come, so it needs this order; equal starts
    // keep their order of insertion.
    std::ranges::stable_sort(_steps, {}, &Step::start);
}

void SequenceTween::Show(double time, Notify notify) {
    if ((ease != Ease::Linear || customEase) && std::isfinite(length)) time = Eased(time) * length;
    if (time >= std::exchange(_time, time)) {
        // Own covers the sequence's callbacks alone, so the steps inside get None.
        ShowForwards(notify == Notify::All ? Notify::All : Notify::None);
    } else {
        ShowBackwards();
    }
}

void SequenceTween::ShowForwards(Notify notify) {
    const int epoch = Epoch();
    for (Step& step : _steps) {
        if (step.start > _time + ROUNDING || IsInterrupted(epoch)) return;
        if (step.done) continue;

        if (!step.member) {
            step.done = true;
            if (notify == Notify::All) step.callback();
        } else if (step.member->IsAlive()) {
            step.member->Seek(std::max(_time - step.start, 0.0), notify);
            step.done = step.member->IsFinished();
        }
    }
}

void SequenceTween::ShowBackwards() {
    // Undone last to first, so that where two steps drive one property, the earlier start value
    // stands.
    for (Step& step : _steps | std::views::reverse) {
        if (step.start + (step.member ? step.member->TotalLength() : 0) < _time) continue;
        step.done = false;

        Tween* member = step.member.get();
        if (!member || !member->IsAlive() || !member->HasBegun()) continue;
        if (step.start < _time) {
            member->Seek(_time - step.start, Notify::None);
        } else if (member->Position() > 0 || member->IsFinished()) {
            member->Reset();
        }
    }
}

void SequenceTween::Rewind() {
    _time = 0;
    ShowBackwards();
}

void SequenceTween::OnKilled() {
    for (const Step& step : _steps) {
        if (step.member) step.member->Kill();
    }
}

void SequenceTween::Release() {
    Tween::Release();
    for (const Step& step : std::exchange(_steps, {})) {
        if (step.member) step.member->Release();
    }
}

}  // namespace tween
