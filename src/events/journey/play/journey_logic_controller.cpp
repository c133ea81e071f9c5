/*
 * Applies a hit to a cleared cell, counts what it yields, and carries a met target through to the
 * win popup. Progress is saved at the moment of the hit, while the visible counters follow when
 * each item lands. Gems and rocks wait in a list until the board reports that the move's lines are
 * done, and a vase leaves at once. The win then travels by events: `Celebrate` leads to
 * `PassLevelJourney`, `ShowGreatJob` raises the cheer, and the cheer's end calls `PassLevel`. A
 * loss takes the separate route through `GameOver`.
 */
#include "events/journey/play/journey_logic_controller.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/popups/canvas_game_over_journey.h"
#include "blockpuzzle/play/popups/canvas_pass_journey.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/tile.h"
#include "data/user_profile_data.h"
#include "engine/assets/assets.h"
#include "events/journey/level_rules.h"
#include "services/ads/ad_modes.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/text.h"

namespace {

// Guards the dereferences below: both the target and the progress must be present before either is
// read.
bool IsLevelUnderWay(const UserProfileData& profile) {
    return profile.CurrentJourneyTarget && profile.TargetProgress;
}

// The tile stays on the board. Its new `BreakStatus` is what `HitOn` reads when the cell is hit
// again, so it must be stored for the next hit to be judged differently.
void Crack(const engine::Ref<Tile>& tile) {
    tile->BreakStatus = blockpuzzle::CRACKED;
    ThemeModeController::GetTileObject(tile, tile->shapeIndex, tile->tileType);
    tile->HideHighLight();
    tile->ShowExplosionVase();
}

}  // namespace

// With no level under way every kind counts as full. Within a level, a kind that is not among the
// targets is not full, however many were collected; a wanted kind with 5 of 5 is.
bool JourneyLevelTarget::CheckGemFullTarget(int type) {
    const UserProfileData& profile = UserProfileData::Ins();
    if (!IsLevelUnderWay(profile)) return true;
    return profile.CurrentJourneyTarget->ContainGemKey(type) &&
           profile.TargetProgress->GetNumberOfGem(type) >= profile.CurrentJourneyTarget->GetNumberOfGem(type);
}

int JourneyLevelTarget::CheckCountGemFullTarget() {
    const UserProfileData& profile = UserProfileData::Ins();
    if (!IsLevelUnderWay(profile)) return 0;

    const auto full =
        std::ranges::count_if(profile.CurrentJourneyTarget->GemTargetList, CheckGemFullTarget, &KeyValueClass::key);
    EngineLog::LogI("CheckCountGemFullTarget {}", full);
    return static_cast<int>(full);
}

void JourneyLogicController::Awake() {
    _instance = this;
    // These three subscriptions link the stages of a win, which do not call one another directly.
    EventDispatch::AddEvent(this, &JourneyLogicController::ShowGreatJob, EventDispatch::PassLevelJourney);
    EventDispatch::AddEvent(this, &JourneyLogicController::PassLevel, EventDispatch::ShowPanelWinJourneyDone);
    EventDispatch::AddEvent(this, &JourneyLogicController::FlyCollectedItems, EventDispatch::CheckGemCollectRowColDone);
}

bool JourneyLogicController::HandleTargetJourneyUI(const engine::Ref<Tile>& tileMono, int i, int j) {
    const journey::Hit hit = journey::HitOn(tileMono->tileType, tileMono->BreakStatus);
    if (hit == journey::Hit::Cracked) Crack(tileMono);
    if (hit == journey::Hit::Collected) Collect(tileMono, i, j);
    return hit == journey::Hit::Cleared;
}

void JourneyLogicController::Collect(const engine::Ref<Tile>& tile, int i, int j) {
    // The item must be counted before `IsPassLevel` reads the progress, or the last item would not
    // complete the level.
    SaveDataCollectGem(tile->tileType, tile->shapeIndex, 1);
    GameController::instance->boardMono->SetMatrixFillEmpty(i, j);
    const bool isWin = IsPassLevel();
    if (tile->tileType == TileType::Gem) EngineLog::LogI("IsPassLevel {}", toolkit::BoolText(isWin));
    // The win is recorded before any effect plays, so it does not depend on the animations
    // reaching their end.
    if (isWin) RecordWin();

    if (tile->tileType != TileType::Vase) {
        // `IsPassLevel` answers true for one item only. Or-ing keeps that answer when further
        // items of the same move follow with false.
        _iShowGreatJob |= isWin;
        _tileListGemDestroy.push_back(tile);
        return;
    }
    tile->SetEffectWinJourney([this, isWin] {
        GameController::instance->topComponent->UpdateJourneyTarget(TileType::Vase, journey::NO_KIND, 1, 0);
        // A vase bursts at once, while the board is still going through the move's lines.
        if (isWin) tween::DelayedCall(this, 0, [this] { Celebrate(); });
    });
}

void JourneyLogicController::SaveDataCollectGem(TileType type, int key, int amount) {
    UserProfileData& profile = UserProfileData::Ins();
    if (!IsLevelUnderWay(profile)) return;
    journey::Count(*profile.CurrentJourneyTarget, *profile.TargetProgress, type, key, amount);
}

// Counts an item without touching the board, the effects or the win flag. Rocks are left out, as
// are tiles that a hit would only crack or clear.
void JourneyLogicController::UpdateCollectedProgress(const engine::Ref<Tile>& tileMono) {
    if (tileMono->tileType == TileType::Rock) return;
    if (journey::HitOn(tileMono->tileType, tileMono->BreakStatus) == journey::Hit::Collected) {
        SaveDataCollectGem(tileMono->tileType, tileMono->shapeIndex, 1);
    }
}

