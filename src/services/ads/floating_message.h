#pragma once

#include "engine/assets/terms.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ui {
class CanvasGroup;
class Label;
}  // namespace ui

/// A line of text that pops up over everything, and fades.
class FloatingMessage : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::CanvasGroup> window;
        engine::Ref<ui::Label> floatingText;
        engine::Ref<ui::Rect> panel;
        Vec2 panelPadding;
    };

    explicit FloatingMessage(Refs refs) : _refs(std::move(refs)) {}

    /// Makes this the one that shows the messages.
    void Init();
    static void ShowMessage(terms::Phrase message, float timeMultiplier = 1);

private:
    void Show(terms::Phrase message, float timeMultiplier);
    /// The paper around the text, which a change of language may lengthen or shorten.
    void FitPanel();

    Refs _refs;
    tween::Handle _animation;
};
