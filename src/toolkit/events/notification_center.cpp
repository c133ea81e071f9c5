/*
 * Keeps a list of observers for each name and posts by sending every live observer a message of
 * that name. Empty names are logged and ignored, and so is a post to a name without a list.
 */
#include "toolkit/events/notification_center.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "toolkit/collections/list_ext.h"

engine::Ref<NotificationCenter> NotificationCenter::DefaultCenter() {
    static engine::Ref<NotificationCenter> center;

    // The search is repeated on each call until it yields a center, and again once the cached one
    // is gone.
    if (center) return center;
    if (const auto holder = engine::FindObject(DEFAULT_CENTER_NAME))
        center = holder->GetComponent<NotificationCenter>();
    return center;
}

void NotificationCenter::AddObserver(engine::Ref<engine::Component> observer, const std::string& name,
                                     engine::Ref<engine::Component> /*sender*/) {
    if (name.empty()) return engine::log::Info("Null name specified for notification in AddObserver.");
    Observers& observers = _notifications[name];
    if (!toolkit::Contains(observers, observer)) observers.push_back(observer);
}

void NotificationCenter::RemoveObserver(engine::Ref<engine::Component> observer, const std::string& name) {
    const auto found = _notifications.find(name);
    if (found == _notifications.end()) return;
    std::erase(found->second, observer);
    // Without its last observer the name leaves the map, so a later post logs that no list was
    // found.
    if (found->second.empty()) _notifications.erase(found);
}

void NotificationCenter::PostNotification(engine::Ref<engine::Component> sender, std::string name, Data data) {
    PostNotification({std::move(sender), std::move(name), std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
    const std::string& name = notification.name;
    if (name.empty()) return engine::log::Info("Null name sent to PostNotification.");
    const auto found = _notifications.find(name);
    if (found == _notifications.end()) return engine::log::Info("Notify list not found in PostNotification: {}", name);

    std::erase_if(found->second, [](const auto& observer) { return !observer; });
    // The copy lets a handler add or remove observers, even erase this list, during the walk. One
    // added meanwhile waits for the next post; one removed meanwhile still gets this message.
    for (const engine::Ref<engine::Component>& observer : Observers(found->second)) {
        if (observer) observer->SendMessage(name, notification);
    }
}
