/*
 * Relays push tokens and messages from the platform to the game's own signals, and separately logs
 * that they arrive. FirebaseMessaging listens as soon as its Init is called, while
 * Quorv::FirebaseMessages waits until the back end has been initialised.
 */
#include "services/consent/push_messages.h"

#include "data/config/firebase_manager.h"
#include "engine/base/log.h"
#include "platform/preferences.h"

using platform::Push;

void FirebaseMessaging::Awake() {
    I = this;
    KeepAcrossScenes();
}

void FirebaseMessaging::Init() {
    engine::log::Info("FirebaseMessaging - Init Success");
    Push::Get().tokenReceived.Connect(this, [](const std::string& token) {
        // Stored before the signal goes out, so that a listener reading the static field finds the
        // new token.
        FirebaseMessagingToken = token;
        EventOnTokenReceived(token);
    });
    Push::Get().messageReceived.Connect(this, [](const Push::Message& message) { EventOnMessageReceived(message); });
}

bool FirebaseMessaging::DidShowAskedForNoti() {
    return platform::prefs::GetInt("DidAskedForNoti") == 1;
}

void Quorv::FirebaseMessages::Init() {
    // The signal may have fired already, so the flag is looked at first; waiting for the signal
    // alone could then last for the whole run.
    if (FirebaseManager::isInitialised) return Subscribe();
    FirebaseManager::OnFirebaseInitialised.Connect(this, &FirebaseMessages::Subscribe);
}

void Quorv::FirebaseMessages::Subscribe() {
    // Later signals must not subscribe a second time, which would log each token and message
    // twice. When Init came here directly there is nothing to disconnect.
    FirebaseManager::OnFirebaseInitialised.Disconnect(this);
    Push::Get().tokenReceived.Connect(this,
                                      [](const std::string&) { engine::log::Info("Received a registration token"); });
    Push::Get().messageReceived.Connect(
        this, [](const Push::Message& message) { engine::log::Info("Received a new message from: {}", message.from); });
}
