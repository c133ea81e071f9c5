#pragma once

#include <vector>

#include "events/journey/play/gem_ui.h"

/// The row of targets on a journey level's pass and lose popups, revealed one by one.
class TargetBarEndScreen : public engine::Component {
public:
    struct Refs {
        engine::Template templateGem;
        engine::Ref<ui::Image> bg;
    };

    explicit TargetBarEndScreen(Refs refs) : _refs(std::move(refs)) {}

    /// Shows every target ticked, or else what each still lacked. Gives the number of slots.
    int SetTargetBar(bool isWin);
    void ShowStar(const engine::Ref<GemUI>& slot, bool isWin);

private:
    Refs _refs;
    std::vector<engine::Ref<GemUI>> _gemUIList;
};
