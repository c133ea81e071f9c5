/*
 * Builds the play scene's top bar and ad break as node trees, and hands the parts that move or
 * change to TopComponent, ComboHeart and AdsBreakComponent through their Refs. AddTopBar makes the
 * nodes first, then the components that take them, and connects the clicks last. AddAdBreak needs
 * the TopComponent that AddTopBar returns, so the bar has to be built before it. The best score
 * and the journey targets start inactive, and TopComponent switches them on.
 */
#include "blockpuzzle/play/hud/templates/hud_templates.h"

#include "blockpuzzle/play/hud/ads_break_component.h"
#include "blockpuzzle/play/hud/combo_heart.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/popups/templates/popup_parts.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "blockpuzzle/play/widgets/function_buttons.h"
#include "engine/engine.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "events/journey/templates/journey_templates.h"
#include "look/look.h"
#include "shell/widgets/buttons.h"

namespace blockpuzzle {
namespace {

using engine::Ref;

/// The middle of the row of buttons, and its distance from the sides.
constexpr float ROW_Y = -72, ROW_INSET = 95;

// `radii` is half the width and half the height of the ellipse, and `firstDegrees` the angle of
// the first sprite. AddHeart fills the fields by position, so their order has to match its lists.
struct Wreath {
    const char* sprite;
    int count;
    Vec2 radii;
    float size, firstDegrees;
    Color color;
};

/// Sprites on an ellipse around the middle of `parent`.
std::vector<Ref<ui::Image>> AddWreath(const Ref<engine::Node>& parent, const Wreath& wreath) {
    std::vector<Ref<ui::Image>> pieces;
    for (int index = 0; index < wreath.count; ++index) {
        // The float factor keeps the step from being cut to whole degrees. Eight stars stand 45
        // degrees apart; a piece at 30 degrees on radii of 290 and 120 lies about 251 sideways and
        // 60 vertically from the middle.
        const Vec2 direction = engine::Rotated({1, 0}, wreath.firstDegrees + 360.0f * index / wreath.count);
        const ui::Place place = ui::At(ui::CENTER, direction * wreath.radii, Vec2(wreath.size));
        pieces.push_back(ui::AddImage(parent, "Piece", wreath.sprite, place, wreath.color));
        pieces.back()->SetPreserveAspect(true);
        // The tilt follows the side: up to 25 degrees one way at the right end, as much the other
        // way at the left, and none in the middle.
        pieces.back()->SetLocalRotation(-25 * direction.x);
    }
    return pieces;
}

// `score` stays empty, because its label is made after the heart; AddTopBar fills it in. The
// second wave starts at 30 degrees, half of the first wave's step of 60, so its pieces point
// between those of the first.
ComboHeart::Refs AddHeart(const Ref<engine::Node>& scoreBlock) {
    auto heart = ui::AddRect(scoreBlock, "Heart", ui::At(ui::CENTER, {0, -4}));
    return {.heartBlack = ui::AddImage(heart, "Unlit Heart", "blockfx/heart_unlit"),
            .heartObject = ui::AddImage(heart, "Lit Heart", "blockfx/heart"),
            .heartCover = AddWreath(heart, {"blockfx/heart_piece", 6, {190, 95}, 26, 0, Color::Hex(0xffd6e2)}),
            .heartCover_2 = AddWreath(heart, {"blockfx/heart_piece", 6, {290, 120}, 38, 30, look::WHITE}),
            .arrStar = AddWreath(heart, {"blockfx/spark", 8, {250, 115}, 64, 12, look::LAMPLIGHT})};
}

// The label has to stay a child of the block, because TopComponent shows and hides the best score
// through the label's parent.
Ref<ui::Label> AddBestScore(const Ref<engine::Node>& bar) {
    auto block = ui::AddRect(bar, "Best", ui::At(ui::TOP, {0, ROW_Y + 14}, {520, 90}));
    block->SetActive(false);
    auto crown = ui::AddImage(block, "Crown", "kit/crown", ui::At(ui::CENTER, {0, 2}, {76, 76}));
    crown->SetPreserveAspect(true);
    auto label = ui::AddLabel(block, "Best Score", "0", look::text::HEADING.Sized(62).Colored(look::GOLD));
    look::CenterTogether(crown, label, 0);
    return label;
}

}  // namespace

Ref<TopComponent> AddTopBar(const Ref<engine::Node>& scene, const Ref<render::SpriteRenderer>& boardPicture) {
    auto canvas = ui::AddCanvas(scene, "Top Bar");
    auto safe = ui::AddRect(canvas, "Safe Area");
    safe->AddComponent<ui::SafeArea>();
    auto bar = ui::AddRect(safe, "Bar", ui::Band(ui::TOP, -BANNER_AD_HEIGHT, 0));
    bar->AddComponent<LayoutUIWithBanner>(LayoutUIWithBanner::Settings{.offsetY = BANNER_AD_HEIGHT});

    // Kept out of the bar, because TopComponent::UpdateLayout places it from the board's top edge.
    // It holds both heart and score, so hiding it hides both.
    auto scoreBlock = ui::AddRect(canvas, "Score Block", ui::At(ui::CENTER));
    ComboHeart::Refs heart = AddHeart(scoreBlock);
    auto score =
        ui::AddLabel(scoreBlock, "Score", "0", look::text::SCORE.Shadowed({0, -7}, look::SHADOW.WithAlpha(0.45f)),
                     ui::At(ui::CENTER, {0, 0}, {520, 200}));
    // Has to be set before `heart` is moved into its component below.
    heart.score = score;
    auto best = AddBestScore(bar);

    auto targets = journey::AddTargetBar(bar, ui::At(ui::TOP, {0, -142}, {740, 260}));
    targets->SetActive(false);

    auto settings =
        look::AddIconButton<MoveWithButton>(bar, "Settings", "icons/gear", ui::At(ui::TOP_RIGHT, {-ROW_INSET, ROW_Y}));
    auto back = look::AddIconButton(bar, "Back", "icons/back", ui::At(ui::TOP_LEFT, {ROW_INSET, ROW_Y}));
    settings->AddComponent<SoundOneClickButton>();
    back->AddComponent<SoundOneClickButton>();

    auto top = canvas->AddComponent<TopComponent>(TopComponent::Refs{
        .tmpScore = score,
        .tmpBestScore = best,
        .heart = canvas->AddComponent<ComboHeart>(std::move(heart)),
        .objectSetting = settings,
        ._btnBack = back,
        .objectBestScore = best->Parent(),
        ._dotNoti = AddNewsDot(settings, {-26, -26}),
        .objectBoard = boardPicture,
        ._targetJourney = targets,
    });
    settings->clicked.Connect(top, &TopComponent::OpenSettings);
    back->clicked.Connect(top, &TopComponent::BackToJourney);
    return top;
}

void AddAdBreak(const Ref<engine::Node>& scene, const Ref<TopComponent>& topBar) {
    // A pill at the left edge, beside the score, as wide as its text; it waits beyond the edge, clear of the widest.
    constexpr float MARGIN = 24, HIDDEN_X = -700;
    constexpr Vec2 PILL_SIZE{300, 124};

    auto canvas = ui::AddCanvas(scene, "Ad Break", {"UI", 20});
    // The left pivot makes x the pill's left edge, so at HIDDEN_X a pill up to 700 wide lies
    // wholly beyond the screen's edge; one of 300 would end at -400.
    auto banner = look::AddCard(canvas, "Ad Break Banner", ui::At(ui::LEFT, {MARGIN, 0}, PILL_SIZE).Pivot(ui::LEFT));
    auto text = ui::AddLabel(banner, "Text", "", look::text::LABEL.Sized(34).Colored(look::LAMPLIGHT),
                             ui::Stretch({30, 8, 30, 8}));

    auto loading = ui::AddRect(canvas, "Ad Break Loading");
    auto dim = look::AddDim(loading);
    auto content = look::AddCard(loading, "Content", ui::At(ui::CENTER, {0, 0}, {640, 620}));
    auto ring = AddProgressRing(content, ui::At(ui::CENTER, {0, 60}, {380, 380}), look::MINT);
    ui::AddImage(ring, "Tea", "blockui/tea", ui::At(ui::CENTER, {4, 8}));
    ui::AddTermLabel(content, "Caption", "TXT_BLOCK_TAKE_A_BREAK", look::text::HEADING,
                     ui::Band(ui::BOTTOM, 100, 90, 40));

    canvas->AddComponent<AdsBreakComponent>(AdsBreakComponent::Refs{
        .objectBanner = banner,
        .objectLeft = ui::AddRect(canvas, "Left", ui::At(ui::LEFT, {HIDDEN_X, 0})),
        .objectRight = ui::AddRect(canvas, "Right", ui::At(ui::LEFT, {MARGIN, 0})),
        .textAds = text,
        .objectLoading = loading,
        .contentLoading = content,
        .bgLoading = dim,
        .circularProgressBar = ring,
        .topComponent = topBar,
    });
}

}  // namespace blockpuzzle
