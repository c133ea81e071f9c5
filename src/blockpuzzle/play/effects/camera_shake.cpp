/*
 * Turns three events into brief random offsets of the object. An event sets the strength and
 * restarts the timer, and Update then moves the object until the time runs out and puts it back.
 */
#include "blockpuzzle/play/effects/camera_shake.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "toolkit/events/event_dispatch.h"

void CameraShake::Start() {
    constexpr std::pair<toolkit::Scope<bool>, float> STRENGTHS[] = {{EventDispatch::TriggerShakeWeak, 1},
                                                                    {EventDispatch::TriggerShakeStrong, 2},
                                                                    {EventDispatch::TriggerShakeSuper, 3}};

    originalPos = LocalPosition();
    for (const auto& [scope, strength] : STRENGTHS) {
        // The strength is fixed at subscription: the default 0.05 gives radii of 0.05, 0.1 and
        // 0.15.
        const auto shake = [this, amount = _settings.shakeAmount * strength] {
            _shakeAmount = amount;
            TriggerShake();
        };
        EventDispatch::AddEvent(this, shake, scope);
    }
}

void CameraShake::Update() {
    if (currentShakeTime > 0) {
        // Each offset is measured from the rest position, so the jolts do not add up to a drift.
        SetLocalPosition(originalPos + engine::EffectRandom().InsideUnitCircle() * _shakeAmount);
        currentShakeTime -= engine::time::Delta();
    } else if (LocalPosition() != originalPos) {
        SetLocalPosition(originalPos);
    }
}
