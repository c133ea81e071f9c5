// The board view's tiles, pools and input.

#include "numberpair/board/view/zq_game_board_ui.h"

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/panel_change_language.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/input/collider_event_trigger.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/input/rect_ex.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/pool/engine_object_pooling.h"

using numberpair::TileRef;
using numberpair::Tiles;

namespace {

// The id picks the release function. Number and wood copies share one id, which works because both
// are released in the same way.
constexpr int SPRITE_POOL_ID = 0, EFFECT_POOL_ID = 2;

/// Wraps what `make` gives for a pool that switches it off when it comes back.
template <class T>
auto Wrapping(int poolId, std::function<engine::Ref<T>()> make) {
    // Registered once when the pool is set up, not for each item made.
    ItemWrapper<T>::SetReleaseFunc(poolId, [](engine::Ref<T> item) { item->SetActive(false); });
    return [poolId, make] { return ItemWrapper<T>::Make(poolId, make()); };
}

auto Effects(const engine::Template& source, const engine::Ref<engine::Node>& parent) {
    return Wrapping<render::Particles>(
        EFFECT_POOL_ID, [source, parent] { return engine::Instantiate<render::Particles>(source, parent); });
}

auto SlideCopies(const char* name, int order, const engine::Ref<engine::Node>& parent) {
    return Wrapping<render::SpriteRenderer>(SPRITE_POOL_ID, [name, order, parent] {
        // The order decides what covers what: wood at -1 lies under the number at 0.
        const auto copy = render::AddSprite(parent, name, {}, {"Animation", order});
        copy->SetMasked(true);
        return copy;
    });
}

bool IsDialogShowing() {
    using enum DialogManager::DialogType;
    // Only these four types hold back a press; another dialog type does not count here.
    return std::ranges::any_of(std::array{Win, Common, Setting, GameOver},
                               [](auto type) { return DialogManager::Instance()->IsShowingDialog(type); });
}

/// A press reaches the tile under it even through a card or an ad that has taken it.
bool IsPointerCovered(const InGameHUD& hud) {
    const engine::Ref<engine::Object> target = ui::TargetAt(CustomInput::GetPointerScreenSpacePosition());
    // No target at all, or the HUD's own input object, counts as uncovered.
    return target && target != hud.Input()->GetObject();
}

}  // namespace

// The base reads the layout before `refs` is moved from. The pools below read `_refs` instead, so
// it must be declared ahead of them in the class.
ZqGameBoardUI::ZqGameBoardUI(Refs refs)
    : GridBoardUI(refs.layout),
      _refs(std::move(refs)),
      _numberPool([] { return std::make_unique<ZqBoardItem>(); }),
      _chooseFramePool([this] { return engine::Instantiate<ZqChooseFrame>(_refs.choseFrameTemplate, this); }),
      _combinePairParPool(Effects(_refs.combinePairPar, _refs.view)),
      _bushExploseParPool(Effects(_refs.bushExplodePar, _refs.view)),
      _animationNumberPool(SlideCopies("number", 0, _refs.view)),
      _animationWoodPool(SlideCopies("wood", -1, _refs.view)) {}

// The view listens on its tiles' behalf, since those far from the window are switched off.
void ZqGameBoardUI::OnEnable() {
    // ChooseNumber checks this flag before anything else, and ResetBoard clears it again.
    EventDispatch::AddEvent(
        this, [this](bool blocked) { _areTilesBlocked = blocked; }, bus::SetInputBlocker);
    EventDispatch::AddEvent(this, &ZqGameBoardUI::HideHintConnectors, bus::HideHintConnector);
}

void ZqGameBoardUI::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

void ZqGameBoardUI::OnDestroy() {
    // The list is emptied before the first gem goes, so nothing reached from a destroy can find it
    // half used. A gem may already be gone, hence the check.
    for (const auto& gem : std::exchange(_listGemEffect, {})) {
        if (gem) gem->DestroyObject();
    }
}

void ZqGameBoardUI::Init(engine::Ref<::InGameHUD> hud, GameMode mode) {
    // The HUD and the mode are stored first, since ShowDailyGoal below works from both.
    _inGameHUD = hud;
    _mode = mode;
    _refs.view->SetGameMode(mode, this);
    _refs.view->SetInput(hud->Input());
    UpdateStage(mode);
    CreateTildes();
    ShowDailyGoal();
    ZqGameBoardLogic::S_NUMBER_COLORS = _refs.classicNumberColors.Count();

    // Init can run again for a new mode. Without the disconnect each run would add another
    // handler.
    PanelChangeLanguage::OnChangeLanguage.Disconnect(this);
    PanelChangeLanguage::OnChangeLanguage.Connect(this, [this] { UpdateStage(_mode); });
}

