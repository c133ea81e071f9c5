/*
 * Sizes cameras to the screen as their components start or wake, and turns the pointer's place on
 * the screen into one in the world.
 */
#include "toolkit/components/camera_components.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "toolkit/input/custom_input.h"

void CameraHelper::SetUp() {
    _camera = GetComponent<render::Camera>();
}

Vec2 CameraHelper::TouchPosition() const {
    return CustomInput::GetPointerScreenSpacePosition();
}

Vec2 CameraHelper::GetWorldPointTouching() const {
    return _camera->ScreenToWorld(TouchPosition());
}

void CameraScaler::Start() {
    const engine::Ref<render::Camera> camera = render::Camera::Main();
    // A narrower screen needs a larger size to keep the width: 7.8 at 16:9 becomes 10.4 on 4:3.
    camera->SetSize(_sizeRatio.x / _sizeRatio.y / camera->Aspect() * _orthoRatio);
}

void CameraScript::Start() {
    const Vec2 size = _rink->WorldBounds().Size();
    // The size is half the height shown: a 10 by 4 sprite at aspect 2 needs a height of 5, so 2.5.
    render::Camera::Main()->SetSize(std::max(size.y, size.x / screen::Aspect()) / 2);
}

void SettingTextureOrtho::Awake() {
    constexpr float NINE_BY_SIXTEEN = 0.5625f, SIZE_THERE = 6.77f, SIZE_ELSEWHERE = 6.57f;

    _textureCam->SetSize(screen::Aspect() == NINE_BY_SIXTEEN ? SIZE_THERE : SIZE_ELSEWHERE);
    EngineLog::LogC("Texture camera:{} x {}, aspect {}, size {}", screen::Width(), screen::Height(), screen::Aspect(),
                    _textureCam->Size());
}
