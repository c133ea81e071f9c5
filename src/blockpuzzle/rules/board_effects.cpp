// What the board shows without changing: the previews under a dragged piece, and its whole-board animations.

#include <ranges>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/tile.h"
#include "engine/render/particles.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/collections/shuffle.h"

using namespace blockpuzzle;

namespace {

// By day a vertical band is faint, at an alpha of about 0.39, and a horizontal one is solid.
// Otherwise both are the same faint white.
Color LineFlagColor(bool isVertical) {
    constexpr float FAINT = 100 / 255.0f;

    if (!ThemeModeController::IsDayMode()) return Color::White().WithAlpha(FAINT);
    return Utilities::GetColorFromRGB(200, 200, 200).WithAlpha(isVertical ? FAINT : 1);
}

}  // namespace

// The hint goes onto the background cells, so matrixFill and the rules are unaffected. Cells are
// only added to the set; the caller clears the previous preview first, as CheckBlockIsValid does.
void Board::HighlightForSelectedBlock(const Block& block) {
    for (const Vec2i place : block.matrix.Places()) {
        const Vec2i cell = block.topLeftIndex + place;
        if (!block.matrix[place] || !IsOnBoard(cell)) continue;
        matrix[cell]->SetTileHint(block.matrix[place]->GetSpriteTile());
        highlightedTiles |= Cells::Of(cell);
    }
}

void Board::ClearHighlightedTiles() {
    // The set is emptied as it is read, so a second call has nothing to do.
    for (const Vec2i cell : std::exchange(highlightedTiles, {}).List()) matrix[cell]->SetTileBg(true);
}

void Board::ShowHLRowsAndCols(const Clears& clears, const Block& block) {
    // The cells add up over several calls until ClearHighLightBlock empties the set. Only tiles
    // already on the board light up, since TilesOn skips empty places.
    _wouldClear |= clears.Covered();
    for (const auto& tile : TilesOn(clears.Covered())) tile->ShowHighLight(block.currentSprite, block.shapeIndex);
}

void Board::ClearHighLightBlock() {
    // The tiles are looked up afresh, so a cell that was cleared since the preview is simply
    // passed over.
    for (const auto& tile : TilesOn(std::exchange(_wouldClear, {}))) tile->HideHighLight();
}

void Board::ChangeBlockToSpBlockHit(const render::Sprite& sp) {
    for (const auto& tile : TilesOn(_wouldClear)) tile->UpdateSpBlock(sp);
}

// Each band is compared with what is wanted now, so repeating the same clears leaves standing
// bands alone without flicker. Empty clears fade all of them out.
void Board::HighlightRowsAndColsCanClear(const Clears& clears) {
    for (int line = 0; line < BOARD_SIZE; ++line) {
        UpdateLineFlag(listLineVerFlag[line], true, line, clears.vertical[line]);
        UpdateLineFlag(listLineHozFlag[line], false, line, clears.horizontal[line]);
    }
}

void Board::UpdateLineFlag(engine::Ref<render::SpriteRenderer>& flag, bool isVertical, int line, bool isWanted) {
    constexpr float FADE_SECONDS = 0.2f;

    if (isWanted && !flag) {
        const Color color = LineFlagColor(isVertical);
        const engine::Template& source = isVertical ? _refs.lineVerTemplate : _refs.lineHozTemplate;
        flag = engine::Instantiate<render::SpriteRenderer>(source, this);
        flag->SetLocalPosition(isVertical ? GetPositionRow(line) : GetPositionCol(line));
        flag->SetColor(color.WithAlpha(0));
        tween::Fade(flag, color.a, FADE_SECONDS).Ease(Ease::Linear);
    } else if (!isWanted && flag) {
        // The slot is freed before the fade, so a line wanted again meanwhile gets a new band. The
        // running tween is stopped first, or a fade-in could work against the fade-out. The
        // callback holds the last band until it is destroyed.
        const auto leaving = std::exchange(flag, {});
        tween::KillTarget(leaving);
        tween::Fade(leaving, 0, FADE_SECONDS).Ease(Ease::Linear).OnComplete(leaving, [leaving] {
            leaving->DestroyObject();
        });
    }
}

