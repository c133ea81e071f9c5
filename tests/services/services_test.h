#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "app/scenes/scenes.h"
#include "platform/files.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"

/// The services alone, in a scene with nothing else.
class ServicesTest : public GameTest {
protected:
    void Configure(const std::string& remoteValues) {
        std::filesystem::create_directories(options.dataDir);
        options.configFile = options.dataDir / "remote.json";
        std::ofstream(options.configFile) << remoteValues;
    }

    void Start(double seconds = 3) {
        Boot();
        scenes::Load(app::SERVICES_SCENE);
        Wait(seconds);
    }

    /// The events from now on, without those that still wait in the queue.
    static FakeAnalytics& WatchEvents() {
        FirebaseAnalyticsController::CheckSendTrackingInQueue();
        return platform::Analytics::Install<FakeAnalytics>();
    }

    static std::string Journal() { return platform::ReadFile(platform::DataFolder() / "analytics.jsonl").value_or(""); }
};