void ZqGameBoardUI::UpdateStage(GameMode mode) {
    if (!_refs.stageTxt) return;
    const int stage = UserProfileData::Ins().GetStage(mode);
    // With "Stage" as the translation and stage 7 the label reads "Stage: 7".
    _refs.stageTxt->SetText(fmt::format("{}: {}", terms::Translate("TXT_STAGE"), stage));
}

void ZqGameBoardUI::ShowDailyGoal() {
    if (!_refs.dailyGoal) return;

    // The goal needs both the Score mode and a daily play; otherwise it is hidden and the HUD
    // keeps the badge fill it had.
    const bool isDaily = _mode == GameMode::Score && numberpair::CurrentPlay() == GamePlay::Daily;
    _refs.dailyGoal->SetActive(isDaily);
    if (!isDaily) return;

    _inGameHUD->currentDailyBadgeFill = _refs.badgeFill;
    _refs.dailyTargetScoreTxt->SetText(std::to_string(numberpair::ScoreTargetInPlay()));
    engine::log::Info("[Daily] Set target score ZqGameBoardUI ");
}

// Tiles

const ZqGameBoardUI::Items& ZqGameBoardUI::Board() const {
    // The tiles are kept in `_dynamicBoard`, so a caller of this accessor gets an error and not an
    // outdated board.
    throw engine::Error("Use DynamicBoard instead");
}

void ZqGameBoardUI::SetBoard(const numberpair::Grid& data) {
    // The old tiles must be back in the pool before new ones are drawn from it.
    ResetBoard();
    data.ForEach(
        [this](const ZqBoardItemData& cell, int x, int y) { _dynamicBoard.Set(x, y, CreateZqBoardItem(cell)); });
    UpdateDisplayOfExtraLines();
    _refs.view->UpdateExtraLineIndex();
    // A removal that cleared the stage has left the drag input off.
    BlockInput(true);
}

void ZqGameBoardUI::Clear() {
    ResetBoard();
}

void ZqGameBoardUI::ResetBoard() {
    // The order matters from here on. The running removal, the hints, the frames and the selection
    // all refer to tiles, so they are let go before the tiles return to the pool and the view
    // clears its lines.
    EndLineRemoval();
    _areTilesBlocked = false;
    HideHintConnectors();
    ReleaseAllNumberFrame();
    _hintHighlightTiles.clear();
    UnselectAllTiles();

    _numberPool.GetBackAll();
    _refs.bonusPool->Pool()->GetBackAll();
    _refs.view->Clear();
    // The keys are the view's line objects, which the view has just cleared.
    _activedItems.clear();
    _dynamicBoard.Clear();
}

engine::Ref<ZqBoardItemObject> ZqGameBoardUI::CreateBoardItemObject() {
    return engine::Instantiate<ZqBoardItemObject>(_refs.boardItemTemplate, this);
}

// Draws a tile from the pool and files it under its line object, where ReleaseBoardLine looks it
// up later.
TileRef ZqGameBoardUI::CreateZqBoardItem(const ZqBoardItemData& data) {
    // NewLine is not told the row, so this counts on the cells arriving row by row from the top.
    const WorldListView::Line line =
        _refs.view->IsContainLine(data.y) ? _refs.view->GetLine(data.y) : _refs.view->NewLine();
    const TileRef tile = _numberPool.GetFreeObject();
    PutOnLine(tile, data, line);
    // A tile from the pool may have had its number moved by a slide, so the number is put back in
    // its place.
    tile->obj->NumberRenderer()->SetLocalPosition(ZqBoardItemObject::POS_TEXT_NUMBER);
    _activedItems[line.LineObj].push_back(tile);
    return tile;
}

// Such a tile belongs to `_extraItems` and not to the pool, and it is not filed under its line, so
// ReleaseBoardLine passes it by. The unique_ptr keeps its address steady while the list grows.
TileRef ZqGameBoardUI::CreateZqBoardItemWithSpecifiedLine(const ZqBoardItemData& data,
                                                          const WorldListView::Line& line) {
    const TileRef tile = _extraItems.emplace_back(std::make_unique<ZqBoardItem>()).get();
    PutOnLine(tile, data, line);
    return tile;
}

