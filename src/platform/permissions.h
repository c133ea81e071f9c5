#pragma once

#include <string>
#include <vector>

#include "platform/service.h"

namespace platform {

/// The privacy question that some regions require before ads are personalised.
class Consent : public Service<Consent> {
public:
    enum class Status { NotDetermined, NotRequired, Required, Obtained };

    struct Request {
        bool underAgeOfConsent = false;
        /// The test devices are treated as if they were in this region.
        std::string debugGeography;
        std::vector<std::string> testDeviceIds;
    };

    /// `error` is empty on success.
    using Done = std::function<void(std::string error)>;

    virtual void Update(engine::Owner owner, const Request& request, Done done) = 0;
    virtual Status CurrentStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(engine::Owner owner, Done done) = 0;
    /// Shows the form loaded last, and answers when the player has dismissed it.
    virtual void ShowForm(engine::Owner owner, Done done) = 0;
    virtual void Reset() = 0;
};

/// The system's prompt for following the player across apps.
class Tracking : public Service<Tracking> {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    virtual Status CurrentStatus() const = 0;
    virtual void Request(engine::Owner owner, std::function<void(Status)> done) = 0;
};

/// The system's permission to post notifications.
class Notifications : public Service<Notifications> {
public:
    virtual bool IsGranted() const = 0;
    virtual void Request(engine::Owner owner, std::function<void(bool granted)> done) = 0;
};

/// Messages pushed to this device.
class Push : public Service<Push> {
public:
    struct Message {
        std::string from;
        std::string body;
    };

    /// The token lets anyone who has it address this device: never log it.
    engine::Signal<const std::string&> tokenReceived;
    engine::Signal<const Message&> messageReceived;
};

}  // namespace platform
