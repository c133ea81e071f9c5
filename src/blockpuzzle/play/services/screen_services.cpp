/*
 * Adapts scenes to the device's screen and handles the moves between them. The camera is refitted
 * at start and on every resize, then layout events follow for a short while so that other objects
 * can adjust. The remaining components are independent of each other: they record the notch, lift
 * objects above a bottom banner, fade the screen between scenes, and make buttons rest after a
 * press.
 */
#include "blockpuzzle/play/services/screen_services.h"

#include "blockpuzzle/play/effects/camera_shake.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/version_config.h"
#include "data/game_config.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/game_utils.h"

void CameraScreenResolution::Start() {
    // Size and height are recorded before the first fit, because Fit overwrites both on the
    // camera. Working from these originals keeps repeated resizes from adding up.
    defaultHeight = render::Camera::Main()->Size();
    defaultY = render::Camera::Main()->Position().y;
    Fit();
    screen::Resized().Connect(this, &CameraScreenResolution::Fit);
}

void CameraScreenResolution::Fit() {
    constexpr float ASPECT_RATIO = 9.0f / 16;
    constexpr double SETTLE_SECONDS = 2;

    const auto camera = render::Camera::Main();
    // A 9:18 screen has aspect 0.5, so the factor is 0.5625 / 0.5 = 1.125: a size of 8 becomes 9
    // and the camera moves down by 1. On 9:16 or wider screens the factor stays 1.
    const float size = defaultHeight * std::max(ASPECT_RATIO / screen::Aspect(), 1.0f);
    camera->SetSize(size);
    // The extra height of a taller screen goes below the tray, so that the board stays under the bar at the top.
    camera->SetPosition({camera->Position().x, defaultY + defaultHeight - size});
    if (const auto shake = GetComponent<CameraShake>()) shake->SetRestPosition(LocalPosition());
    _settledAt = engine::time::Now() + SETTLE_SECONDS;
}

// Dispatches on each frame until two seconds after the latest fit; another resize in that time
// starts the wait anew.
void CameraScreenResolution::LateUpdate() {
    if (engine::time::Now() < _settledAt) EventDispatch::Dispatch(true, EventDispatch::UpdateCamera);
}

// An inset on either axis counts, wherever it lies: a safe height of 2320 on a 2400 screen is
// enough.
bool CheckDevice::HasNotch() {
    const Vec2 safe = screen::SafeArea().Size();
    return safe.x < screen::Width() || safe.y < screen::Height();
}

void CheckDevice::Start() {
    GameUtils::hasNotch = HasNotch();
    GameUtils::isIPad = IsIPad();
    engine::log::Info("Thiết bị không phải iPad");
    engine::log::Info("{}", GameUtils::hasNotch ? "Thiết bị có tai thỏ!" : "Thiết bị không có tai thỏ.");
    if (platform::Device::Get().Model().starts_with("iPad")) engine::log::Info("Thiết bị không phải iPad 2");
}

void LayoutUIWithBanner::OnEnable() {
    // The resting place is recorded on the first enable only, and the lift is measured from it.
    // With an offset of 100, enabling twice still lifts by 100, not 200.
    if (!posObject) posObject = _settings.isWorld ? Position() : ui::RectOf(this)->AnchoredPosition();

    const bool isBannerAtTop = GameConfig::IsBannerPlacement();
    if (isBannerAtTop) return;
    const Vec2 lifted = *posObject + Vec2(0, _settings.offsetY);
    _settings.isWorld ? SetPosition(lifted) : ui::RectOf(this)->SetAnchoredPosition(lifted);
}

void SceneTransitionComponent::Start() {
    _imageBlack->SetActive(false);
    EventDispatch::AddEvent(this, &SceneTransitionComponent::ShowTransitionScene, bus::ShowTransitionScene);
}

// The home event fires after 0.5 seconds, when the fade to black and a short hold are over, so the
// change happens behind the cover. The overlay is hidden again at 0.6 seconds.
void SceneTransitionComponent::ShowTransitionScene() {
    _imageBlack->SetActive(true);
    tween::Sequence(this)
        .Append(tween::Fade(_imageBlack, 1, 0.4f))
        .AppendInterval(0.1f)
        .AppendCallback([] { EventDispatch::Dispatch(true, EventDispatch::ShowAnimTileHome); })
        .Append(tween::Fade(_imageBlack, 0, 0.1f))
        .OnComplete([this] { _imageBlack->SetActive(false); });
}

void DelayedButton::Start() {
    targetButton = GetComponent<ui::Button>();
    if (targetButton) targetButton->clicked.Connect(this, &DelayedButton::OnButtonClick);
}

// The flag is tested as well as the button's own state, since this can be called directly and the
// object may have no button.
void DelayedButton::OnButtonClick() {
    if (!isClickable) return;
    SetClickable(false);
    tween::DelayedCall(this, _delay, [this] { EnableButton(); });
}

void DelayedButton::SetClickable(bool clickable) {
    isClickable = clickable;
    if (targetButton) targetButton->SetInteractable(clickable);
}

void MainCameraController::Awake() {
    GameUtils::SetTargetFrameRate();
}

void MainCameraLoadScene::Start() {
    ThemeModeController::ApplyColorBackground();
    scenes::Load(VersionConfig::SCENE_MAIN_MENU_NAME);
}
