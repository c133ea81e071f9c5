// What the board view plays when a pair is cleared and when numbers arrive.

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_asset.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "shell/widgets/decorations.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/pool/engine_object_pooling.h"

using numberpair::BlockTouches;
using numberpair::InTutorial;
using numberpair::TileRef;

namespace {

/// How long a pair's clearing, and each burst, plays.
constexpr float CLEAR_SECONDS = 1;

}  // namespace

// Two clocks start here: `onComplete` runs after 0.2 seconds, and touches are released after a
// full second. The caller therefore goes on while the bursts and the fading numbers still play.
void ZqGameBoardUI::Combine(TileRef it1, TileRef it2, int score, bool hasLineRemove, engine::Action onComplete) {
    constexpr float CALL_BACK_SECONDS = 0.2f;

    const std::array tiles = {it1, it2};
    CreateTildes();
    for (size_t index = 0; index < tiles.size(); ++index) {
        ClearTile(tiles[index], index);
        // A pair that empties a line leaves its score to the line's pop-up.
        if (!hasLineRemove && !InTutorial()) ShowScore(score, (it1->obj->Position() + it2->obj->Position()) / 2.0f);
    }

    tween::DelayedCall(this, CLEAR_SECONDS, [] { BlockTouches(false); });
    if (numberpair::IsDailyWon()) BlockTouches(true);
    // The sum has to hold the pair's score before the pop-up of the removed lines reads it.
    if (hasLineRemove) numberpair::Manager().AddSumScore(score);
    tween::DelayedCall(this, CALL_BACK_SECONDS, std::move(onComplete));
}

// `index` is the tile's place in the pair, 0 or 1, and picks its marker. `CreateTildes` must have
// run before, because the marker is used without a check.
void ZqGameBoardUI::ClearTile(const TileRef& tile, size_t index) {
    const engine::Ref<ZqBoardItemObject>& object = tile->obj;

    DisableHint(tile);
    SetEnableChooseFrame(tile, false, ChooseFrame::Normal);
    // Keeping the local position puts the marker at the same spot on its new tile as on the last
    // one.
    _tildes.at(index)->SetParent(object, engine::Keep::Local);
    object->OnCombined();

    PlayBurst(CreateCombinePairParticle(), object->Position());
    // The number in the HUD is updated when this particle lands, not here.
    if (numberpair::HasScoreEffects(_mode)) SendScoreParticle(object->Position());
    SoundManager::Play(SoundManager::SOUND_PAIR_CLEAR);

    object->SwitchToCombinedState();
    ZqGameAnimation::ZqColorOutNumber(object->NumberRenderer());
    if (object->IsGem()) EatGem(tile);
}

/// The markers follow the last pair, and are destroyed with its tiles at the end of a stage.
void ZqGameBoardUI::CreateTildes() {
    for (engine::Ref<engine::Object>& tilde : _tildes) {
        // Only an empty slot gets a new marker; the others are simply moved to the next pair by
        // `ClearTile`.
        if (!tilde) tilde = engine::Instantiate(_refs.tildeTemplate, this);
    }
}

void ZqGameBoardUI::PlayBurst(PooledEffect burst, Vec2 position, float delay) {
    burst->Obj->SetActive(true);
    burst->Obj->SetPosition(position);
    if (delay > 0) {
        tween::DelayedCall(this, delay, [burst] { burst->Obj->Play(); });
    } else {
        burst->Obj->Play();
    }
    // The delay counts here too, so each burst has its full second: with a delay of 0.5 it starts
    // at 0.5 and goes back at 1.5. The caller must not use the effect after that.
    tween::DelayedCall(this, delay + CLEAR_SECONDS, [burst] { burst->GetBackPool(); });
}

engine::Ref<ItemWrapper<engine::Object>> ZqGameBoardUI::CreateRemoveLineParticle() {
    return _refs.removeLinePar->Pool()->GetFreeObject();
}

