// What is written over the board: points, combos and banners.

#include "blockpuzzle/play/effects/banners.h"
#include "blockpuzzle/play/effects/effect_combo_component.h"
#include "blockpuzzle/play/effects/effect_game_controller.h"
#include "blockpuzzle/play/effects/effect_score_component.h"
#include "blockpuzzle/play/effects/effect_win_block_component.h"
#include "blockpuzzle/play/effects/templates/effect_templates.h"
#include "engine/engine.h"
#include "look/look.h"
#include "toolkit/util/text.h"

namespace blockpuzzle {
namespace {

using engine::Ref;

constexpr Color RIM = Color::Hex(0x2a1660);
constexpr Color BRIGHT_GOLD = Color::Hex(0xffd866);

// The outline is an eleventh of the size, so lettering keeps its proportions: size 100 gets about
// 9.1, size 180 about 16.4.
ui::TextStyle Shout(float size, Color color) {
    return look::text::SHOUT.Sized(size).Colored(color).Outlined(size / 11, RIM);
}

Ref<ui::Image> AddLight(const Ref<engine::Node>& parent, std::string name, const char* sprite, ui::Place place,
                        Color color) {
    auto light = ui::AddImage(parent, std::move(name), sprite, place, color);
    // Additive light can only brighten what lies behind it, so the circle and the star glow over
    // the board instead of covering it.
    light->SetBlend(render::Blend::Additive);
    return light;
}

EffectScoreComponent::Grade GradeOf(int grade) {
    EffectScoreComponent::Grade reward{.praiseTerm = fmt::format("TXT_BLOCK_PRAISE_{}", grade)};
    // The icons follow the order of SKINS, because the score popup looks them up by colour index.
    // Grade 2 in purple becomes "blockfx/crest2_purple".
    for (const char* skin : EffectWinBlockComponent::SKINS) {
        reward.arrIcon.emplace_back(fmt::format("blockfx/crest{}_{}", grade, toolkit::ToLower(skin)));
    }
    return reward;
}

void BuildScore(Ref<engine::Object> root) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    const ui::TextStyle yellow = Shout(100, BRIGHT_GOLD);

    // Shade, crest, praise and points share this holder, so one CanvasGroup fades them together
    // and one move places them.
    auto special = ui::AddRect(root, "Special", ui::At(ui::CENTER, {0, 0}, {560, 380}));
    ui::AddImage(special, "Shade", "blockfx/glow", ui::At(ui::CENTER, {0, 0}, {860, 620}),
                 look::SHADOW.WithAlpha(0.7f));
    // The yellow styles are only a start: WritePoints sets blue or yellow along with the text. The
    // three grades stand for two lines, three, and four or more, in that order.
    root->AddComponent<EffectScoreComponent>(EffectScoreComponent::Refs{
        .fontBlue = Shout(100, Color::Hex(0x8fe4ff)),
        .fontYellow = yellow,
        .textPointsAdd = ui::AddLabel(root, "Points", "", yellow, ui::At(ui::CENTER)),
        .objectScoreSpecial = special->AddComponent<ui::CanvasGroup>(),
        .textPointsSpecial = ui::AddLabel(special, "Points", "", yellow, ui::At(ui::CENTER, {0, -110})),
        .textPraise =
            ui::AddLabel(special, "Praise", "", Shout(96, look::WHITE), ui::At(ui::CENTER, {0, 0}, {500, 130})),
        .iconSpecial = ui::AddImage(special, "Crest", "blockfx/crest1_purple", ui::At(ui::CENTER, {0, 122})),
        .grades = {GradeOf(1), GradeOf(2), GradeOf(3)},
    });
}

void BuildCombo(Ref<engine::Object> root) {
    constexpr Vec2 NUMBER_AT{205, 8}, DIGITS_SIZE{280, 260};

    // PlaceNear measures this 720-wide rectangle, not the wider shade, so the shade's soft edges
    // may run off the side.
    root->AddComponent<ui::Rect>(ui::At(ui::CENTER, {0, 0}, {720, 240}));
    auto shadow = ui::AddImage(root, "Shade", "blockfx/glow", ui::At(ui::CENTER, {0, 0}, {1150, 460}),
                               look::SHADOW.WithAlpha(0.8f));

    // Everything that belongs to the number hangs here, because PlayBanner shifts the label's
    // direct parent to make room for a second digit.
    auto number = ui::AddRect(root, "Count", ui::At(ui::CENTER, NUMBER_AT));
    auto circle = AddLight(number, "Circle", "blockfx/shockwave", ui::At(ui::CENTER, {0, 0}, {300, 300}), look::GOLD);
    auto star = AddLight(number, "Star", "blockfx/rays", ui::At(ui::CENTER, {0, 0}, {300, 300}), look::LAMPLIGHT);
    auto sparks = ui::AddRect(number, "Sparks", ui::At(ui::CENTER));
    // Switched off before the emitter is added, since playOnEnable would fire it at once.
    // PlayBurst switches it on at 0.3 seconds.
    sparks->SetActive(false);
    sparks->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {"blockfx/spark"},
        .colors = {look::GOLD, look::WHITE},
        .blend = render::Blend::Additive,
        .burst = 16,
        .playOnEnable = true,
        .radius = 70,
        .speed = {300, 900},
        .drag = 4,
        .lifetime = {0.4f, 0.65f},
        .size = {36, 80},
        .sizeOverLife = {{0.3f, 1}, {1, 0}},
    });

    // The word and the number both arrive oversized, so each grows away from the gap between them.
    const ui::Place wordPlace = ui::At(ui::CENTER, {120, -12}, {410, 150}).Pivot(ui::RIGHT);
    // The pivot lies a quarter of the way in and the box is moved left by a quarter of 280, which
    // is 70, so it still spans -140 to 140 around its holder. The digits thus grow from x 135 of
    // the banner, just right of the word's edge at 120.
    const ui::Place digitsPlace = ui::At(ui::CENTER, {-DIGITS_SIZE.x / 4, 0}, DIGITS_SIZE).Pivot({0.25f, 0.5f});
    const ui::TextStyle digits = Shout(180, BRIGHT_GOLD);
    // The echo has the number's exact place but no outline, so it spreads from the same point when
    // PopNumber enlarges it.
    root->AddComponent<EffectComboComponent>(EffectComboComponent::Refs{
        .objCombo =
            ui::AddTermLabel(root, "Combo", "TXT_BLOCK_COMBO", Shout(108, look::WHITE).Aligned(ui::RIGHT), wordPlace),
        .objComboShadow = shadow,
        .particleCombo = sparks,
        .circle = circle,
        .star = star,
        .textNumber = ui::AddLabel(number, "Number", "", digits, digitsPlace),
        .textNumberFake = ui::AddLabel(number, "Echo", "", digits.Outlined(0, RIM), digitsPlace),
    });
}

