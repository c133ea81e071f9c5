/*
 * Keeps one online flag up to date from two kinds of check: a web probe and a cheap look at
 * whether a network exists. LateUpdate repeats both on their own timers, and callers can ask for
 * either in between. Every answer goes through HandleResult, which signals changes and then calls
 * back.
 */
#include "services/internet_connection_watcher.h"

#include "engine/base/clock.h"
#include "platform/http.h"
#include "toolkit/util/text.h"

namespace {

constexpr int PROBE_TIMEOUT_SECONDS = 10;
constexpr double PROBE_INTERVAL_SECONDS = 300, NO_PING_INTERVAL_SECONDS = 2;

double SecondsSince(engine::DateTime moment) {
    return (engine::wall::UtcNow() - moment).TotalSeconds();
}

}  // namespace

void InternetConnectionWatcher::CheckInternet(engine::Owner owner, Answer callback) {
    CheckInternetWithTimeout(PROBE_TIMEOUT_SECONDS, std::move(owner), std::move(callback));
}

void InternetConnectionWatcher::CheckInternetWithTimeout(int seconds, engine::Owner owner, Answer callback) {
    // Stamped at the start and not at the answer, so that LateUpdate does not launch another probe
    // on every frame while one is under way. A check asked for at 200 seconds also moves the next
    // periodic one to after 500.
    _checkTime = engine::wall::UtcNow();
    if (!IsWifiEnabled()) return HandleResult(false, callback);

    platform::Reachability::Get().Probe(this, static_cast<float>(seconds), [this, owner, callback](bool online) {
        engine::log::Info("Request result: {}", online ? "Success" : "Failure");
        // With a dead owner only the callback is dropped; the flag and the signals are still
        // brought up to date.
        HandleResult(online, owner.IsAlive() ? callback : nullptr);
    });
}

void InternetConnectionWatcher::CheckInternetNoPing(const Answer& callback) {
    _noPingCheckTime = engine::wall::UtcNow();
    HandleResult(platform::Reachability::Get().IsReachable(), callback);
}

bool InternetConnectionWatcher::IsWifiEnabled() {
    const bool isReachable = platform::Reachability::Get().IsReachable();
    engine::log::Info("Network reachable {}", toolkit::BoolText(isReachable));
    return isReachable;
}

void InternetConnectionWatcher::HandleResult(bool result, const Answer& callback) {
    // Signals go out on a change only. The flag starts as true, so a first success is silent and a
    // first failure raises onNoConnection.
    if (result != _hasInternet) {
        // Set before the signal, so that listeners calling HasInternet get the new answer.
        _hasInternet = result;
        result ? onHaveConnection() : onNoConnection();
    }
    engine::Invoke(callback, _hasInternet);
}

void InternetConnectionWatcher::LateUpdate() {
    if (SecondsSince(_checkTime) > PROBE_INTERVAL_SECONDS) CheckInternet(this, {});
    if (SecondsSince(_noPingCheckTime) > NO_PING_INTERVAL_SECONDS) CheckInternetNoPing({});
}
