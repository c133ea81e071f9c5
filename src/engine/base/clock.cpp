/*
 * Keeps the frame loop's clocks and a wall clock that can be set. `BeginFrame` moves the frame
 * clocks, while `PassWhilePaused` moves just the time since startup. A set wall clock is computed
 * from that time, so it goes on through pauses. The state is plain globals, with no lock.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace engine::time {
namespace {

float delta = 0, realDelta = 0, scale = 1;
double now = 0, real = 0, sinceStartup = 0;
int64_t frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

double Now() {
    return now;
}

double Real() {
    return real;
}

double SinceStartup() {
    return sinceStartup;
}

int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float value) {
    scale = std::max(value, 0.0f);
}

void BeginFrame(double elapsed, bool clocksStopped) {
    // A frame of 0.5 seconds at scale 2 gives a real delta of 0.1 and a delta of 0.2, but adds the
    // full 0.5 to the time since startup.
    realDelta = std::min(static_cast<float>(elapsed), MAX_DELTA);
    delta = realDelta * scale;
    if (!clocksStopped) {
        real += realDelta;
        now += delta;
    }
    sinceStartup += elapsed;
    ++frameCount;
}

void PassWhilePaused(double elapsed) {
    sinceStartup += elapsed;
}

}  // namespace engine::time

namespace engine::wall {
namespace {

struct SetClock {
    DateTime localAtSetting;
    double setAt;
    TimeSpan aheadOfUtc;
};

std::optional<SetClock> setClock;

DateTime MachineUtc() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

// The machine's offset is asked for at each call, so it follows daylight saving.
TimeSpan AheadOfUtc() {
    if (setClock) return setClock->aheadOfUtc;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::SECOND};
}

}  // namespace

DateTime Now() {
    if (setClock) return setClock->localAtSetting.AddSeconds(time::SinceStartup() - setClock->setAt);
    return MachineUtc() + AheadOfUtc();
}

DateTime UtcNow() {
    return setClock ? Now() - AheadOfUtc() : MachineUtc();
}

void Set(DateTime local, TimeSpan aheadOfUtc) {
    setClock = SetClock{local, time::SinceStartup(), aheadOfUtc};
}

void Shift(TimeSpan span) {
    // The offset of this moment is kept from here on, even if it came from the machine.
    Set(Now() + span, AheadOfUtc());
}

}  // namespace engine::wall
