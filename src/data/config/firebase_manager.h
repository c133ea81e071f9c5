#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

struct DataTable;
class FirebaseRemoteConfigManager;

/// Starts the back end that analytics, crash reports and remote values share, a second after the game.
class FirebaseManager : public engine::Component {
public:
    static inline engine::Ref<FirebaseManager> Ins;
    /// The back end is ready. A start that fails leaves this false for the run.
    static inline bool isInitialised = false;
    static inline engine::Signal<> OnFirebaseInitialised;

    static bool IsInitialised() { return isInitialised; }
    static FirebaseRemoteConfigManager& GetFirebaseRemoteConfigManager();

    void Init(const DataTable& remoteConfigData);

    void Awake() override;

private:
    void CheckDependencies();
};
