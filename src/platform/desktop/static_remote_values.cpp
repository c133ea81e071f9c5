/*
 * Fetches one JSON object from a server and answers lookups from what has been activated. A fetch
 * only parks its object in _fetched; lookups do not change until Activate turns it into the active
 * values and keeps them on disk, from where the constructor restores them on the next run.
 * Overrides given at construction come before the active values, and defaults after them.
 */
#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"

namespace platform {
namespace {

/// Remote values from one `config.json` on a static web server. The values activated last are kept between runs.
class StaticRemoteValues : public RemoteValues {
public:
    StaticRemoteValues(desktop::Backing backing, Values overrides)
        : _backing(std::move(backing)), _overrides(std::move(overrides)) {
        if (!_backing.baseUrl.empty()) RestoreActive();
    }

    void CheckDependencies(engine::Owner owner, Done done) override { Complete(owner, std::move(done)); }

    void SetDefaults(engine::Owner owner, Values defaults, Done done) override {
        _defaults = std::move(defaults);
        Complete(owner, std::move(done));
    }

    void Fetch(engine::Owner owner, Done done) override {
        _lastFetch.status = FetchInfo::Status::Pending;
        // The work hangs on _life and not on the owner, so a response is taken even when the
        // caller has gone; the owner is checked only before done is called.
        const auto finish = [this, owner, done](const HttpResponse& response) {
            const std::string failure = Take(response);
            if (owner.IsAlive()) engine::Invoke(done, failure.empty() ? Outcome::Completed : Outcome::Failed, failure);
        };
        // With no server to ask, an empty object goes through the same path as a real response.
        // Activating it changes nothing, so the file kept for a real server is not overwritten.
        if (_backing.baseUrl.empty() && !_backing.offline) {
            Later(&_life, [finish] { finish({.body = "{}"}); });
        } else {
            Http::Get().Send(
                &_life,
                {.url = Address(), .headers = {{"Cache-Control", "no-cache"}}, .maxBytes = most_bytes::REMOTE_VALUES},
                finish);
        }
    }

    void Activate(engine::Owner owner, Done done) override {
        if (_fetched) {
            Values values = desktop::ToRemoteValues(*_fetched);
            // _fetched stays after activation, so this comparison spares the disk when Activate is
            // called again or the server sent what was already restored.
            if (values != _active) WriteFile(KeptFile(), Kept(*_fetched).Dump());
            _active = std::move(values);
        }
        Complete(owner, std::move(done));
    }

    FetchInfo LastFetch() const override { return _lastFetch; }

    std::optional<std::string> Find(std::string_view key) const override {
        // Presence decides, not content: an active empty text still hides a default of "5".
        for (const Values* values : {&_overrides, &_active, &_defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return std::nullopt;
    }

private:
    static constexpr int64_t MAX_THROTTLE_SECONDS = 86400;
    static constexpr int TOO_MANY_REQUESTS = 429;

    static void Complete(engine::Owner owner, Done done) {
        Answer(owner, std::move(done), Outcome::Completed, std::string());
    }

    std::string Address() const { return _backing.baseUrl + "/config.json"; }

    static std::filesystem::path KeptFile() { return DataFolder() / "remote_values.json"; }

    /// Values belong to the server they came from.
    std::string Source() const { return Digest(_backing.baseUrl); }
    engine::Json Kept(const engine::Json& values) const { return engine::Json::Object{{Source(), values}}; }

    /// Values kept for another server are no damage, and are passed over.
    void RestoreActive() {
        const std::optional<std::string> text =
            ReadFile(KeptFile(), {.maxBytes = most_bytes::KEPT_REMOTE_VALUES, .larger = Reading::Larger::SetAside});
        if (!text) return;
        const std::optional<engine::Json> kept = engine::Json::TryParse(*text);
        // Null both for an unusable file and for one without this server's entry, so the branch
        // below looks at kept again: {"other": {}} is passed over, while [1] or a number under
        // this server's key is set aside.
        const engine::Json* values = kept && kept->IsObject() ? kept->Find(Source()) : nullptr;
        if (values && values->IsObject()) {
            _active = desktop::ToRemoteValues(*values);
        } else if (!kept || !kept->IsObject() || values) {
            SetAsideAsDamaged(KeptFile(), "does not hold the values of a fetch");
        }
    }

    /// Answers why the fetch failed, or nothing.
    std::string Take(const HttpResponse& response) {
        std::optional<engine::Json> values = engine::Json::TryParse(response.body);
        if (response.Succeeded() && values && values->IsObject()) {
            _fetched = std::move(values);
            // Assigned whole, which clears the reason and throttle time of an earlier failure. A
            // failure sets single fields instead, so the time of the last success remains, as does
            // _fetched, which can still be activated.
            _lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = engine::wall::Now()};
            return "";
        }

        _lastFetch.status = FetchInfo::Status::Failure;
        _lastFetch.reason =
            response.status == TOO_MANY_REQUESTS ? FetchInfo::Reason::Throttled : FetchInfo::Reason::Error;
        // Bounds what the server asks for: 100000 seconds become 86400, and a negative number
        // becomes 0, which means now.
        _lastFetch.throttledUntil =
            engine::wall::Now().AddSeconds(std::clamp<int64_t>(response.retryAfterSeconds, 0, MAX_THROTTLE_SECONDS));
        const std::string failure = response.Succeeded() ? "it does not hold one JSON object" : response.error;
        engine::log::Error("Cannot fetch {}: {}", Address(), failure);
        return failure;
    }

    desktop::Backing _backing;
    Values _overrides, _active, _defaults;
    std::optional<engine::Json> _fetched;
    FetchInfo _lastFetch;
    // Declared last and so destroyed first, while the members that a pending response would use
    // still exist.
    engine::Tracked _life;
};

}  // namespace

RemoteValues::Values desktop::ToRemoteValues(const engine::Json& object) {
    RemoteValues::Values values;
    // Types are lost here: true becomes "true", 5 and "5" both become "5", and a nested object
    // becomes its JSON text.
    for (const auto& [key, value] : object.AsObject()) values[key] = value.IsString() ? value.AsString() : value.Dump();
    return values;
}

void desktop::InstallRemoteValues(const Backing& backing, RemoteValues::Values overrides) {
    RemoteValues::Install<StaticRemoteValues>(backing, std::move(overrides));
}

}  // namespace platform
