#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "platform/service.h"

namespace platform {

/// Values by key that an operator can change without a new build. Fetched values take effect when activated.
class RemoteValues : public Service<RemoteValues> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class Outcome { Completed, Cancelled, Failed };
    using Done = std::function<void(Outcome outcome, std::string failure)>;

    struct FetchInfo {
        enum class Status { Success, Failure, Pending };
        enum class Reason { None, Throttled, Error };

        Status status = Status::Pending;
        Reason reason = Reason::None;
        engine::DateTime throttledUntil;
        engine::DateTime fetchTime;
    };

    /// Gets the back end, which analytics and crash reports share, ready for use.
    virtual void CheckDependencies(engine::Owner owner, Done done) = 0;
    virtual void SetDefaults(engine::Owner owner, Values defaults, Done done) = 0;
    /// Always asks the server; nothing is answered from a cache.
    virtual void Fetch(engine::Owner owner, Done done) = 0;
    virtual void Activate(engine::Owner owner, Done done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    /// The active value, else the default, as text: "12", "true", or a record's JSON.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

}  // namespace platform