void ZqGameBoardUI::SendScoreParticle(Vec2 from) {
    constexpr float WAIT_SECONDS = 0.5f;
    constexpr float SHORTEST_FLIGHT = 0.55f, LONGEST_FLIGHT = 1.3f, SQUARED_REACH_OF_SHORTEST = 65;

    const Vec2 to = _inGameHUD->GetPositionScoreHolder();
    const float squaredDistance = glm::dot(to - from, to - from);
    // The time grows with the squared distance, which saves the root. Up to 65 it is 0.55 seconds,
    // 100 gives about 0.85, and from about 154 on it stays at 1.3.
    const float seconds =
        std::clamp(squaredDistance * SHORTEST_FLIGHT / SQUARED_REACH_OF_SHORTEST, SHORTEST_FLIGHT, LONGEST_FLIGHT);
    engine::log::Info("positionScoreHolder={0}", squaredDistance);

    const PooledEffect particle = _inGameHUD->SetupUIParticlePool();
    // Hidden while it waits, so that nothing shows on the tile before the flight begins.
    particle->Obj->SetActive(false);
    particle->Obj->SetPosition(from);
    tween::Sequence(particle->Obj)
        .AppendInterval(WAIT_SECONDS)
        .AppendCallback([particle] {
            particle->Obj->SetActive(true);
            particle->Obj->Play();
        })
        .Append(tween::Move(particle->Obj, to, seconds).Ease(Ease::InOutSine))
        .OnComplete([particle, hud = _inGameHUD, mode = _mode] {
            // The HUD and the mode are those of the moment of launch, even if the view's own have
            // changed by the time the particle arrives.
            hud->UpdateScoreIngame(mode);
            particle->GetBackPool();
        });
}

/// `onShown` is called only after a pop-up that had something to show.
void ZqGameBoardUI::ShowScore(int score, Vec2 at, engine::Action onShown) {
    constexpr Vec2 DRIFT{0, 1};

    const auto label = _inGameHUD->SetupScoreAnimationPool();
    const tween::Handle popUp = ZqGameAnimation::ZqScoreAnimation(label->Obj, score, at, at + DRIFT);
    // A pop-up that is not playing will never complete, so the label has to go back to its pool
    // here.
    if (!popUp.IsActive()) {
        label->GetBackPool();
        return;
    }
    popUp.OnComplete(this, [label, onShown] {
        // The label is returned first, so `onShown` can start another pop-up with it. Callers may
        // leave `onShown` empty.
        label->GetBackPool();
        engine::Invoke(onShown);
    });
}

// Gems

void ZqGameBoardUI::EatGem(const TileRef& tile) {
    // Turns the tile's suffix into an index that counts from the profile's current gem sprite, and
    // wraps once below zero. In a set of 5 with a current index of 3, suffix 4 gives 1, and suffix
    // 1 gives -2 and so 3.
    int kind = tile->obj->tileTypeSuffix() - UserProfileData::Ins().currentGemSpriteIndex;
    if (kind < 0) kind += numberpair::JourneyGemSet().GemCount();
    // The flight starts while the capture is built, before the routine runs. The routine only asks
    // whether it is still active.
    StartRoutine(CollectGem(kind, [flight = AnimEatGem(tile)] { return !flight.IsActive(); }));
}

engine::Routine ZqGameBoardUI::CollectGem(int type, std::function<bool()> anim) {
    // The gem is counted before the wait, so it is kept even if the flight is cut short. The event
    // waits for the flight, so that whatever listens does not act while the gem is in the air.
    UserProfileData::Ins().CollectGem(type);
    co_await engine::Until([&] { return anim(); });
    EventDispatch::Dispatch(bus::StartGemMode);
}

/// A gem that has no counter in the top bar has nowhere to fly.
tween::Handle ZqGameBoardUI::AnimEatGem(const TileRef& item) {
    constexpr float SWELL = 1.5f, SWELL_SECONDS = 0.3f, HOLD_SECONDS = 0.2f, FLIGHT_SECONDS = 0.5f;

    const int gem = item->obj->tileTypeSuffix();
    const engine::Ref<TopbarGemMode> bar = _inGameHUD->topbarGemMode();
    const engine::Ref<ui::Image> picture = bar ? bar->GetGemImg(gem) : nullptr;
    if (!picture) return {};

    const auto flier = ui::AddImage(Game::uiLayer3, "Flying Gem", picture->GetSprite(),
                                    ui::At(ui::CENTER, {0, 0}, picture->GetRect()->Size()));
    flier->SetPosition(item->obj->Position());
    // The picture lies on `Game::uiLayer3` and not under this view, so this list is how the view
    // can still reach it while it flies.
    _listGemEffect.push_back(flier);

    // Read once, at the start: the flight does not follow a counter that moves meanwhile.
    const Vec2 slot = bar->GetGemPos(gem);
    // One second in all: 0.3 to swell, 0.2 to hold, and 0.5 in which the move and the shrinking
    // run together.
    return tween::Sequence(this)
        .Append(tween::Scale(flier, SWELL, SWELL_SECONDS).Ease(Ease::InOutCirc))
        .AppendInterval(HOLD_SECONDS)
        .Append(tween::Move(flier, slot, FLIGHT_SECONDS).Ease(Ease::InQuad))
        .Join(tween::Scale(flier, 1, FLIGHT_SECONDS).Ease(Ease::InQuad))
        .OnComplete([this, flier, slot, gem] {
            BurstAtGemSlot(slot, gem);
            std::erase(_listGemEffect, flier);
            flier->DestroyObject();
        });
}

