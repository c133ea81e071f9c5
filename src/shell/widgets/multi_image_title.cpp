/*
 * Shows a title letter by letter and fades it: SetupTitle hides the letters but makes the group
 * opaque, so it must run before the scaling.
 */
#include "shell/widgets/multi_image_title.h"

void MultiImageTitle::SetupTitle() {
    for (const auto& letter : _loseTitle) letter->SetScale(0);
    Group()->SetAlpha(1);
}

tween::Sequence MultiImageTitle::ScaleContinuouslyTitle() {
    tween::Sequence sequence(this);
    // Appended, so letters follow one another: five take 0.4 seconds.
    for (const auto& letter : _loseTitle) sequence.Append(tween::Scale(letter, 1, 0.08f).Ease(Ease::OutBack));
    return sequence;
}

tween::Handle MultiImageTitle::FadeTitle() {
    return tween::Fade(Group(), 0, 0.5f);
}

tween::Handle MultiImageTitle::FadeLetters(float alpha) {
    for (const auto& letter : _loseTitle) tween::Fade(letter, alpha, 0.3f);
    return tween::Sequence(this);
}
