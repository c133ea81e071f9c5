#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/render/sprite.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/board/model/level_design.h"
#include "toolkit/singleton/singleton_script_object.h"

/// The number board's data asset: its wooden blocks, its level designs, and the choice of when a design is used.
class GameDefinesData : public SingletonScriptObject<GameDefinesData> {
public:
    static constexpr std::string_view TYPE_NAME = "GameDefinesData";
    static constexpr int GEM_TILE_COLOR_AMOUNT = 5;
    static constexpr int NUM_HINT_WHEN_START = 3;
    /// From a line's flash to its fade.
    static constexpr float CLEARING_LINES_INTERVAL = 0.4f;

    struct Art {
        /// The same blocks at the same indexes.
        std::vector<render::Sprite> blockNormal, blockSelected;
        render::Sprite blockBrush;
    };

    GameDefinesData() = default;
    GameDefinesData(Art art, std::vector<int> sceneIds) : _art(std::move(art)), _scenIDx(std::move(sceneIds)) {}

    /// Score mode's designs also serve the daily challenges.
    LevelDesignCollection JourneyScoreCollection, JourneyGemCollection, JourneyBlockCollection;

    int NumBlock() const { return static_cast<int>(_art.blockNormal.size()); }
    render::Sprite GetBlock(int idx, bool isSelected) const;
    render::Sprite GetBlockBrush() const { return _art.blockBrush; }
    int GetSceneId(int id) const { return _scenIDx.at(id); }

    /// The design that the mode has come to in journey play.
    const LevelDesign& GetLevelDesign(GameMode gameMode) const;
    /// A daily challenge's design depends on its day of the year alone. Choosing it reseeds the game's generator.
    const LevelDesign& GetLevelDesignScore(GamePlay gamePlay, engine::DateTime date) const;
    /// Always the same answer for one day, or one journey level. Asking reseeds the game's generator.
    static bool IsUsingLevelManual(GamePlay gamePlay, engine::DateTime date);

private:
    Art _art;
    std::vector<int> _scenIDx;
};