void Board::FadeInBoard(engine::Action fadeInDone) {
    constexpr float WAVE_AT = 0.3f, SECONDS_PER_RING = 0.13f, DONE_AT = SECONDS_PER_RING * BOARD_SIZE;
    constexpr float FIRST_SOUND_AT = 0.4f, SECOND_SOUND_AT = 0.6f;

    // The wave is shared with FadeOutBoardGameOver, so whichever one is running is ended before
    // another effect starts, in a journey too.
    _wave.Kill();
    if (GameController::IsJourneyMode()) return FadeInBoardJourney(fadeInDone);

    _refs.black->SetActive(true);
    _refs.particleEffect->Play();
    // Each step away from the centre starts its fade 0.13 s later. The last one, at distance 4,
    // starts at 0.3 + 0.13 * 4 = 0.82 s, and the overlay goes at 0.13 * 9 = 1.17 s.
    for (int distance = 0; distance <= CENTRE.x; ++distance) {
        for (const Vec2i cell : CellsAround(distance).List()) {
            matrix[cell]->FadeInTileHL(ThemeModeController::GetSpriteBlockObject(IntroColor(cell)));
            matrix[cell]->FadeOutTileHL(WAVE_AT + SECONDS_PER_RING * distance);
        }
    }
    _wave = tween::Sequence(this)
                .InsertCallback(FIRST_SOUND_AT, [] { SoundManager::Play(SoundManager::SOUND_NEW_GAME_BRIGHT); })
                .InsertCallback(SECOND_SOUND_AT, [] { SoundManager::Play(SoundManager::SOUND_NEW_GAME); })
                .InsertCallback(DONE_AT, [this, fadeInDone] {
                    _refs.black->SetActive(false);
                    engine::Invoke(fadeInDone);
                });
}

void Board::FadeInBoardJourney(const engine::Action& fadeInDone) {
    // Takes off the faces that FadeOutBoardGameOver may have left on the background cells.
    for (const engine::Ref<Tile>& background : matrix) background->HideHighLight();
    engine::Invoke(fadeInDone);
}

void Board::FadeOutBoardGameOver(engine::Action fadeOutDone) {
    constexpr float SECONDS_PER_CELL = 0.015f;

    _wave.Kill();
    // A stopped opening wave can no longer hide its overlay at the end, so that is done here.
    _refs.black->SetActive(false);
    _wave = tween::Sequence(this);
    for (int y = matrixHeight - 1; y >= 0; --y) {
        for (int x = matrixWidth - 1; x >= 0; --x) {
            // Empty cells are picked while the sequence is built, from the bottom right, row by
            // row up to the top left. Later changes to the board do not alter the list. A wholly
            // empty board takes 81 * 0.015 = 1.215 s to fill.
            if (matrixFill(x, y)) continue;
            const auto face = ThemeModeController::GetSpriteBlockObject(ThemeModeController::GetRandomSpriteBlock());
            _wave.AppendCallback([background = matrix(x, y), face] { background->ShowHighLight(face, -1); })
                .AppendInterval(SECONDS_PER_CELL);
        }
    }
    // Stands outside the loop, so the callback is scheduled even on a full board, where no cell is
    // left to fill.
    _wave.AppendInterval(SECONDS_PER_CELL).AppendCallback([fadeOutDone] { engine::Invoke(fadeOutDone); });
}

void Board::RandomIces(float delayTime) {
    constexpr size_t ICE_COUNT = 17;
    constexpr float GROW_SECONDS = 0.125f, STAGGER_SECONDS = 0.09375f;

    // Only cells that are not blocked can freeze. They are shuffled and the first 17 taken, or all
    // of them when fewer are free.
    std::vector<Vec2i> cells = (~GetField().Blocked()).List();
    Utils::Shuffle(cells);
    for (const Vec2i cell : cells | std::views::take(ICE_COUNT)) {
        const engine::Ref<engine::Object> ice = engine::Instantiate(_refs.tileIceTemplate, this);
        ice->SetName(fmt::format("Tile Ice {} - {}", cell.x, cell.y));
        ice->SetLocalPosition(CellPosition(cell));
        // At scale 0 the ice stays out of sight until its own delay has passed.
        ice->SetScale(0);
        tween::Scale(ice, tileScale, GROW_SECONDS).Delay(delayTime).OnStart(ice, [] {
            SoundManager::Play("IceAppear");
        });
        // Each ice starts a little after the one before. With all 17, the last starts 16 * 0.09375
        // = 1.5 s after the first and is full size 0.125 s later.
        delayTime += STAGGER_SECONDS;
    }
}

void Board::GameOverByBombExplode() {
    GameController::instance->GameOver(true);
}