void ZqGameBoardUI::BurstAtGemSlot(Vec2 slot, int gem) {
    constexpr float LIFE_SECONDS = 2;

    // The flight ends long after the tile was cleared, and the HUD may be gone by then.
    if (!_inGameHUD) return;
    const auto burst = engine::Instantiate<render::Particles>(_inGameHUD->targetParticle(), _inGameHUD);
    burst->SetPosition(slot);
    burst->AddComponent<ParticleController>()->SetColor(numberpair::JourneyGemSet().GetColorForAnim(gem));
    burst->Play();
    tween::DelayedCall(burst, LIFE_SECONDS, [burst] { burst->DestroyObject(); });
}

// New numbers

tween::Handle ZqGameBoardUI::Append(const numberpair::Cells& data, bool withTransition) {
    constexpr float TUTORIAL_PAUSE_SECONDS = 0.2f;

    const tween::Sequence arrival(this);
    // Runs for empty data too, which clears `_fillItem`, so that it never holds tiles of an
    // earlier call.
    SpawnNumber(data, withTransition);
    // Even with nothing to show the caller gets a sequence it can build on.
    if (data.empty()) return arrival;

    UpdateDisplayOfExtraLines();
    if (InTutorial()) return arrival.AppendInterval(TUTORIAL_PAUSE_SECONDS);

    // Rows count from 0, so a last number in row 7 means 8 lines. A board that does not yet fill
    // the view stays where it is.
    const int linesWithNumbers = numberpair::PageInPlay()->BoardLogic.GetLastItem().y + 1;
    if (linesWithNumbers >= ZqGameBoardLogic::FULL_LINE_IN_VIEW()) arrival.Append(_refs.view->ScrollToLast());
    return arrival;
}

void ZqGameBoardUI::SpawnNumber(const numberpair::Cells& data, bool withTransition) {
    constexpr float WAVE_SECONDS_PER_CELL = 0.035f;

    _fillItem.clear();
    for (const ZqBoardItemData& cell : data) {
        TileRef tile = _dynamicBoard.Get(cell.x, cell.y);
        // A cell can already have a tile, which is dressed anew in place. Only a new tile has to
        // be entered in the board.
        if (tile) {
            Dress(tile, cell);
        } else {
            tile = CreateZqBoardItem(cell);
            _dynamicBoard.Set(cell.x, cell.y, tile);
        }

        if (withTransition) {
            tile->obj->SetOpacity(0);
            tile->obj->SetOakPlankShades(Color::White().WithAlpha(0));
        } else if (cell.active) {
            // The delay grows along the diagonal, so cells with the same sum appear together:
            // column 3 in row 5 waits 8 * 0.035 = 0.28 seconds. Inactive cells do not pop in.
            tile->obj->PopIn(static_cast<float>(cell.x + cell.y) * WAVE_SECONDS_PER_CELL);
        }
        _fillItem.push_back(tile);
    }
}

tween::Handle ZqGameBoardUI::DOScan(const numberpair::Tiles& items) {
    constexpr int MOST_TWEENS = 2500;

    // Room is made before the loop, which creates the tweens for all tiles in one go.
    tween::Reserve(MOST_TWEENS);
    const tween::Sequence scan(this);
    for (const TileRef& item : items) {
        // All fades are inserted at 0, so the sequence itself sets no order. The wave comes from
        // the column that is handed to each animation.
        scan.Insert(0, ZqGameAnimation::ZqNumberFadeInBoardAnimation(item->obj->NumberRenderer(),
                                                                     item->obj->WoodBlock(), item->x));
    }
    return scan;
}
