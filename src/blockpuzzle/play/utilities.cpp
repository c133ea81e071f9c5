#include "blockpuzzle/play/utilities.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/version_config.h"
#include "blockpuzzle/rules/logic/grid.h"
#include "engine/engine.h"
#include "platform/http.h"
#include "platform/store.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/text.h"

namespace Utilities {
namespace {

constexpr float SETTLE_SECONDS = 0.1f;

template <class Number>
Number RequireWhole(std::string_view text, int base) {
    const std::optional<Number> value = toolkit::ParseWhole<Number>(text, base);
    if (!value) throw engine::Error(fmt::format("\"{}\" is not a number", text));
    return *value;
}

}  // namespace

void BackToHome() {
    if (GameController::instance) GameController::instance->SaveMatrixGame();
    scenes::Load(VersionConfig::SCENE_MAIN_MENU_NAME);
    IS_BACK_TO_HOME = true;
}

std::string FormatNumber(int number) {
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", VersionConfig::FORMAT_NUMBER)), number);
}

Color GetColorFromRGB(int red, int green, int blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f};
}

Color GetTransparentColor(Color color) {
    return color.WithAlpha(0.15f);
}

Color hexToColor(std::string_view hex) {
    const std::string digits = toolkit::ReplaceAll(toolkit::ReplaceAll(hex, "0x", ""), "#", "");
    if (digits.size() < 6) throw engine::Error(fmt::format("\"{}\" is not a colour", hex));

    const float alpha = digits.size() == 8 ? RequireWhole<uint8_t>(digits.substr(6), 16) / 255.0f : 1;
    return Color::Hex(RequireWhole<uint32_t>(digits.substr(0, 6), 16), alpha);
}

Vec2 GetLocalPosition(const tween::NodeRef& object, const engine::Ref<ui::Rect>& rect) {
    return GetLocalPositionFromWorldPosition(object->Position(), rect);
}

Vec2 GetLocalPositionFromWorldPosition(Vec2 world, const engine::Ref<ui::Rect>& rect) {
    return rect->ToLocal(world);
}

engine::Box OrthographicBounds() {
    return render::Camera::MainView() * engine::Box{{0, 0}, screen::Size()};
}

void ScaleOutObject(const tween::NodeRef& object, float scale, float duration, engine::Action callback) {
    object->SetActive(true);
    tween::Sequence(object)
        .Append(tween::Scale(object, scale, duration).Ease(Ease::OutBack))
        .OnComplete(std::move(callback));
}

void ScaleOutObject2(const tween::NodeRef& object, float scale, float duration, engine::Action callback) {
    object->SetActive(true);
    tween::Sequence(object)
        .Append(tween::Scale(object, scale + 0.1f, duration).Ease(Ease::OutBack))
        .Append(tween::Scale(object, scale, SETTLE_SECONDS).Ease(Ease::OutBack))
        .OnComplete(std::move(callback));
}

void ScaleOutObject3(const tween::NodeRef& object, float scale, float duration, engine::Action callback) {
    tween::Sequence(object)
        .Append(tween::Scale(object, scale + 0.2f, duration))
        .Append(tween::Scale(object, scale - 0.2f, SETTLE_SECONDS))
        .Append(tween::Scale(object, scale, SETTLE_SECONDS).Ease(Ease::Linear))
        .OnComplete(std::move(callback));
}

tween::Handle ZoomInOutObject(const tween::NodeRef& object, float duration, float offsetScale, bool loop) {
    object->SetActive(true);
    const float rest = object->Scale().x;
    return tween::Sequence(object)
        .Append(tween::Scale(object, rest + offsetScale, duration))
        .Append(tween::Scale(object, rest, duration))
        .Loops(loop ? tween::FOREVER : 1);
}

engine::Routine RoutineIncreasePoint(engine::Ref<ui::Label> text, float duration, int fromValue, int toValue,
                                     bool isSound) {
    for (float elapsed = 0; elapsed < duration; elapsed += engine::time::Delta()) {
        const double shown = std::lerp<double>(fromValue, toValue, elapsed / duration);
        text->SetText(FormatNumber(static_cast<int>(std::lrint(shown))));
        co_await engine::NextFrame();
    }
    text->SetText(FormatNumber(toValue));
    if (isSound) {
        SoundManager::Stop(SoundManager::SOUND_COUNTING);
        SoundManager::Play(SoundManager::SOUND_COUNTING_SUCCESS);
    }
}

engine::Routine RoutineIncreasePointLabel(engine::Ref<ui::Label> text, float duration, int fromValue, int toValue) {
    return RoutineIncreasePoint(std::move(text), duration, fromValue, toValue, false);
}

engine::Routine RoutineFadeOutImage(engine::Ref<render::Tintable> image, float waitTime) {
    co_await engine::Seconds(waitTime);
    for (float elapsed = 0; elapsed < 1; elapsed += engine::time::Delta()) {
        image->SetAlpha(1 - elapsed);
        co_await engine::NextFrame();
    }
    image->SetAlpha(0);
}

engine::Routine RoutineFadeOutText(engine::Ref<ui::Label> text, float waitTime) {
    return RoutineFadeOutImage(text, waitTime);
}

engine::Routine RoutineRotateForever(tween::NodeRef object) {
    constexpr float TURN_SECONDS = 5;

    for (float time = 0;; time = std::fmod(time + engine::time::Delta(), TURN_SECONDS)) {
        object->SetRotation(360 * (1 - time / TURN_SECONDS));
        co_await engine::NextFrame();
    }
}

void LogMatrix(const blockpuzzle::Grid<int>& matrix, std::string_view prefixLog) {
    std::string text;
    for (int x = 0; x < matrix.Width(); ++x) {
        for (int y = 0; y < matrix.Height(); ++y) text += fmt::format("{}\t", matrix(x, y));
        text += '\n';
    }
    engine::log::Info("{} Matrix:\n{}", prefixLog, text);
}

bool HasInternet() {
    return platform::Reachability::Get().IsReachable();
}

bool IsAppInstalled(std::string_view bundleID) {
    engine::log::Info(" ********LaunchOtherApp ");
    try {
        return platform::Sharing::Get().IsAppInstalled(bundleID);
    } catch (const std::exception& error) {
        engine::log::Info("exception{}", error.what());
        return false;
    }
}

std::vector<KeyValueClass> ParseGemString(std::string_view input) {
    std::string text = toolkit::ReplaceAll(input, " ", "");
    text.erase(text.find_last_not_of("[]") + 1);
    text.erase(0, text.find_first_not_of("[]"));

    std::vector<KeyValueClass> pairs;
    for (const std::string_view piece : toolkit::Split(text, ',')) {
        const std::vector<std::string_view> numbers = toolkit::Split(piece, ':');
        if (numbers.size() < 2) throw engine::Error(fmt::format("\"{}\" is not a gem and its amount", piece));
        pairs.push_back({RequireWhole<int>(numbers[0], 10), RequireWhole<int>(numbers[1], 10)});
    }
    return pairs;
}

}  // namespace Utilities
