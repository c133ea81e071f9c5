// The board view's frames, hints and connectors.

#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/hint_connector.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"

using numberpair::TileRef;
using Bar = engine::Ref<render::SpriteRenderer>;

namespace {

// The kinds that `ReleaseAllNumberFrame(ChooseFrame::Hint)` treats as one. A kind that
// `HintKindOf` can return belongs in this list too, or its frames would outlive that call.
bool IsHintKind(ChooseFrame kind) {
    return kind == ChooseFrame::Hint || kind == ChooseFrame::GemHint || kind == ChooseFrame::HintTutorial;
}

// The tutorial is asked first, so there even a gem cell gets the tutorial's frame. `SetHintFrames`
// asks again when it takes a frame off, and must get the same answer as when it put it on, because
// the kind is part of the frame's key.
ChooseFrame HintKindOf(const ZqBoardItemData& cell) {
    if (numberpair::InTutorial()) return ChooseFrame::HintTutorial;
    return cell.IsGem() ? ChooseFrame::GemHint : ChooseFrame::Hint;
}

/// The bar lies on the list and not on its tile, so that it runs under the tiles and shows when that tile does not.
Bar LayBar(const numberpair::ConnectorBar& shape, const ZqBoardItemObject& tile,
           const engine::Ref<engine::Object>& content) {
    constexpr float BAR_UNIT = 1.25f;

    const Bar bar = engine::Instantiate<render::SpriteRenderer>(tile.hintConnector(), content);
    bar->SetPosition(tile.ToWorld(shape.position + ZqBoardItemObject::POS_TEXT_NUMBER));
    bar->SetLocalRotation(shape.angle);
    // Only the width follows the shape: a length of 2 gives 2.5, while the height stays as the
    // template has it.
    bar->SetSize({shape.length * BAR_UNIT, bar->Size().y});
    return bar;
}

/// One after the other.
void GrowBars(const std::vector<Bar>& bars) {
    constexpr float SECONDS = 0.2f;

    // The bars share the time: two get 0.1 seconds each, and the second starts at 0.1, just as the
    // first is full.
    const float share = SECONDS / static_cast<float>(bars.size());
    float delay = 0;
    for (const Bar& bar : bars) {
        bar->SetScale({0, 1});
        tween::ScaleX(bar, 1, share).Delay(delay);
        delay += share;
    }
}

void FlashBars(const std::vector<Bar>& bars) {
    constexpr float SECONDS = 0.4f;

    for (const Bar& bar : bars) {
        bar->SetAlpha(0);
        // `InQuart` holds the height back while the bar fades in: at half time only 0.5^4, about 6
        // percent, is gone. Both tweens last equally long, so the bar is destroyed when it is
        // flat.
        tween::ScaleY(bar, 0, SECONDS).Ease(Ease::InQuart);
        tween::Fade(bar, 1, SECONDS).OnComplete(bar, [bar] { bar->DestroyObject(); });
    }
}

}  // namespace

engine::Ref<ZqChooseFrame> ZqGameBoardUI::GetChooseFrame() {
    const engine::Ref<ZqChooseFrame> frame = _chooseFramePool.GetFreeObject();
    // A frame that shrank away in `SetEnableChooseFrame` comes back from the pool with a scale of
    // 0.
    frame->SetScale(1);
    return frame;
}

void ZqGameBoardUI::SetEnableChooseFrame(TileRef it, bool enable, ChooseFrame frameType) {
    constexpr float SHRINK_SECONDS = 0.25f;

    const FrameKey key(it->GetId(), frameType);
    if (enable) {
        // A new key gets an empty entry here, which the next line fills. Enabling the same kind on
        // a tile twice reuses its frame instead of taking a second one from the pool.
        engine::Ref<ZqChooseFrame>& frame = _chooseFrames[key];
        if (!frame) frame = GetChooseFrame();
        frame->SetFrame(frameType, it->obj);
        return;
    }

    const auto shown = _chooseFrames.find(key);
    if (shown == _chooseFrames.end()) return;

    // The key is captured by value because the shrink calls this after the method has returned.
    // Until then the entry stays in the map.
    const auto release = [this, key] { ReleaseFrames([&](const FrameKey& other) { return other == key; }); };
    if (frameType == ChooseFrame::Swap && shown->second) {
        ZqGameAnimation::DoScale(shown->second, 0, SHRINK_SECONDS, Ease::OutQuad, release);
    } else {
        release();
    }
}

