#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Archive;
class Json;
}  // namespace engine

class IObservable {
public:
    virtual ~IObservable() = default;
};

/// Hears of changes to a record. One that is destroyed hears no more.
class IObserver : public engine::Tracked {
public:
    using Scopes = std::vector<std::string>;

    virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;
};

/// The observers of one record, by scope. Those of the empty scope hear every notification.
class ObserverProvider {
public:
    void Subcribe(IObserver& observer, const IObserver::Scopes& scopes);
    void Unsubcribe(IObserver& observer);
    void Notify(IObservable& data, const IObserver::Scopes& scopes);

private:
    std::map<std::string, std::vector<engine::Ref<IObserver>>> _observerMaps;
};

/// The base of every saved record. `LocalData` keeps the one instance of each; whoever changes its fields saves it.
class UserData : public IObservable {
public:
    UserData() = default;
    /// A copy would be changed in vain, and saving it would undo the original's changes.
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    /// What the record is stored under.
    virtual std::string_view TypeName() const = 0;
    virtual void Fields(engine::Archive& field) = 0;

    /// Runs on a record that was made because none was stored, before its first write.
    virtual void OnInit() {}
    /// Runs on every record before it is first handed out.
    virtual void OnLoad() {}

    /// Keeps the record in the preferences under its key: most as one text, written whole. One that grows with play may
    /// keep itself in rows under its key and a slash instead, so that what a write costs follows what changed.
    virtual void Write(const std::string& key);
    /// Fills the record from what the preferences hold under its key. False, with the record half filled, when nothing
    /// of it is stored or none of it can be read, and a new one is made.
    virtual bool Read(const std::string& key);

    void Save();
    void SaveAndNotify(const IObserver::Scopes& scopes);

    /// The observer is notified at once.
    void Subcribe(IObserver& observer, const IObserver::Scopes& scopes);
    void Unsubcribe(IObserver& observer) { _provider.Unsubcribe(observer); }
    void Notify(const IObserver::Scopes& scopes) { _provider.Notify(*this, scopes); }

    /// Asks for a write at the next pause or periodic check.
    bool dirty = false;

protected:
    /// For `OnLoad`: brings a value that no play leads to back within its limits, and logs that.
    void Mend(std::string_view name, int& value, int least, int most = std::numeric_limits<int>::max()) const;

private:
    ObserverProvider _provider;
};

/// Who the player is, for a game with accounts.
class BasicUserData : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "BasicUserData";

    static BasicUserData& Ins();

    std::string_view TypeName() const override { return TYPE_NAME; }
    void Fields(engine::Archive& field) override;

    std::optional<std::string> userID;
    std::string userName;
    std::optional<std::string> facebookID;
    bool soundOn = true;
    bool musicOn = true;
};
