/*
 * Switches a tile between its normal, selected, highlighted and stripped looks, and draws the bars
 * that join a matched pair. The normal sprite is remembered in SetNumber and put back on
 * deselection, so the number has to be set before the tile is first selected.
 */
#include "playable/tutorial/playable_block_stage_two.h"

#include "numberpair/board/model/zq_board_item_data.h"
#include "playable/tutorial/playable_game_stage_two.h"

void PlayableBlockStageTwo::SetNumber(int number) {
    Number = number;
    _spNormalBlock = _refs.spriteBlock->GetSprite();
    _refs.txtNumber->SetText(std::to_string(number));
}

void PlayableBlockStageTwo::SetSelected(bool isSelected) {
    _refs.spriteBlock->SetSprite(isSelected ? _refs.spSelectedBlock : _spNormalBlock);
}

void PlayableBlockStageTwo::ResetBlock() {
    Highlight(false);
    SetSelected(false);
    SetEnable(false);
}

void PlayableBlockStageTwo::HideUI() {
    Highlight(false);
    _refs.txtNumber->SetActive(false);
    _refs.bg->SetActive(false);
}

bool PlayableBlockStageTwo::IsCanMerge(const PlayableBlockStageTwo& block) const {
    // A tile holding half the sum would otherwise match itself.
    return &block != this && Number + block.Number == numberpair::PAIR_SUM;
}

void PlayableBlockStageTwo::ShowConnector(const std::vector<numberpair::ConnectorBar>& bars) {
    constexpr float FADE_SECONDS = 0.4f;

    for (const auto& earlier : std::exchange(_connectorBars, {})) {
        // A bar destroys itself when its fade ends but its entry stays in the list, hence the
        // test.
        if (earlier) earlier->DestroyObject();
    }
    for (const numberpair::ConnectorBar& shape : bars) {
        // The bar is a child of this tile, so its position and angle are relative to the tile.
        const auto bar = engine::Instantiate<render::SpriteRenderer>(_refs.hintConnector, this);
        bar->SetLocalPosition(shape.position);
        bar->SetLocalRotation(shape.angle);
        bar->SetScale({shape.length, 1});
        bar->SetAlpha(0);
        tween::Fade(bar, 1, FADE_SECONDS).OnComplete(bar, [bar] { bar->DestroyObject(); });
        _connectorBars.push_back(bar);
    }
}

void PlayableBlockStageTwo::DestroyBlock() {
    PlayableGameStageTwo::Ins->RemoveBlock(GridPos);
    DestroyObject();
}
