/*
 * Hands a component's switch, destruction and routines to the World, and keeps the handler table
 * that `SendMessage` searches.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

Component::Component() : Node(nullptr) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // The new value is always stored, but the World hears only of a real change on a component
    // that has already woken.
    if (std::exchange(_enabled, enabled) != enabled && _object && _awake) World::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Get().StopRoutines(*this);
}

void Component::HandleMessage(std::string name, std::function<void(const std::any&)> handler) {
    // Handlers are found front to back, so the first one of a name answers.
    _handlers.emplace_back(std::move(name), std::move(handler));
}

void Component::HandleMessage(std::string name, Action handler) {
    HandleMessage(std::move(name), [handler = std::move(handler)](const std::any&) { handler(); });
}

}  // namespace engine
