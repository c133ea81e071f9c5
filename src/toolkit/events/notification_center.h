#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Delivers notifications by name: each observer's object gets the message of that name (see
/// `Component::HandleMessage`), with the `Notification` as its argument.
class NotificationCenter : public engine::Component {
public:
    using Data = std::map<std::string, std::any>;

    struct Notification {
        engine::Ref<engine::Component> sender;
        std::string name;
        Data data;
    };

    static constexpr const char* DEFAULT_CENTER_NAME = "Default Notification Center";

    /// The center on the object of that name, or none while there is no such object.
    static engine::Ref<NotificationCenter> DefaultCenter();

    /// An observer hears a name from every sender, and once however often it is added.
    void AddObserver(engine::Ref<engine::Component> observer, const std::string& name,
                     engine::Ref<engine::Component> sender = {});
    void RemoveObserver(engine::Ref<engine::Component> observer, const std::string& name);

    void PostNotification(engine::Ref<engine::Component> sender, std::string name, Data data = {});
    void PostNotification(const Notification& notification);

    void Awake() override { KeepAcrossScenes(); }

private:
    using Observers = std::vector<engine::Ref<engine::Component>>;

    std::map<std::string, Observers> _notifications;
};
