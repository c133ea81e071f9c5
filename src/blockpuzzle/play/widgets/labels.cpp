#include "blockpuzzle/play/widgets/labels.h"

#include "engine/ui/image.h"

namespace {

void SizeImageOf(const engine::Node& object) {
    const auto image = object.GetComponent<ui::Image>();
    if (image && image->GetSprite()) image->SetNativeSize();
}

}  // namespace

void AnimationLabel::SetNewValue(int value, bool animation) {
    constexpr float ROLL_SECONDS = 0.3f;

    if (animation && value == _value) return;
    _roll.Kill(/*complete=*/true);

    const std::string text = std::to_string(value);
    _refs.cloneLabel->SetText(animation ? _refs.rootLabel->Text() : text);
    _refs.rootLabel->SetText(text);
    if (animation) {
        const float height = ui::RectOf(this)->Size().y;
        const Vec2 away{0, value > _value ? height : -height};
        _refs.cloneLabel->SetLocalPosition({0, 0});
        _refs.rootLabel->SetLocalPosition(-away);
        _roll = tween::Sequence(this)
                    .Append(tween::LocalMove(_refs.cloneLabel, away, ROLL_SECONDS))
                    .Join(tween::LocalMove(_refs.rootLabel, {0, 0}, ROLL_SECONDS));
    }
    _value = value;
}

void ScoreLabel::SetNumber(int number, bool animation) {
    for (const auto& label : _labels) {
        label->SetNewValue(number % 10, animation);
        number /= 10;
    }
}

void AutoNativeSize::Start() {
    SizeImageOf(*this);
}

void AutoNativeSizeChilds::Start() {
    for (const auto& child : Children()) SizeImageOf(*child);
}
