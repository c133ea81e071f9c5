// The pieces of a game page that its template hands to the HUD.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/object.h"

namespace render {
class Particles;
}
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Label;
class Rect;
}  // namespace ui
class AutoHintAddBooster;
class BoosterGuideRef;
class CustomInput;
class GemUI;
class InGameGuide;
class MoveGemStart;
class TextBoxHint;
class TopbarGemMode;

namespace numberpair {

struct TopBarParts {
    /// One for each kind of goal.
    engine::Ref<engine::Node> classicGroup, scoreGroup, dailyGroup, gemGroup;

    engine::Ref<ui::Label> ingameScoreTxt, highestScoreTxt, highScoreTypeTxt;
    engine::Ref<ui::Image> scoreFrame, scoreCrown;
    engine::Ref<render::Particles> frameChangeEffect;
    engine::Ref<ui::Image> bestScore;
    engine::Ref<ui::Label> bestScoreTxt;

    engine::Ref<ui::Label> currentScoreTxt, targetScoreTxt;
    engine::Ref<ui::Rect> scoreFill, scoreHolder;
    engine::Ref<engine::Node> currentScoreHolder, targetScoreHolder;

    engine::Ref<ui::Label> currentDailyScoreTxt, currentDateTxt;

    engine::Ref<ui::Rect> topBarGemSlot;
    engine::Ref<TopbarGemMode> topbarGemMode;
    /// Its first child is the burst for one or two counters, its second that for three.
    engine::Ref<render::Particles> gemParticleSystem;
};

struct BoosterButton {
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> badge;
    engine::Ref<ui::Label> number;
    /// Optional: shown while the booster is to be had for a video.
    engine::Ref<engine::Node> ads;
};

struct BoosterParts {
    /// By `Booster`.
    std::array<BoosterButton, 2> boosterBtns;
    /// The bar, and an optional one to show in its place.
    engine::Ref<engine::Node> boosterTrans, blowupTrans;
    /// The hand of the first games, and that of the tutorial.
    engine::Ref<ui::Image> handHint, handHintAdd;
    engine::Ref<AutoHintAddBooster> autoHintAddBooster;
    engine::Ref<TextBoxHint> textBoxHint, textBoxTipAddRow;
    engine::Ref<InGameGuide> inGameGuide;
    std::shared_ptr<const BoosterGuideRef> boosterGuideData;
};

struct GoalGem {
    engine::Ref<GemUI> gem;
    engine::Ref<ui::Label> gemText;
    engine::Ref<MoveGemStart> gemAnim;
};

struct GoalPanelParts {
    engine::Ref<ui::Rect> targetScorePanel;
    /// The card alone: the target and the gems stay in sight when it fades.
    engine::Ref<ui::CanvasGroup> card;
    engine::Ref<engine::Node> classicGroupPanel, scoreGroupPanel, gemGroupPanel;

    engine::Ref<ui::Label> typeTxt, scoreRecordTxt;
    engine::Ref<ui::Image> classicRecordCrown;

    engine::Ref<engine::Node> targetScoreObj;
    engine::Ref<ui::Label> targetScoreText;
    engine::Template targetParticle;

    std::array<GoalGem, 3> gemObj;
};

}  // namespace numberpair
