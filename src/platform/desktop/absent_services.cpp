// What a phone has and a desktop lacks. Each of these says so, and the game takes the path it has for that answer.

#include "engine/base/log.h"
#include "platform/ad_network.h"
#include "platform/desktop/desktop.h"
#include "platform/permissions.h"
#include "platform/store.h"

namespace platform {
namespace {

class NoSharing : public Sharing {
public:
    bool IsAppInstalled(std::string_view) const override { return false; }
    // Nothing is sent and no failure is returned: the log line is the only trace, so a caller that
    // needs to know beforehand has `IsAppInstalled`, which is false for every app.
    void SendText(std::string_view appId, std::string_view) override {
        engine::log::Warning("Cannot share with {}: a desktop has no such app", appId);
    }
};

class NoLeaderboard : public Leaderboard {
public:
    void Show() override { engine::log::Info("A desktop has no leaderboard to show"); }
    bool IsSignedIn() const override { return false; }
    // The score is dropped and the callback is not called, so nothing may wait for it.
    void Report(engine::Owner, std::string_view, int, std::function<void(bool)>) override {}
};

class NoReview : public Review {
public:
    // Answers with a default-made ticket beside the error, so the error is what tells a caller to
    // go no further. `LaunchFlow` gives the same error whatever ticket it gets.
    void RequestFlow(engine::Owner owner, std::function<void(Ticket, std::string)> done) override {
        Answer(owner, std::move(done), Ticket(), ERROR);
    }
    void LaunchFlow(engine::Owner owner, const Ticket&, std::function<void(std::string)> done) override {
        Answer(owner, std::move(done), ERROR);
    }

private:
    static constexpr const char* ERROR = "StoreNotFound";
};

/// No personal data goes to an advertiser, so there is nothing to consent to.
class NoConsentNeeded : public Consent {
public:
    // The status is set before the answer is given, so a callback that reads `CurrentStatus`
    // already finds `NotRequired`.
    void Update(engine::Owner owner, const Request&, Done done) override {
        _status = Status::NotRequired;
        Answer(owner, std::move(done), "");
    }
    Status CurrentStatus() const override { return _status; }
    bool IsFormAvailable() const override { return false; }
    // Loading and showing both fail, in keeping with `IsFormAvailable`, and neither changes the
    // status.
    void LoadForm(engine::Owner owner, Done done) override { Answer(owner, std::move(done), ERROR); }
    void ShowForm(engine::Owner owner, Done done) override { Answer(owner, std::move(done), ERROR); }
    void Reset() override { _status = Status::NotDetermined; }

private:
    static constexpr const char* ERROR = "There is no consent form";

    // Goes from `NotDetermined` to `NotRequired` with `Update`, and back with `Reset`, after which
    // only another `Update` settles it again.
    Status _status = Status::NotDetermined;
};

class NoTracking : public Tracking {
public:
    Status CurrentStatus() const override { return Status::Restricted; }
    // No prompt is shown. The answer is taken from `CurrentStatus`, so asking and looking cannot
    // disagree.
    void Request(engine::Owner owner, std::function<void(Status)> done) override {
        Answer(owner, std::move(done), CurrentStatus());
    }
};

class NoNotifications : public Notifications {
public:
    bool IsGranted() const override { return false; }
    void Request(engine::Owner owner, std::function<void(bool)> done) override {
        Answer(owner, std::move(done), IsGranted());
    }
};

// Starting is reported as done, and the lack of ads shows only later, when each `Load` reports a
// failure for its unit. `IsReady` stays false throughout.
class NoAds : public AdNetwork {
public:
    void Start(std::string_view, std::string_view) override { ReportStarted(); }
    void SetVerboseLogging(bool) override {}

    void Load(const AdUnit& unit) override {
        Report({.kind = AdEvent::Kind::LoadFailed, .unit = unit, .error = ERROR});
    }
    bool IsReady(const AdUnit&) const override { return false; }
    void Show(const AdUnit& unit, const AdShowing&) override {
        // A banner gets no event here; its failure has come from `Load`. For any other format a
        // caller may be waiting for the showing to end, and this event is its answer.
        if (unit.format != AdFormat::Banner)
            Report({.kind = AdEvent::Kind::DisplayFailed, .unit = unit, .error = ERROR});
    }

    // No banner ever loads, so there is none to place, move or hide.
    void CreateBanner(const AdUnit&, BannerEdge) override {}
    void MoveBanner(const AdUnit&, BannerEdge) override {}
    void SetBannerParameter(const AdUnit&, std::string_view, std::string_view) override {}
    void HideBanner(const AdUnit&) override {}

private:
    static constexpr const char* ERROR = "No ad is available";
};

}  // namespace

void desktop::InstallAbsentServices() {
    Sharing::Install<NoSharing>();
    Leaderboard::Install<NoLeaderboard>();
    Review::Install<NoReview>();
    Consent::Install<NoConsentNeeded>();
    Tracking::Install<NoTracking>();
    Notifications::Install<NoNotifications>();
    // `Push` is installed as it is, with no class of its own here: what the base class does serves
    // as the desktop's answer.
    Push::Install<Push>();
    AdNetwork::Install<NoAds>();
}

}  // namespace platform
