#pragma once

#include <gmock/gmock.h>

#include "app/scenes/scenes.h"
#include "data/local_data.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "support/launches.h"

/// The game's services without its screens, over one or more launches.
class DataTest : public LaunchTest {
protected:
    /// Lets the services start and fetch their values.
    void StartServices() {
        Boot();
        scenes::Load(app::SERVICES_SCENE);
        Wait(1.1);
        Settle();
    }

    /// Until no transfer or answer is pending.
    void Settle() {
        // One transfer's answer may start the next a frame later, so a single quiet moment proves nothing.
        constexpr int QUIET_FRAMES = 12;
        for (int quiet = 0; quiet < QUIET_FRAMES; quiet = platform::Http::Get().IsBusy() ? 0 : quiet + 1) {
            Wait(1.0 / 60);
        }
    }

    /// The record as one text, also where it keeps itself in parts.
    template <class Record>
    static std::string Stored() {
        if constexpr (requires { Record::StoredText(); }) return Record::StoredText();
        return platform::prefs::GetString(LocalData::KeyOf(Record::TYPE_NAME));
    }
};
