#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "shell/dialogs/base_dialog.h"

/// A spinner and a line of text over everything.
class DialogLoading : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Label> loadingText;
        engine::Ref<ui::CanvasGroup> loadingFrame;
        /// Starts its animation anew each time it is switched on.
        engine::Ref<engine::Node> loadingIcon;
    };

    DialogLoading(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    /// Always animated.
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;
    void ShowWithDuration(terms::Phrase text, float duration);
    void HideWithDuration(float duration);
    void SetText(terms::Phrase text) { _refs.loadingText->SetPhrase(std::move(text)); }

private:
    void FadeFrame(float alpha, float seconds);

    Refs _refs;
    tween::Handle _fade;
};
