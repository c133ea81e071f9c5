/*
 * Keeps the table of who listens to which event. The listeners of an event share one signature,
 * set by the first to be added; adding, removing and fetching them are checked against it, and a
 * mismatch throws. An event leaves the table with its last listener, and its signature goes with
 * it. The table and the set of permanent events are shared by all callers.
 */
#include "toolkit/events/event_center.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "toolkit/util/type_name.h"

namespace {

/// An event is in the table only while it has listeners.
struct Entry {
    const std::type_info* type;
    std::vector<std::shared_ptr<void>> listeners;
};

std::map<GameEvent, Entry> eventTable;
std::set<GameEvent> permanentMessages;

std::string NameOf(GameEvent event) {
    switch (event) {
        case GameEvent::WatchVideoSuccess: return "WatchVideoSuccess";
        case GameEvent::GameRestart: return "GameRestart";
    }
    return std::to_string(static_cast<int>(event));
}

// The event must be in the table already, or `at` throws; both callers see to that first.
void CheckSignature(GameEvent event, const std::type_info& type, std::string_view verb, std::string_view participle) {
    const std::type_info& current = *eventTable.at(event).type;
    if (current == type) return;
    throw ListenerException(
        fmt::format("Attempting to {} listener with inconsistent signature for event type {}. Current listeners have "
                    "type {} and listener being {} has type {}",
                    verb, NameOf(event), toolkit::FullTypeName(current), participle, toolkit::FullTypeName(type)));
}

}  // namespace

void EventCenter::Add(GameEvent event, const std::type_info& type, Listener listener) {
    // An existing entry keeps its type and a new one takes `type`, so the check below can fail
    // only for an event that was there before, and does so before its list changes.
    Entry& entry = eventTable.try_emplace(event, Entry{&type}).first->second;
    CheckSignature(event, type, "add", "added");
    entry.listeners.push_back(std::move(listener));
}

void EventCenter::Remove(GameEvent event, const std::type_info& type, const Listener& listener) {
    if (!eventTable.contains(event)) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.",
            NameOf(event)));
    }
    CheckSignature(event, type, "remove", "removed");

    std::vector<Listener>& listeners = eventTable.at(event).listeners;
    // Searches from the end, so a listener added twice loses its later place: A, B, A becomes A,
    // B. Stepping on once before `base()` gives the forward iterator to the same element.
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    if (listeners.empty()) eventTable.erase(event);
}

std::vector<EventCenter::Listener> EventCenter::ListenersOf(GameEvent event, const std::type_info& type) {
    const auto found = eventTable.find(event);
    if (found == eventTable.end()) return {};
    if (*found->second.type != type) {
        throw BroadcastException(
            fmt::format("Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
                        NameOf(event)));
    }
    // A copy, so the caller can go through it while listeners come and go in the table; the shared
    // pointers keep them alive meanwhile.
    return found->second.listeners;
}

// The mark is kept apart from the table, so an event can be marked before it has listeners and
// stays marked when they are gone.
void EventCenter::MarkAsPermanent(GameEvent event) {
    permanentMessages.insert(event);
}

void EventCenter::Cleanup() {
    std::erase_if(eventTable, [](const auto& entry) { return !permanentMessages.contains(entry.first); });
}

void EventCenter::PrEGameEventEventTable() {
    engine::log::Info("\t\t\t=== MESSENGER PrEGameEventEventTable ===");
    for (const auto& [event, entry] : eventTable) {
        engine::log::Info("\t\t\t{}\t\t{}", NameOf(event), toolkit::FullTypeName(*entry.type));
    }
    engine::log::Info("\n");
}
