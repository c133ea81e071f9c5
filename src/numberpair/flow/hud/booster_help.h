// What helps a player who has run out of pairs: tip boxes, an idle prompt, and the guide to a booster's first use.
#pragma once

#include <string>

#include "engine/assets/terms.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "numberpair/flow/user_info.h"
#include "toolkit/pool/object_ref.h"

namespace ui {
class Button;
class CanvasGroup;
class Label;
}  // namespace ui

/// How far a new player has come in learning Add: the values of the profile's `checkBooster`.
namespace numberpair::AddLesson {
constexpr int IDLE = 0, ADD_PRESSED = 1, TIP_SHOWN = 2, TIP_FOLLOWED = 3;
}

/// A speech bubble, hidden until it is needed.
class TextBoxHint : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Label> textHint;
        engine::Ref<ui::CanvasGroup> canvasGroup;
    };

    explicit TextBoxHint(Refs refs) : _refs(std::move(refs)) {}

    void Show();
    void Hide() { SetActive(false); }
    bool IsShowing() const { return IsActive(); }
    void SetText(std::string_view text);
    tween::Handle DOFade(float value, float duration);

    void Awake() override { Hide(); }

private:
    Refs _refs;
};

/// Suggests Add to a player who has no pair left: after five seconds, or at once if they try Hint.
class AutoHintAddBooster : public engine::Component {
public:
    struct Refs {
        engine::Ref<TextBoxHint> textBoxHint, textBoxAddRow;
        engine::Ref<engine::Node> btnBoostAdd;
    };

    explicit AutoHintAddBooster(Refs refs) : _refs(std::move(refs)) {}

    void Reset();
    void CheckWaitForHint();
    void OnTouchAddButton();
    void OnTouchHintButton();
    tween::Handle PlayAnimButtonAdd();

    void Update() override;

private:
    enum State { STATE_NONE, STATE_WAIT_FOR_HINT, STATE_IN_HINT };

    void Prompt(TextBoxHint& box);

    Refs _refs;
    State _curState = STATE_NONE;
    float _curTime = 0;
};

struct BoosterGuide {
    Booster type = Booster::Add;
    render::Sprite icon;
    /// A term.
    std::string content;
};

class BoosterGuideRef : public ObjectRef<BoosterGuide> {
public:
    using ObjectRef::ObjectRef;

    /// The empty entry when the booster has none.
    BoosterGuide Get(Booster type) const;
};

/// A card that slides up to say what a booster does. Play goes on behind it.
class InGameGuide : public engine::Component {
public:
    static constexpr float INSIDE_Y = 600, OUTSIDE_Y = -260;

    struct Refs {
        engine::Ref<ui::Image> icon;
        /// The layouts for a first use and for later ones, each with the children "txt" and "closeBtn".
        engine::Ref<ui::Rect> base1st, base2nd;
        engine::Ref<ui::CanvasGroup> canvasGroup;
    };

    explicit InGameGuide(Refs refs) : _refs(std::move(refs)), _baseTrans(_refs.base1st) {}

    void Setup(terms::Phrase content, render::Sprite iconImg, engine::Action onClose, bool isFirstUse);
    void Show();
    /// Calls back at once, ahead of the animation.
    void CloseBtn();
    void Close() { CloseBtn(); }

private:
    tween::Sequence Slide(float y, float alpha, Ease ease);

    Refs _refs;
    engine::Ref<ui::Rect> _baseTrans;
    engine::Action _onClose;
    tween::Sequence _slide;
};
