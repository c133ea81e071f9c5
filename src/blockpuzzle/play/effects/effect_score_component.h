#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

struct InfoScore;

/// The points of a clear, shown where it happened; with a crest and praise from two lines up. It destroys itself.
class EffectScoreComponent : public engine::Component {
public:
    /// The reward for two lines, for three, and for more.
    struct Grade {
        /// By colour index.
        std::vector<render::Sprite> arrIcon;
        std::string praiseTerm;
    };

    struct Refs {
        /// Inside a combo, and outside one.
        ui::TextStyle fontBlue, fontYellow;
        engine::Ref<ui::Label> textPointsAdd;
        engine::Ref<ui::CanvasGroup> objectScoreSpecial;
        engine::Ref<ui::Label> textPointsSpecial, textPraise;
        engine::Ref<ui::Image> iconSpecial;
        std::array<Grade, 3> grades;
    };

    explicit EffectScoreComponent(Refs refs) : _refs(std::move(refs)) {}

    void ShowEffectScore(const InfoScore& info);

private:
    void ShowEffectScoreNormal(const InfoScore& info);
    void ShowEffectScoreSpecial(const InfoScore& info);
    void WritePoints(ui::Label& label, const InfoScore& info) const;
    void PopAndFade(const engine::Ref<render::Tintable>& popup);

    Refs _refs;
};