bool JourneyLogicController::IsPassLevel() {
    const UserProfileData& profile = UserProfileData::Ins();
    if (!IsLevelUnderWay(profile)) return false;
    // The exchange runs only once the targets are met. It returns the old flag and sets it, so the
    // first call yields true and later ones yield false until `PassLevel` resets it.
    return journey::IsMet(*profile.CurrentJourneyTarget, *profile.TargetProgress) &&
           !std::exchange(isPassCurrentLevel, true);
}

bool JourneyLogicController::CanRevive() {
    EngineLog::LogI("Check condition revive Journey");
    const UserProfileData& profile = UserProfileData::Ins();
    return IsLevelUnderWay(profile) && journey::IsHalfMet(*profile.CurrentJourneyTarget, *profile.TargetProgress);
}

void JourneyLogicController::RecordWin() {
    UserProfileData::Ins().PassLevelJourney();
    GameController::gameState = GameController::GameState::Pause;
    isShowingEffectWinJourney = true;
}

void JourneyLogicController::FlyCollectedItems() {
    constexpr float SECONDS_APART = 0.1f;
    constexpr int ROCK_SHARDS = 50;

    // Taking the list leaves the member empty for the next move, and the delayed calls below hold
    // their own references to the tiles.
    const std::vector<engine::Ref<Tile>> tiles = std::exchange(_tileListGemDestroy, {});
    for (int index = 0; index < std::ssize(tiles); ++index) {
        const engine::Ref<Tile> tile = tiles[index];
        const bool isLast = index + 1 == std::ssize(tiles);
        // Type and kind are copied now because the tile may be gone by the time of landing.
        const engine::Action landed = [this, type = tile->tileType, kind = tile->typeSuffix, index, isLast] {
            OnItemLanded(type, kind, index, isLast);
        };
        // Launches are staggered: the first item goes at 0 s, the third at 0.2 s.
        tween::DelayedCall(this, SECONDS_APART * index, [tile, landed] {
            if (!tile) return landed();  // the level must still come to its end
            if (tile->tileType == TileType::Rock) tile->PlayCrackRock(ROCK_SHARDS);
            tile->SetEffectWinJourney(landed);
        });
    }
}

void JourneyLogicController::OnItemLanded(TileType type, int kind, int index, bool isLast) {
    const engine::Ref<TopComponent> topBar = GameController::instance->topComponent;
    topBar->UpdateJourneyTarget(type, kind, 1, index);
    // The last item is the last one launched. Its landing gives the menu back and starts the
    // celebration if this move won.
    if (!isLast) return;

    topBar->EnableTouchMenu();
    // Clearing the flag while reading it keeps a later move from celebrating the same win again.
    if (std::exchange(_iShowGreatJob, false)) Celebrate();
}

void JourneyLogicController::Celebrate() {
    GameController::instance->ClearDataGame(false);
    StartRoutine(PassLevelScreen());
}

engine::Routine JourneyLogicController::PassLevelScreen() {
    constexpr float BOARD_FADES_SECONDS = 0.8f;

    co_await engine::Seconds(BOARD_FADES_SECONDS);
    EventDispatch::Dispatch(EventDispatch::PassLevelJourney);
}

void JourneyLogicController::ShowGreatJob() {
    constexpr float DELAY_SECONDS = 0.4f;

    // The cheer opens 0.4 s after the event, which itself comes 0.8 s after `Celebrate`. The
    // settings popup is closed then, so that it does not stay over the cheer.
    tween::DelayedCall(this, DELAY_SECONDS, [] {
        EventDispatch::Dispatch(true, EventDispatch::ShowPanelWinJourney);
        GameController::instance->HidePopupSetting();
    });
}

void JourneyLogicController::PassLevel() {
    const auto showPopup = [this](bool adWasShown) {
        engine::Instantiate<CanvasPassJourney>(assets::FindTemplate("Prefab/CanvasPassJourney"))->isShowAds =
            adWasShown;
        // The flag is released only after the pass popup exists; from here `IsPassLevel` can
        // report a win again.
        isPassCurrentLevel = false;
    };
    GameUtils::ShowInters(this, showPopup, "int_win_journey", {AdModes::JOURNEY});
}

void JourneyLogicController::GameOver() {
    constexpr float POPUP_DELAY_SECONDS = 0.2f;

    GameController::gameState = GameController::GameState::Pause;
    // The empty popup covers the board while an ad is on its way.
    const tween::Handle cover = tween::DelayedCall(this, POPUP_DELAY_SECONDS, [this] { LosePopup(); });
    // Either side may come first. If the callback comes within 0.2 s, it cancels the delayed call
    // and creates the popup itself; if later, `LosePopup` hands back the one already covering the
    // board. In both cases `ShowPanel` fills it only now.
    const auto showPopup = [this, cover](bool) {
        cover.Kill();
        LosePopup()->ShowPanel();
        GameController::instance->ClearDataGame(false);
    };
    GameUtils::ShowInters(this, showPopup, "int_lose_journey", {AdModes::JOURNEY});
}

engine::Ref<CanvasGameOverJourney> JourneyLogicController::LosePopup() {
    if (!_losePopup) {
        _losePopup = engine::Instantiate<CanvasGameOverJourney>(assets::FindTemplate("Prefab/CanvasGameOverJourney"));
    }
    return _losePopup;
}

// Takes the same two steps as a real win, record and then celebrate, but skips the item flights
// and the `IsPassLevel` check.
void JourneyLogicController::CheatPassLevel() {
    GameController::instance->topComponent->CheatPassJourney();
    RecordWin();
    Celebrate();
}
