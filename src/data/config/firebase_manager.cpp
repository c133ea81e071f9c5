/*
 * Brings up the back end in steps. `Init` stores the defaults and connects the remote
 * configuration to the signal, `Awake` schedules the dependency check, and `OnDependenciesChecked`
 * raises the signal only when that check succeeds.
 */
#include "data/config/firebase_manager.h"

#include "data/config/firebase_remote_config_manager.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "platform/analytics.h"

namespace {

constexpr float START_DELAY_SECONDS = 1;

void OnDependenciesChecked(platform::RemoteValues::Outcome outcome, std::string failure) {
    using Outcome = platform::RemoteValues::Outcome;

    if (outcome == Outcome::Cancelled) return engine::log::Error("[Firebase]: Initialisation canceled.");
    if (outcome == Outcome::Failed) {
        return engine::log::Error("[Firebase]: Initialisation failed with exception {}", failure);
    }
    engine::log::Info("[Firebase]: Module initialised!");
    // Set before the signal is raised, so that a listener asking `IsInitialised` already gets
    // true.
    FirebaseManager::isInitialised = true;
    platform::Analytics::Get().SetCollectionEnabled(true);
    FirebaseManager::OnFirebaseInitialised();
}

}  // namespace

FirebaseRemoteConfigManager& FirebaseManager::GetFirebaseRemoteConfigManager() {
    return *FirebaseRemoteConfigManager::Instance();
}

void FirebaseManager::Init(const DataTable& remoteConfigData) {
    Ins = this;
    FirebaseRemoteConfigManager& remoteConfig = GetFirebaseRemoteConfigManager();
    // The table goes in before the connection is made, because `FirebaseInitialised` leads to
    // these defaults being handed to the service.
    remoteConfig.SetRemoteData(remoteConfigData);
    OnFirebaseInitialised.Connect(&remoteConfig, &FirebaseRemoteConfigManager::FirebaseInitialised);
}

void FirebaseManager::Awake() {
    tween::DelayedCall(this, START_DELAY_SECONDS, [this] { CheckDependencies(); });
}

void FirebaseManager::CheckDependencies() {
    engine::log::Info("[Firebase]: Attempt to initialise");
    platform::RemoteValues::Get().CheckDependencies(this, &OnDependenciesChecked);
}
