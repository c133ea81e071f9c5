#pragma once

#include "data/config/data_table.h"
#include "services/startup/init_module.h"

/// The start-up module of analytics, crash reports and the remote configuration.
class FirebaseInitModule : public InitModule {
public:
    /// With `usingRemoteDefault`, every value comes from the table for the whole run.
    explicit FirebaseInitModule(DataTable remoteConfigData = RemoteDefaultData(), bool usingRemoteDefault = false)
        : InitModule("Firebase Manager"),
          _remoteConfigData(std::move(remoteConfigData)),
          _usingRemoteDefault(usingRemoteDefault) {}

    void CreateComponent(Initialiser& initialiser) override;

private:
    DataTable _remoteConfigData;
    bool _usingRemoteDefault;
};
