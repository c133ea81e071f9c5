/*
 * Places a game page's board in world space where the HUD wants it, and keeps the mask and the
 * shadows in line with it. FitToBoardArea does the work and is called again after each layout
 * change, so it computes everything from the HUD's current marks. The component also fades the
 * background on an event, saves when the application loses focus, and tells Game when the world is
 * released.
 */
#include "numberpair/flow/game_world.h"

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/input/rect_ex.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/screen_utils.h"

// Null when the page has no world, or its world is gone.
engine::Ref<ZqGameBoardUI> GameRef::BoardUI() const {
    return GameWorld ? GameWorld->BoardUI() : nullptr;
}

float GameWorld::ScaleOnScreen() {
    // The match is exact: a screen one pixel off the reference size gets 1.
    return screen::Size() == Vec2(screen::REFERENCE_WIDTH, screen::REFERENCE_HEIGHT) ? 1.05f : 1;
}

// Looked up on the first call and kept, since the mask belongs to the same board view.
engine::Ref<RectEx> GameWorld::GetRectEx() {
    if (!_rectWorld) _rectWorld = _refs.boardUI->View()->GetViewMask()->GetComponent<RectEx>();
    return _rectWorld;
}

void GameWorld::OnEnable() {
    EventDispatch::AddEvent(this, &GameWorld::DoFadeBGScreen, bus::DoFadeGameWorldScreen);
}

// Pairs with OnEnable, so that a disabled world gets no events and enabling it again does not
// register twice.
void GameWorld::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

void GameWorld::Start() {
    EngineLog::LogI("[DesignRatio]: {}", ScreenUtils::DesignAspectRatio());
    EngineLog::LogI("[ScaleRatio]: {}", ScreenUtils::ScaleRatio());
    EngineLog::LogI("[SafeRatio]: {}", ScreenUtils::GetSafeAreaRatio());
    EngineLog::LogI("[TabletRatio]: {}", ScreenUtils::TabletRatio());
}

void GameWorld::FitToBoardArea() {
    const engine::Ref<InGameHUD> hud = _refs.boardUI->InGameHUD();
    // The tutorial board is only centred; its card, mask and shadows keep their own sizes.
    if (hud.As<InGameHUDTutorial>()) {
        SetPosition(hud->GetInputCenterPosition());
        return;
    }

    const float height = hud->ScaleSize();
    SetPosition(hud->GetInputTopPosition());
    _refs.board->SetPosition(hud->GetInputTopPosition());
    // Only heights follow the HUD. A height of 8 with a boardOffset of 1.5 makes a card 12 high,
    // while its width stays.
    _refs.board->SetSize({_refs.board->Size().x, height * _refs.boardOffset});
    _refs.viewMask->SetScale({_refs.viewMask->Scale().x, height * _refs.maskOffset});
    // Has to follow the mask's new scale, which it reads. The content is clamped last, against the
    // final mask.
    SetupFadePosition();
    _refs.boardUI->View()->ClampContentPosition();
}

// With the mask at y 2 and a world scale of 10, the upper shadow lies at 2.04 and the lower at 2 -
// 1.1 = 0.9.
void GameWorld::SetupFadePosition() {
    constexpr float OFFSET_SHADOW_TOP = 0.04f, MASK_HEIGHT = 0.11f;

    const float top = _refs.viewMask->Position().y;
    _refs.shadowTop->SetPosition({0, top + OFFSET_SHADOW_TOP});
    _refs.shadowBot->SetPosition({0, top - _refs.viewMask->WorldScale().y * MASK_HEIGHT});
}

void GameWorld::DoFadeBGScreen() {
    tween::Fade(_refs.background, 0, 0.3f);
}

void GameWorld::OnApplicationFocus(bool focused) {
    // A finished game is not saved, nor is anything during the player's first tutorial.
    if (focused || numberpair::Manager().IsEndGame || UserProfileData::Ins().firstTutorial) return;
    GlobalInfo::SaveGame();
}

void GameWorld::Release() {
    EngineLog::LogI("Mako: release game world");
    SetActive(false);
    DestroyObject();
    Game::instance->ReleaseCacheGameWorld();
    Game::instance->IsDestroyed = true;
}
