#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

struct InfoEffect;

/// The combo banner, with the combo's sounds and shake. It destroys itself.
class EffectComboComponent : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> objCombo, objComboShadow, particleCombo;
        engine::Ref<ui::Image> circle, star;
        /// The number and its echo, under one parent.
        engine::Ref<ui::Label> textNumber, textNumberFake;
    };

    static inline bool isShowingEffect = false;

    explicit EffectComboComponent(Refs refs) : _refs(std::move(refs)) {}

    /// Plays the sounds and the shake, and in a classic game a copy of the template under `parent`.
    static void ShowEffectCombo(const engine::Template& banner, const engine::Ref<engine::Node>& parent,
                                const InfoEffect& info);
    /// Whether a banner is on screen, which the no-space banner has to wait for.
    static bool CheckIsShowEffectCombo();
    static void PlaySoundCombo(int combo);

private:
    void ShowEffect(const InfoEffect& info);
    void PlaceNear(Vec2 boardPosition);
    void PlayBanner(int combo);
    tween::Handle PopNumber();
    void PlayBurst(int combo);
    void Finish();

    Refs _refs;
};
