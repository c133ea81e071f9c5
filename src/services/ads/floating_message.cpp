/*
 * Shows one message at a time in a single reused window, with a static call that finds the
 * registered instance.
 */
#include "services/ads/floating_message.h"

#include "engine/engine.h"

namespace {

// Null until `Init`; a later `Init` on another object takes its place.
engine::Ref<FloatingMessage> instance;

}  // namespace

void FloatingMessage::Init() {
    instance = this;
    terms::LanguageChanged().Connect(this, &FloatingMessage::FitPanel);
}

void FloatingMessage::ShowMessage(terms::Phrase message, float timeMultiplier) {
    if (instance) return instance->Show(std::move(message), timeMultiplier);

    engine::log::Info("[Floating Message]: {}", message.Say());
    engine::log::Error(
        "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add Floating Message "
        "module to Project Init Settings.");
}

void FloatingMessage::Show(terms::Phrase message, float timeMultiplier) {
    // An animation still running would go on changing the window, and its end would hide the new
    // message.
    _animation.Kill();
    _refs.floatingText->SetPhrase(std::move(message));
    // Comes after the new phrase is set, since the panel is measured from the text.
    FitPanel();

    _refs.window->SetActive(true);
    _refs.window->SetScale(0);
    _refs.window->SetAlpha(1);
    // Pops a little past full size, settles, holds and fades. With a multiplier of 1 this takes
    // 0.2 + 0.05 + 0.4 + 0.5 = 1.15 seconds, and with 2 it takes 2.3.
    _animation = tween::Sequence(this)
                     .Append(tween::Scale(_refs.window, 1.1f, 0.2f * timeMultiplier).Ease(Ease::OutCirc))
                     .Append(tween::Scale(_refs.window, 1, 0.05f * timeMultiplier).Ease(Ease::Linear))
                     .AppendInterval(0.4f * timeMultiplier)
                     .Append(tween::Fade(_refs.window, 0, 0.5f * timeMultiplier).Ease(Ease::OutCirc))
                     .OnComplete([this] { _refs.window->SetActive(false); });
}

void FloatingMessage::FitPanel() {
    _refs.panel->SetSize(_refs.floatingText->PreferredSize() + _refs.panelPadding);
}
