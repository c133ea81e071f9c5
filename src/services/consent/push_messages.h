#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/permissions.h"

// The listeners for push messages. The game does nothing with a message yet; these are where that would begin.

/// Keeps the device's push token, and passes tokens and messages on.
class FirebaseMessaging : public engine::Component {
public:
    static inline engine::Ref<FirebaseMessaging> I;
    /// A secret: never log it.
    static inline std::string FirebaseMessagingToken;
    static inline engine::Signal<const std::string&> EventOnTokenReceived;
    static inline engine::Signal<const platform::Push::Message&> EventOnMessageReceived;

    void Init();
    static bool DidShowAskedForNoti();

    void Awake() override;
};

/// Asks for nothing: the splash asks for the permission to post notifications.
class NotificationManager : public engine::Component {
public:
    void Start() override { StartRoutine(RequestAuthorization()); }

private:
    static engine::Routine RequestAuthorization() { co_await engine::Seconds(1); }
};

namespace Quorv {

/// Logs that messages and tokens arrive, from the moment the back end is ready.
class FirebaseMessages : public engine::Tracked {
public:
    void Init();

private:
    void Subscribe();
};

}  // namespace Quorv
