// Stand-ins for what only a phone can answer. Install one after `Boot`: `auto& review = Review::Install<FakeReview>()`.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "platform/store.h"

/// Keeps the events in the order they were sent.
struct FakeAnalytics : platform::Analytics {
    struct Event {
        std::string name;
        std::vector<platform::Parameter> parameters;
    };

    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view name, const std::vector<platform::Parameter>& parameters) override {
        // The name is copied into a string because a view need not outlive the call.
        events.push_back({std::string(name), parameters});
    }
    void LogBreadcrumb(std::string_view line) override { breadcrumbs.emplace_back(line); }
    // Exceptions go into the same list as breadcrumbs, which keeps their order relative to each
    // other but not which kind each was.
    void LogException(std::string_view message) override { breadcrumbs.emplace_back(message); }

    // For tests that care about which events were sent and in what order, but not about their
    // parameters.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }

    std::vector<Event> events;
    std::vector<std::string> breadcrumbs;
};

// The answers are plain fields, so a test can change one at any time and the next call gives the
// new value. Only the app's version and id are fixed.
struct FakeDevice : platform::Device {
    std::string Language() const override { return language; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string SystemVersion() const override { return systemVersion; }
    std::string Model() const override { return model; }
    std::string UniqueId() const override { return uniqueId; }
    std::string AppVersion() const override { return "1.0.0"; }
    std::string AppId() const override { return "test.app"; }

    std::string language = "English", operatingSystem = "Android OS 13 / API-33 (test)", systemVersion = "13";
    std::string model = "Phone", uniqueId = "device";
};

struct FakeHaptics : platform::Haptics {
    // Repeated pulses are kept one by one, so a test can check their number as well as their
    // kinds.
    void Play(platform::Haptic kind) override { pulses.push_back(kind); }

    std::vector<platform::Haptic> pulses;
};

struct FakeLinks : platform::Links {
    void Open(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

/// Every app is installed.
struct FakeSharing : platform::Sharing {
    bool IsAppInstalled(std::string_view) const override { return true; }
    // Pairs of app id and text, in the order sent. Both are copied, as the views may not last.
    void SendText(std::string_view appId, std::string_view text) override { sent.emplace_back(appId, text); }

    std::vector<std::pair<std::string, std::string>> sent;
};

/// Succeeds unless it is given an error.
struct FakeReview : platform::Review {
    void RequestFlow(engine::Owner owner, std::function<void(Ticket, std::string)> done) override {
        // The ticket is handed over together with the error, so code under test has to look at the
        // error and not at the ticket.
        platform::Answer(owner, done, Ticket{"ticket"}, requestError);
    }
    void LaunchFlow(engine::Owner owner, const Ticket&, std::function<void(std::string)> done) override {
        // Counted before the answer, so a launch that ends in `launchError` counts too.
        ++launches;
        platform::Answer(owner, done, launchError);
    }

    std::string requestError, launchError;
    int launches = 0;
};

/// A region that requires consent, and a player who closes the form `refusals` times before giving it.
struct FakeConsent : platform::Consent {
    // Leaves the status as it is, with or without an error; only ShowForm and Reset change it.
    void Update(engine::Owner owner, const Request&, Done done) override { platform::Answer(owner, done, updateError); }
    Status CurrentStatus() const override { return status; }
    bool IsFormAvailable() const override { return true; }
    void LoadForm(engine::Owner owner, Done done) override { platform::Answer(owner, done, ""); }
    void ShowForm(engine::Owner owner, Done done) override {
        // With `refusals` at 2, the first and second forms leave the status alone and the third
        // makes it Obtained; with 0 the first form does. The status changes before the answer is
        // given, so a callback that asks for it sees the new one.
        if (++formsShown > refusals) status = Status::Obtained;
        platform::Answer(owner, done, "");
    }
    // Goes to NotDetermined, not to the Required that a new object starts with. `formsShown` is
    // kept, so once the refusals are used up the next form obtains consent at once.
    void Reset() override { status = Status::NotDetermined; }

    Status status = Status::Required;
    std::string updateError;
    int refusals = 0, formsShown = 0;
};

/// The player says yes.
struct FakeTracking : platform::Tracking {
    // Derived from the number of requests instead of being stored, so the two cannot disagree.
    Status CurrentStatus() const override { return requests > 0 ? Status::Authorized : Status::NotDetermined; }
    void Request(engine::Owner owner, std::function<void(Status)> done) override {
        // Has to come before the answer: CurrentStatus gives Authorized only once a request has
        // been counted.
        ++requests;
        platform::Answer(owner, done, CurrentStatus());
    }

    int requests = 0;
};

/// The player says yes.
struct FakeNotifications : platform::Notifications {
    // A test can set `granted` beforehand to play a player who agreed earlier; `requests` then
    // shows whether the code asked again.
    bool IsGranted() const override { return granted; }
    void Request(engine::Owner owner, std::function<void(bool)> done) override {
        ++requests;
        granted = true;
        platform::Answer(owner, done, granted);
    }

    bool granted = false;
    int requests = 0;
};
