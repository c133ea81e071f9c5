#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct RoutineHandle::Run {
    Routine routine;
    Ref<Component> owner;
    int64_t waitingSince = 0;
    bool ended = false;
};

/// The engine's own bookkeeping of every object: who wakes, who is updated, who is destroyed, and when.
class World {
public:
    static World& Get();

    // The tree.
    Object& ActiveRoot();
    Object& PersistentRoot();
    std::vector<Ref<Object>> Roots();
    /// A scene root that holds its objects asleep until `Build` ends.
    Ref<Object> AddScene(std::string name, bool makeActive);
    Ref<Object> Create(std::string name, Object& parent, bool asleep = false);
    void Build(Object& root, const Template::Build& build);
    void Move(Object& object, Object& parent);
    /// Brings the hooks in line after a change of the object's switch or parent.
    void Refresh(Object& object);
    void Refresh(Component& component);

    void DestroyLater(Node& node) { _doomed.emplace_back(&node); }
    void DestroyNow(Object& object);

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);

    // The frame.
    void RunStarts();
    void RunPhase(Phase phase);
    void RunRoutines(bool atEndOfFrame);
    void DestroyDoomed();
    /// Calls a hook on every awake component of an active object.
    void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);
    void DestroyEverything();

    /// While there is a cover, only its tree takes part in the frame.
    void SetCover(Ref<Node> cover) { _cover = std::move(cover); }
    bool IsCovered() const { return static_cast<bool>(_cover); }
    bool TakesPart(const Node& node) const { return !_cover || node.IsWithin(*_cover); }

private:
    static constexpr int PHASE_COUNT = 4;

    void UpdateActiveFlags(Object& object, std::vector<Ref<Component>>& affected);
    void MarkDying(Object& object, std::vector<Ref<Component>>& components);
    void Retire(const std::vector<Ref<Component>>& components);
    void ExpireTree(Object& object);
    void DestroyNow(Component& component);
    std::unique_ptr<Object> Detach(Object& object);
    void Enlist(Component& component);
    void Advance(RoutineHandle::Run& run);

    std::vector<std::unique_ptr<Object>> _roots;
    Ref<Object> _activeRoot, _persistentRoot;
    Ref<Node> _cover;

    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _listed[PHASE_COUNT];
    std::vector<std::shared_ptr<RoutineHandle::Run>> _routines;

    std::vector<Ref<Node>> _doomed;
    std::vector<std::unique_ptr<Node>> _graveyard;
};

/// For the frame loop: carries out the loads and unloads asked for.
void ChangeScenes();

}  // namespace engine