void ZqGameBoardUI::ReleaseFrames(const std::function<bool(const FrameKey&)>& matches) {
    std::erase_if(_chooseFrames, [&](const auto& entry) {
        const auto& [key, frame] = entry;
        if (!matches(key)) return false;
        if (frame) {
            // Back under the view first, so that a frame waiting in the pool does not hang on a
            // tile, which is pooled itself.
            frame->SetParent(this);
            frame->GetBackPool();
        }
        return true;
    });
}

void ZqGameBoardUI::ReleaseAllNumberFrame() {
    ReleaseFrames([](const FrameKey&) { return true; });
}

void ZqGameBoardUI::ReleaseAllNumberFrame(ChooseFrame type) {
    ReleaseFrames([type](const FrameKey& key) {
        return type == ChooseFrame::Hint ? IsHintKind(key.second) : key.second == type;
    });
}

void ZqGameBoardUI::UnselectAllTiles() {
    const engine::Ref<GameRef> page = numberpair::PageInPlay();
    if (!page) return;
    // The page's list is emptied before the first tile is told, so the loop runs over its own copy
    // and nothing that `SetSelect` sets off can change it.
    for (const auto& tile : std::exchange(page->BoardLogic.tilesOnHighlight, {})) {
        if (tile) tile->SetSelect(false);
    }
}

void ZqGameBoardUI::EnableHint(ZqBoardItemData it1, ZqBoardItemData it2) {
    ReleaseAllChosenTile();
    _hintHighlightTiles = {it1, it2};
    SetHintFrames(true);
    _refs.view->ScrollToLine(it1.y);
}

void ZqGameBoardUI::DisableHintHighlight() {
    // The frames go first, since `SetHintFrames` finds them through the list that is emptied next.
    SetHintFrames(false);
    _hintHighlightTiles.clear();
    numberpair::Manager().SetCanGetNewHint(true);
}

void ZqGameBoardUI::SetHintFrames(bool enable) {
    for (const ZqBoardItemData& cell : _hintHighlightTiles) {
        const TileRef tile = _dynamicBoard.Get(cell.x, cell.y);
        if (tile) SetEnableChooseFrame(tile, enable, HintKindOf(cell));
    }
}

/// A hint is over as soon as one of its tiles is cleared.
void ZqGameBoardUI::DisableHint(const TileRef& it) {
    const auto wears = [&](ChooseFrame kind) { return _chooseFrames.contains({it->GetId(), kind}); };
    // One hint can pair a gem with a plain number, so finding either kind on this tile releases
    // both kinds across the whole board, the partner's frame included.
    if (wears(ChooseFrame::Hint) || wears(ChooseFrame::GemHint)) {
        ReleaseFrames(
            [](const FrameKey& key) { return key.second == ChooseFrame::Hint || key.second == ChooseFrame::GemHint; });
    }
    if (wears(ChooseFrame::HintTutorial)) ReleaseAllNumberFrame(ChooseFrame::HintTutorial);
}

bool ZqGameBoardUI::CanDrawHintConnector(const ZqBoardItemData& it1, const ZqBoardItemData& it2) {
    return !numberpair::Touches(it1.Position(), it2.Position());
}

void ZqGameBoardUI::DrawHintConnector(const ZqBoardItemData& it1, const ZqBoardItemData& it2, bool fromBooster) {
    // The order of the arguments does not matter for this: the same one of the two tiles holds the
    // bars either way.
    const ZqBoardItemData& first = numberpair::ComesFirst(it1.Position(), it2.Position()) ? it1 : it2;
    const TileRef item = _dynamicBoard.Get(first.x, first.y);
    if (!item) return;

    ZqBoardItemObject& tile = *item->obj;
    std::vector<Bar> bars;
    for (const numberpair::ConnectorBar& shape : numberpair::ConnectorBars(it1.Position(), it2.Position())) {
        bars.push_back(LayBar(shape, tile, _refs.view->Content()));
    }
    // This removes the bars of an earlier hint. It has to come before the new ones are stored in
    // the same fields, or it would destroy those.
    tile.DestroyHintConnector();
    tile.firstHintConnector = bars.front();
    if (bars.size() > 1) tile.secondHintConnector = bars.back();

    if (fromBooster) {
        GrowBars(bars);
        numberpair::Manager().showingHintConnector = true;
    } else {
        FlashBars(bars);
    }
}

void ZqGameBoardUI::HideHintConnectors() {
    ForEachTile(&ZqBoardItemObject::HideHintConnector);
    // Ends what `DrawHintConnector` marked for a booster. `DestroyExistedHintConnectors` leaves
    // this flag as it is.
    numberpair::Manager().showingHintConnector = false;
}

void ZqGameBoardUI::DestroyExistedHintConnectors() {
    ForEachTile(&ZqBoardItemObject::DestroyHintConnector);
}
