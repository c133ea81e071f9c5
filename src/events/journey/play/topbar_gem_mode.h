#pragma once

#include <vector>

#include "events/journey/play/gem_ui.h"

/// A bar of target counters: above the block board in a journey level, and above the number board in Gem mode.
class TopbarGemMode : public engine::Component {
public:
    struct Refs {
        engine::Template templateGem;
        /// The row of a journey level's slots. Gem mode's stand in the bar itself, and need neither of these.
        engine::Ref<engine::Node> gemSlotHolder;
        engine::Ref<ui::Label> tmpLevel;
    };

    explicit TopbarGemMode(Refs refs) : _refs(std::move(refs)) {}

    /// Builds a journey level's slots. They stay invisible until the intro's items land on them.
    void InitTopBar();
    /// Builds Gem mode's counters, with their pictures off until the opening's gems land on them.
    void TopBar();

    /// `amount` items have arrived, as the `index`-th of their clear.
    void UpdateTargetBar(TileType type, int key, int amount, int index);
    void UpdateGemTarget(int key, int amount, TileType type, int index);
    void UpdateVaseTarget(int amount);

    // These give none, or the origin, when the bar has no such slot.

    engine::Ref<GemUI> GetGemTarGetFromIndex(int index) const;
    engine::Ref<GemUI> GetVaseTarget() const;
    engine::Ref<GemUI> GetGemTarGetFromId(TileType type, int typeSuffix) const;
    Vec2 GetGemPos(int typeSuffix) const;
    /// The picture of a gem's slot, for a flying copy.
    engine::Ref<ui::Image> GetGemImg(int typeSuffix) const;

    const std::vector<engine::Ref<GemUI>>& GetGemUIsList() const { return _gemUIList; }
    void SetActivateGem(bool active);
    void CheatPassJourney();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearSlots();
    engine::Ref<GemUI> AddSlot(const engine::Ref<engine::Node>& parent, const journey::Goal& goal);
    /// Brings Gem mode's counts up to date and leaves the pictures as they are: every show of the page asks for this
    /// too, also while the opening still holds the gems back.
    void ShowGemModeCounts();

    Refs _refs;
    std::vector<engine::Ref<GemUI>> _gemUIList;
};