void ZqGameBoardUI::PutOnLine(const TileRef& tile, const ZqBoardItemData& data, const WorldListView::Line& line) {
    // A new stage destroys the old lines together with their tiles.
    if (!tile->obj) tile->obj = CreateBoardItemObject();
    tile->x = data.x;
    tile->y = data.y;
    // The line already carries the row's height, so the tile's place on it depends on x alone.
    tile->obj->SetParent(line.LineObj, engine::Keep::Local);
    tile->obj->SetScale(1);
    tile->obj->SetLocalPosition(GetOneLineItemPostion(data.x));
    Dress(tile, data);
}

void ZqGameBoardUI::Dress(const TileRef& tile, const ZqBoardItemData& data) {
    // A cleared cell keeps its value but is drawn in the faint colour, and gets no press handler
    // below.
    const Color ink = data.active ? ZqGameAnimation::NUMBER_COLOR : ZqGameAnimation::NUMBER_COMBINATED_COLOR;
    tile->obj->Init(this, data.value, data.value > 0, data.tileType, 1, ink, data.active, data.tileTypeSuffix,
                    Color::White());
    SetupBoardItemEvents(tile, data.active);
    tile->obj->SetActive(true);
}

void ZqGameBoardUI::SetupBoardItemEvents(const TileRef& it, bool interactable) {
    const engine::Ref<ColliderEventTrigger> events = it->obj->PointerEvents();
    // A reused tile still has the handler of its last use. Left there, one press would choose the
    // number twice.
    events->ReleaseEvents();
    // The handler holds the tile and not its coordinates, so a press reads the x and y that
    // UpdateItemIndex set last.
    if (interactable) events->OnPointerPress.Connect(this, [this, it] { ChooseNumber(it); });
}

void ZqGameBoardUI::ForEachTile(const std::function<void(ZqBoardItemObject&)>& visit) const {
    for (const Tiles& line : _dynamicBoard.Lines()) {
        for (const TileRef& tile : line) {
            // A tile can outlive its object, which is destroyed with its line, so the check is
            // needed.
            if (tile->obj) visit(*tile->obj);
        }
    }
}

Tiles ZqGameBoardUI::GetAllItemsInView() const {
    Tiles tiles;
    for (int y = 0; y < _dynamicBoard.Height(); ++y) {
        const Tiles& line = *_dynamicBoard.GetLine(y);
        // One active tile brings in its whole line, cleared tiles included. A line without an
        // active tile is left out even when it is on the screen.
        const bool isInPlay = std::ranges::any_of(line, [](const TileRef& tile) { return tile->obj->isActive(); });
        if (isInPlay && _refs.view->IsLineViewPort(y)) tiles.insert(tiles.end(), line.begin(), line.end());
    }
    return tiles;
}

void ZqGameBoardUI::ReleaseBoardLine(int lineIndex, bool keepFrame) {
    // Extracting takes the entry out of the map, so a second call for the same line finds nothing
    // and returns.
    const auto entry = _activedItems.extract(_refs.view->GetLine(lineIndex).LineObj);
    if (entry.empty()) return;

    for (const TileRef& tile : entry.mapped()) {
        if (keepFrame) {
            // The tile stays on the board, blank and deaf to presses, and is no longer tracked by
            // its line.
            tile->obj->SetValue(numberpair::EMPTY_VALUE);
            SetupBoardItemEvents(tile, false);
        } else {
            tile->GetBackPool();
        }
    }
}

void ZqGameBoardUI::UpdateItemIndex() {
    _dynamicBoard.ForEach([](const TileRef& tile, int x, int y) {
        // Removed or added lines shift the rows, and the coordinates stored in the tiles fall
        // behind. Presses, the tutorial check and the matching of cells by place all read them.
        tile->x = x;
        tile->y = y;
    });
}

void ZqGameBoardUI::SetZqBoardItemVisible(const Tiles& items, bool visible) {
    for (const TileRef& tile : items) tile->obj->SetNumberVisible(visible);
}

Vec2 ZqGameBoardUI::GetItemLocalPositionOnLine(int lineCount, const engine::Ref<engine::Node>& line) const {
    const Vec2 onList = _refs.view->GetLinePosition(lineCount + ZqGameBoardLogic::FULL_LINE_IN_VIEW() - 1);
    return line->ToLocal(_refs.view->ToWorld(onList));
}