/// The band and an empty holder for its text, in the middle of `parent`.
SweepingBanner AddSweepingBanner(const Ref<engine::Node>& parent, float height = BANNER_HEIGHT) {
    constexpr Vec2 TEXT_SIZE{980, 190};

    // The side holders lie half a message width outside the parent's edges: a 980-wide message
    // centred on one is just out of sight.
    return {.bgHC = ui::AddImage(parent, "Band", "blockfx/band", ui::Band(ui::CENTER, 0, height)),
            .objectText = ui::AddRect(parent, "Message", ui::At(ui::CENTER, {0, 0}, TEXT_SIZE)),
            .objectLeft = ui::AddRect(parent, "Left", ui::At(ui::LEFT, {-TEXT_SIZE.x / 2, 0})),
            .objectRight = ui::AddRect(parent, "Right", ui::At(ui::RIGHT, {TEXT_SIZE.x / 2, 0}))};
}

void BuildHighScore(Ref<engine::Object> root) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    const SweepingBanner banner = AddSweepingBanner(root);
    look::AddSparkles(banner.objectText, ui::Stretch());
    auto crown = ui::AddImage(banner.objectText, "Crown", "blockui/crown", ui::At(ui::CENTER, {0, 4}, {165, 132}));
    auto text = ui::AddTermLabel(banner.objectText, "Text", "TXT_BLOCK_NEW_BEST", Shout(108, BRIGHT_GOLD));
    // The width of the translated text is not known beforehand, so crown and text are centred as a
    // pair, with 20 between them.
    look::CenterTogether(crown, text, 20);
    root->AddComponent<EffectHighScoreComponent>(banner);
}

void AddNoSpaceBanner(const Ref<engine::Node>& canvas) {
    auto root = ui::AddRect(canvas, "No Space");
    auto content = ui::AddRect(root, "Content");
    // Only the content is hidden. The component sits on the root, which stays active and can show
    // it when needed.
    content->SetActive(false);
    const SweepingBanner banner = AddSweepingBanner(content);
    ui::AddTermLabel(banner.objectText, "Text", "TXT_BLOCK_NO_SPACE", Shout(104, look::WHITE));
    root->AddComponent<EffectNoSpaceComponent>(EffectNoSpaceComponent::Refs{content, banner});
}

engine::Template RingClear(int side) {
    // The side is captured by value, because the template outlives this call.
    return {fmt::format("Ring Clear {}", side), [side](Ref<engine::Object> root) { BuildRingClear(root, side); }};
}

}  // namespace

void AddEffects(const Ref<engine::Node>& scene, const Ref<engine::Node>& playArea,
                const Ref<engine::Node>& boardPanel) {
    auto canvas = ui::AddCanvas(scene, "Banners", {"UI", 10});
    // The clears go under the play area, where board positions hold, while the passing banners go
    // to the canvas. The router also holds the clear-board effect.
    auto router = playArea->AddChild("Effects");
    router->AddComponent<EffectGameController>(EffectGameController::Refs{
        .effectWinBlockObject = {"Line Clear", BuildLineClear},
        .effectWinSquareObject_3 = RingClear(3),
        .effectWinSquareObject_5 = RingClear(5),
        .effectWinSquareObject_7 = RingClear(7),
        .effectComboObject = {"Combo Banner", BuildCombo},
        .effectScoreObject = {"Score Popup", BuildScore},
        .effectHighScoreObject = {"High Score Banner", BuildHighScore},
        .bannerParent = ui::AddRect(canvas, "Passing"),
        ._effectClearBoardObject = AddClearBoardEffect(router, boardPanel),
    });
    AddNoSpaceBanner(canvas);
}

void AddNoticeBanner(const Ref<engine::Node>& scene, float y, float height) {
    auto canvas = ui::AddCanvas(scene, "Notice", {"Overlay", 0});
    auto content = ui::AddRect(canvas, "Content", ui::Band(ui::CENTER, y, height));
    // Hidden until there is a notice to show; the component is on the canvas, which stays active.
    content->SetActive(false);
    // The band gets the same height as its holder; without the argument it would take
    // BANNER_HEIGHT.
    const SweepingBanner banner = AddSweepingBanner(content, height);
    canvas->AddComponent<EffectNotifyComponent>(EffectNotifyComponent::Refs{
        .objectNotify = content,
        .txtContent = ui::AddLabel(banner.objectText, "Text", "", look::text::HEADING.Sized(64).Wrapped()),
        .banner = banner,
    });
}

}  // namespace blockpuzzle
