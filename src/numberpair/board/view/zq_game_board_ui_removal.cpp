// How the board view takes emptied lines away. The model has dropped them already; the view catches up at the end.

#include <numeric>

#include "engine/base/log.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "toolkit/audio/sound_manager.h"

using numberpair::BlockTouches;
using numberpair::InTutorial;
using numberpair::Manager;
using numberpair::TileRef;

void ZqGameBoardUI::RemoveLines(const std::vector<int>& lineIndexes, const std::vector<int>& scores,
                                const numberpair::Grid& boardData) {
    if (lineIndexes.empty()) return;

    engine::log::Info("[Game] Start remove lines");
    BlockInput(false);
    BlockTouches(true);
    SoundManager::Play(SoundManager::SOUND_ROW_CLEAR);
    // `Combine` adds the pair's own score to the same sum when a line goes, so one pop-up shows
    // both.
    Manager().AddSumScore(std::accumulate(scores.begin(), scores.end(), 0));

    // A cleared stage is the game's to celebrate, and to unblock.
    Manager().IsRemovingLine = !numberpair::IsClearStage(boardData);
    if (!Manager().IsRemovingLine) {
        engine::log::Info("[Game] End remove lines immediately");
        return;
    }
    if (!InTutorial()) ShowRemovalScore(lineIndexes);

    std::map<int, LineAnimationData> sliding;
    std::vector<LineAnimationData> removed;
    // The tiles on the board are still the old ones here, so the indexes count lines as they were
    // before the removal.
    GetSlideAnimationLines(lineIndexes, sliding, removed, false);

    const float pauseSeconds = InTutorial() ? 0.1f : 0.2f;
    // Every step hangs on this new `_lineRemoval`, so that `EndLineRemoval` can stop them all by
    // resetting it.
    const auto removal =
        tween::Sequence(&_lineRemoval.emplace()).AppendInterval(GameDefinesData::CLEARING_LINES_INTERVAL);
    // `ClearingLines` starts for all lines at once, while the appended removals play one after the
    // other.
    for (const LineAnimationData& line : removed) {
        ZqGameAnimation::ClearingLines(line);
        removal.Append(ZqGameAnimation::ZqRemoveLine(line, this, _mode));
    }
    _refs.view->ScrollBeforeRemoveLines(lineIndexes);
    // The lines and the board are captured by value, because this runs long after the method has
    // returned.
    removal.AppendInterval(pauseSeconds).OnComplete([this, sliding, boardData] { SlideLines(sliding, boardData); });
}

void ZqGameBoardUI::ShowRemovalScore(const std::vector<int>& lineIndexes) {
    Vec2 middle(0);
    for (const int line : lineIndexes) {
        // The mean of the line positions: heights of 4 and 2 add 2 and 1, which puts the pop-up at
        // 3.
        middle += _refs.view->GetLine(line).LineObj->Position() / static_cast<float>(lineIndexes.size());
    }
    ShowScore(Manager().sumScore, middle, [this] {
        _inGameHUD->UpdateScoreIngame(_mode);
        Manager().sumScore = 0;
    });
}

void ZqGameBoardUI::GetSlideAnimationLines(const std::vector<int>& lineIndexes,
                                           std::map<int, LineAnimationData>& outAnimationData,
                                           std::vector<LineAnimationData>& outRemoveOrAdd, bool isReadd) const {
    const float step = (isReadd ? -1 : 1) * _refs.view->GetLineHeight();
    const auto hasContent = [](const TileRef& tile) { return tile->obj->Number() >= 0; };

    outAnimationData.clear();
    outRemoveOrAdd.clear();
    for (const int gone : lineIndexes) {
        outRemoveOrAdd.push_back({0, _dynamicBoard.Lines().at(gone)});
        for (int below = gone + 1; below < _dynamicBoard.Height(); ++below) {
            const numberpair::Tiles& tiles = *_dynamicBoard.GetLine(below);
            // Lines that go themselves, and lines in which no tile has a number of 0 or more, have
            // nothing to slide.
            if (toolkit::Contains(lineIndexes, below) || std::ranges::none_of(tiles, hasContent)) continue;
            outAnimationData[below].itemsOnLine = tiles;
            outAnimationData[below].deltaYPosition += step;
        }
    }
}

void ZqGameBoardUI::SlideLines(const std::map<int, LineAnimationData>& lines, numberpair::Grid boardData) {
    BlockTouches(true);

    // Lines that nobody could see sliding need no copies.
    std::vector<LineAnimationData> seen;
    for (const auto& [index, line] : lines) {
        if (_refs.view->IsLineNearWindow(index, line.deltaYPosition)) seen.push_back(line);
    }

    const ZqGameAnimation::SlideCopies copies{std::bind_front(&ZqGameBoardUI::CreateAnimationNumber, this),
                                              std::bind_front(&ZqGameBoardUI::CreateAnimationWood, this)};
    // Needs a removal in progress: `_lineRemoval` is dereferenced to own the slide as well.
    ZqGameAnimation::ZqNumberSlide(&*_lineRemoval, copies, seen, {}, [this, board = std::move(boardData)] {
        engine::log::Info("[Game] End remove lines");
        SetBoard(board);
        // `SetBoard` ends the removal, which unblocks touches, so a won daily game has to block
        // them again afterwards and not before.
        if (numberpair::IsDailyWon()) BlockTouches(true);
    });
}

void ZqGameBoardUI::EndLineRemoval() {
    // Without a removal nothing may happen here, since the last line would lift a block on touches
    // that was set for another reason.
    if (!_lineRemoval) return;

    // The steps are stopped before the copies go back to their pools, so that no tween moves a
    // copy that is free for others to take.
    _lineRemoval.reset();
    _animationNumberPool.GetBackAll();
    _animationWoodPool.GetBackAll();
    Manager().IsRemovingLine = false;
    BlockTouches(false);
}

ZqGameAnimation::PooledSprite ZqGameBoardUI::CreateAnimationNumber(int number) {
    const ZqGameAnimation::PooledSprite copy = _animationNumberPool.GetFreeObject();
    copy->Obj->SetSprite(_refs.numberRef[number]);
    return copy;
}

// The arguments only fit the signature that the slide calls. Each copy shows the same block,
// whatever wood it stands for.
ZqGameAnimation::PooledSprite ZqGameBoardUI::CreateAnimationWood(int, numberpair::TileType) {
    const ZqGameAnimation::PooledSprite copy = _animationWoodPool.GetFreeObject();
    copy->Obj->SetSprite(GameDefinesData::Ins()->GetBlock(0, false));
    return copy;
}
