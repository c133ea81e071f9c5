/*
 * Adds the manager component at start-up, gives it the defaults table, and passes on whether reads
 * must keep to that table.
 */
#include "data/config/firebase_init_module.h"

#include "data/config/firebase_manager.h"
#include "data/config/firebase_remote_config_manager.h"
#include "services/startup/initialiser.h"

void FirebaseInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.AddComponent<FirebaseManager>()->Init(_remoteConfigData);
    FirebaseManager::GetFirebaseRemoteConfigManager().IsForceUsingRemoteDefault = _usingRemoteDefault;
}
