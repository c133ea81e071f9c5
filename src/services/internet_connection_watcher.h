#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "toolkit/singleton/component_singleton.h"

/// Tells whether the internet can be reached: by a web request when asked and every few minutes, and in between by
/// whether the device has a network at all.
class InternetConnectionWatcher : public SingletonPersistentAutoCreate<InternetConnectionWatcher> {
public:
    using Answer = std::function<void(bool online)>;

    /// Each calls back once, unless its owner has died: inside the call when there is no network.
    void CheckInternet(engine::Owner owner, Answer callback);
    void CheckInternetWithTimeout(int seconds, engine::Owner owner, Answer callback);
    void CheckInternetNoPing(const Answer& callback);

    /// The latest answer of either kind.
    bool HasInternet() const { return _hasInternet; }
    /// The device has a network of any kind. Also writes that to the console.
    static bool IsWifiEnabled();

    engine::Signal<> onNoConnection, onHaveConnection;

    void LateUpdate() override;

private:
    void HandleResult(bool result, const Answer& callback);

    engine::DateTime _checkTime, _noPingCheckTime;
    bool _hasInternet = true;
};