Vec2 ZqGameBoardUI::GetItemPositionOutsideBoard(int lineCount, const engine::Ref<engine::Node>& tile) const {
    const Vec2 onList = _refs.view->GetLinePosition(lineCount + ZqGameBoardLogic::FULL_LINE_IN_VIEW());
    // Adds twice the list height to the tile's own: if that line lies at -6, the tile's goal is 12
    // below where it is now.
    return tile->LocalPosition() + Vec2(0, 2 * onList.y);
}

// Input

void ZqGameBoardUI::SetEnableInput(bool enable) {
    // Refuses presses through IsPressRefused and stops scrolling too. This is separate from
    // `_areTilesBlocked`, which comes over the event bus, and from BlockInput, which switches the
    // HUD's input.
    _enableInput = enable;
    _refs.view->SetEnableScroll(enable);
}

void ZqGameBoardUI::BlockInput(bool active) {
    // True switches the HUD's input on, and false switches it off. Before Init there is no HUD,
    // and the call does nothing.
    if (_inGameHUD) _inGameHUD->Input()->SetEnabled(active);
}

void ZqGameBoardUI::ClearChooseNumberAction() {
    OnChooseNumber.Clear();
    OnReleaseChoosed.Clear();
    CombinateChecker = {};
}

void ZqGameBoardUI::ChooseNumber(TileRef it) {
    if (_areTilesBlocked) return;

    const bool isOnBoard = IsPressOnBoard(it);
    // IsPressRefused is asked first, so its reasons are logged even for a press off the board. The
    // cover test needs the HUD and runs only when the others have passed.
    if (IsPressRefused(isOnBoard) || !isOnBoard || IsPointerCovered(*_inGameHUD)) return;

    if (_tutorialController) {
        // A pick that the tutorial rejects must not reach the pair tracking below, which takes
        // each pick as a valid one.
        if (!_tutorialController->IsValidChoose(it->x, it->y)) return;
        FollowLastTutorialPair({it->x, it->y});
    }
    OnChooseNumber(it);
}

bool ZqGameBoardUI::IsPressOnBoard(const TileRef& it) const {
    constexpr Vec2 POINTER_SIZE{0.1f, 0.1f};

    // In the tutorial the line being in view is enough, and the pointer is not looked at.
    if (numberpair::InTutorial()) return _refs.view->IsLineViewPort(it->y);

    // Both tests are needed: a tile cut by the mask's edge still overlaps it, even when the press
    // falls on the hidden part.
    const Vec2 pointer = CustomInput::GetPointerWorldPosition();
    const engine::Box area = _refs.view->GetViewMask()->RequireComponent<RectEx>()->GetRect();
    return it->obj->RequireComponent<RectEx>()->IsIntersectRect(area) &&
           area.Overlaps({pointer, pointer + POINTER_SIZE});
}

bool ZqGameBoardUI::IsPressRefused(bool isOnBoard) const {
    const std::pair<bool, const char*> refusals[] = {
        {isOnBoard && IsDialogShowing(), "Flow: can not touch when is showing dialog"},
        {isOnBoard && numberpair::Manager().IsRemovingLine, "Flow: can not touch when is removing line"},
        {!_enableInput, "Flow: can not touch when is EnableInput is false"},
    };

    bool isRefused = false;
    // The loop goes on after the first match, so the log names each reason that applies.
    for (const auto& [applies, reason] : refusals) {
        if (applies) EngineLog::LogI(reason);
        isRefused = isRefused || applies;
    }
    return isRefused;
}

/// Once the tutorial's last pair is made there is nothing left to skip.
void ZqGameBoardUI::FollowLastTutorialPair(Vec2i pick) {
    constexpr int LAST_STEP = 9;

    if (!numberpair::InTutorial() || _tutorialController->CurrentTutorialIndex() != LAST_STEP) return;

    // Keeps the first pick until a second one comes. Picking (2,0) twice clears it, as a
    // deselection would; (2,0) and then (3,0) makes the pair and disables the button. This relies
    // on the caller having checked the picks.
    if (!_lastPairFirstItem) {
        _lastPairFirstItem = pick;
    } else if (pick == *_lastPairFirstItem) {
        _lastPairFirstItem.reset();
    } else if (const auto hud = _inGameHUD.As<InGameHUDTutorial>()) {
        hud->DisableSkipButton();
    }
}
