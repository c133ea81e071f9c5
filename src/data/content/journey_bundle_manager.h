#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "toolkit/singleton/singleton.h"

struct Journey;

/// The level collection: one bundle that overrides the levels and durations of the journeys. The one that was
/// downloaded last comes out of the cache at every start, and serves until a newer one has arrived.
class JourneyBundleManager : public Singleton<JourneyBundleManager> {
public:
    /// Loads the stored collection. Calls back once, whatever the outcome.
    void CheckDataBackup(engine::Action onComplete);
    /// Downloads the collection that the remote configuration names, if it is new. An empty address means none.
    void CheckDownloadDataBundle(const std::string& url, int version);

    /// Null when there is none.
    std::shared_ptr<const Journey> GetJourneyManual() const {
        return _journeyManualDatabase ? _journeyManualDatabase : _journeyManualBackupDatabase;
    }

    /// Where the stored collection came from.
    static std::string DataUrlBackup();
    static int DataBundleVersion();

private:
    std::shared_ptr<const Journey> _journeyManualDatabase;
    std::shared_ptr<const Journey> _journeyManualBackupDatabase;
    bool _isUsingBackedupJourney = true;
};
