/*
 * Keeps one process-wide table from scope text to registrations and runs the listeners of a
 * dispatch synchronously. Adding and dispatching both reach a scope through one lookup, which also
 * drops registrations whose owner has died. Each entry point returns early when the singleton is
 * gone.
 */
#include "toolkit/events/event_dispatch.h"

#include <algorithm>

#include "toolkit/collections/list_ext.h"

namespace {

// A value without a name becomes its number, so 9 gives the scope "9", while `Event::Lose` gives
// "Lose".
std::string TextOf(Event event) {
    const char* name = toolkit::NameOf(event);
    return name ? name : std::to_string(static_cast<int>(event));
}

auto OwnedBy(const engine::Owner& owner) {
    return [&owner](const std::shared_ptr<IEventData>& registration) { return registration->Owner == owner; };
}

}  // namespace

toolkit::Scopes::Scopes(std::initializer_list<std::string_view> scopes) : names(scopes.begin(), scopes.end()) {
    if (names.empty()) names.emplace_back();
}

toolkit::Scopes::Scopes(std::initializer_list<Event> scopes) : names(ListExt::Map(scopes, TextOf)) {
    if (names.empty()) names.push_back(TextOf(Event::NONE));
}

void EventDispatch::AddEvent(engine::Owner owner, toolkit::PayloadCallback callback, const toolkit::Scopes& scopes) {
    const engine::Ref<EventDispatch> bus = Ins();
    if (!bus) return;
    for (const std::string& scope : scopes.names) {
        Registrations& registrations = bus->GetEventDatasByScope(scope);
        if (std::ranges::none_of(registrations, OwnedBy(owner))) {
            registrations.push_back(std::make_shared<IEventData>(IEventData{owner, callback}));
        }
    }
}

void EventDispatch::RemoveEvent(const engine::Owner& owner) {
    const engine::Ref<EventDispatch> bus = Ins();
    if (!bus) return;
    // Emptied lists stay in the map, so a `Dispatch` that is walking one keeps a valid reference.
    for (auto& [scope, registrations] : bus->_dispatchMaps) std::erase_if(registrations, OwnedBy(owner));
}

void EventDispatch::Dispatch(const toolkit::Payload& payload, const toolkit::Scopes& scopes) {
    const engine::Ref<EventDispatch> bus = Ins();
    for (const std::string& scope : scopes.names) {
        // Tested for each scope, since a listener may have destroyed the bus.
        if (!bus) return;
        const Registrations& current = bus->GetEventDatasByScope(scope);
        // Walks a copy, because listeners may add or remove registrations. The `Contains` test on
        // the live list then skips those removed meanwhile; it compares pointers, so an owner
        // removed and added again waits for the next dispatch.
        for (const std::shared_ptr<IEventData>& registration : Registrations(current)) {
            const bool stillListens = bus && registration->Owner.IsAlive() && toolkit::Contains(current, registration);
            if (stillListens) registration->ActionCallBack(payload);
        }
    }
}

EventDispatch::Registrations& EventDispatch::GetEventDatasByScope(const std::string& scope) {
    Registrations& registrations = _dispatchMaps[scope];
    std::erase_if(registrations, [](const auto& registration) { return !registration->Owner.IsAlive(); });
    return registrations;
}
