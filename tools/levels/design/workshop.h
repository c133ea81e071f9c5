#pragma once

#include <filesystem>

#include "levels/bot/level_game.h"
#include "levels/design/figure.h"
#include "levels/design/plan.h"

namespace levels {

/// The assets' folder, as far as levels go: their sources, the rules that they are played by, and the files that
/// hold them. Whatever cannot be read or written throws `engine::Error`.
class Workshop {
public:
    explicit Workshop(std::filesystem::path assets);

    const std::vector<Plan>& Plans() const { return _plans; }
    const Rules& GetRules() const { return _rules; }

    /// The levels in the plan's file: a journey's, or those of a level collection's first entry.
    std::vector<LevelData> Committed(const Plan& plan) const;
    /// Replaces them with what the plan makes, and leaves the rest of the file.
    void Make(const Plan& plan) const;
    /// The flaws of the committed levels. To differ from what the plan makes is one.
    std::vector<std::string> Check(const Plan& plan) const;

private:
    std::string Read(const std::string& file) const;
    engine::Json ReadJson(const std::string& file) const;

    std::filesystem::path _assets;
    std::vector<Plan> _plans;
    Figures _figures;
    Rules _rules;
};

}  // namespace levels
