/*
 * Passes a record's changes to the store and to its observers. A record describes its fields once
 * in `Fields`, and they travel as JSON through `LocalData`, while its provider keeps handles to
 * the observers by scope. `SaveAndNotify` joins the two, and `Subcribe` also notifies the
 * newcomer.
 */
#include "data/user_data.h"

#include <algorithm>

#include "data/local_data.h"
#include "engine/base/archive.h"
#include "toolkit/log/engine_log.h"

void ObserverProvider::Subcribe(IObserver& observer, const IObserver::Scopes& scopes) {
    if (scopes.empty()) return Subcribe(observer, {""});

    const engine::Ref<IObserver> handle(&observer);
    for (const std::string& scope : scopes) {
        auto& observers = _observerMaps[scope];
        if (std::ranges::count(observers, handle) == 0) observers.push_back(handle);
    }
}

void ObserverProvider::Unsubcribe(IObserver& observer) {
    for (auto& [scope, observers] : _observerMaps) std::erase(observers, engine::Ref<IObserver>(&observer));
}

void ObserverProvider::Notify(IObservable& data, const IObserver::Scopes& scopes) {
    IObserver::Scopes notified = scopes;
    if (std::ranges::count(notified, "") == 0) notified.emplace_back();

    for (const std::string& scope : notified) {
        // The list is copied, since an observer may subscribe or unsubscribe from within
        // `OnNotify`, which would break a walk over the list itself. An observer listed under two
        // of the scopes is called twice.
        for (const engine::Ref<IObserver>& observer : std::vector(_observerMaps[scope])) {
            if (observer) observer->OnNotify(data, scopes);
        }
    }
}

void UserData::Mend(std::string_view name, int& value, int least, int most) const {
    // With limits 1 and 9, a stored 0 becomes 1 and a stored 12 becomes 9. `least` must not exceed
    // `most`.
    const int stored = std::exchange(value, std::clamp(value, least, most));
    if (value != stored)
        EngineLog::LogW("The saved {}.{} cannot be {}, and is now {}", TypeName(), name, stored, value);
}

void UserData::Write(const std::string& key) {
    LocalData::WriteText(key, engine::ToJson(*this).Set("$type", TypeName()).Dump());
}

bool UserData::Read(const std::string& key) {
    return LocalData::ReadText(key, [&](const engine::Json& stored) { engine::FromJson(stored, *this); });
}

void UserData::Save() {
    LocalData::Save(*this);
}

void UserData::SaveAndNotify(const IObserver::Scopes& scopes) {
    Save();
    Notify(scopes);
}

void UserData::Subcribe(IObserver& observer, const IObserver::Scopes& scopes) {
    // Comes first, so that an observer that unsubscribes during this first call stays off the
    // list.
    _provider.Subcribe(observer, scopes);
    observer.OnNotify(*this, scopes);
}

BasicUserData& BasicUserData::Ins() {
    return LocalData::Get<BasicUserData>();
}

void BasicUserData::Fields(engine::Archive& field) {
    field("userID", userID);
    field("userName", userName);
    field("facebookID", facebookID);
    field("soundOn", soundOn);
    field("musicOn", musicOn);
}
