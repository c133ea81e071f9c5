/*
 * Keeps a tile's looks in step with its number, selection and enabled state, and takes it off the
 * board. Number and wood are separate sprites, so greying the one leaves the other alone.
 */
#include "playable/ad/playable_block.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "numberpair/board/model/game_defines_data.h"
#include "playable/ad/playable_game.h"
#include "playable/rules.h"

// Call this before disabling the tile: it records the number's present colour as the one SetEnable
// restores, which would then be the grey. The random grain is kept so that selecting changes the
// wood's state but not its grain.
void PlayableBlock::SetNumber(int number) {
    Number = number;
    _refs.spriteNumber->SetSprite(_refs.numberRef[number]);
    _defaultNumberColor = _refs.spriteNumber->GetColor();
    _numTextureRand = engine::EffectRandom().Range(0, GameDefinesData::Ins()->NumBlock());
    ShowWood(false);
}

void PlayableBlock::SetSelected(bool selected) {
    ShowWood(selected);
    engine::log::Info("GridPos X:{} Y:{}", GridPos.x, GridPos.y);
}

void PlayableBlock::ShowWood(bool selected) {
    _refs.spriteBlock->SetSprite(GameDefinesData::Ins()->GetBlock(_numTextureRand, selected));
}

void PlayableBlock::SetEnable(bool enable) {
    constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

    NumberCell::SetEnable(enable);
    _refs.spriteNumber->SetColor(enable ? _defaultNumberColor : GREY);
}

bool PlayableBlock::IsCanMerge(const PlayableBlock& other) const {
    return Number == other.Number && playable::AreTouching(GridPos, other.GridPos);
}

void PlayableBlock::MoveDown(int rows) {
    engine::log::Info("LastGrid:{0},{1} new = {0},{2}", GridPos.x, GridPos.y, GridPos.y - rows);
    NumberCell::MoveDown(rows);
}

// The game is told first, while GridPos can still be read from a living tile.
void PlayableBlock::DestroyBlock() {
    Playable::PlayableGame::Ins->RemoveBlock(GridPos);
    DestroyObject();
}
