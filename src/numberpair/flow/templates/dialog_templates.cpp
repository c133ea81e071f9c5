// The win, game-over and tutorial-complete dialogs.

#include "events/journey/play/gem_ui.h"
#include "events/journey/templates/journey_templates.h"
#include "numberpair/flow/dialogs/dialog_complete_tutorial.h"
#include "numberpair/flow/dialogs/dialog_game_over.h"
#include "numberpair/flow/dialogs/dialog_win.h"
#include "numberpair/flow/goals.h"
#include "numberpair/flow/hud/flights.h"
#include "numberpair/flow/templates/flow_parts.h"
#include "numberpair/flow/templates/flow_templates.h"
#include "shell/templates/dialog_parts.h"
#include "shell/widgets/decorations.h"
#include "shell/widgets/multi_image_title.h"

namespace numberpair {
namespace {

using engine::Node;
using engine::Object;
using engine::Ref;
using look::Tone;
using ui::At;
namespace text = look::text;

// Shared by the result panels and the tutorial's dialog. AddRecordLanterns also measures from its
// height.
constexpr Vec2 PANEL_SIZE{860, 1100};
constexpr Vec2 BANNER_SIZE{820, 170};
/// Where the medal, the gems or the score stand on a result's panel.
constexpr Vec2 SHOWCASE{0, 170};

/// What both result dialogs consist of.
struct ResultParts {
    // The frame and the stage go to the dialog's component as they are. The other three are
    // parents for what each builder adds.
    BaseDialog::Frame frame;
    ResultDialog::Stage stage;
    /// Between the dark and the result.
    Ref<ui::Rect> show;
    /// Fades in with the result.
    Ref<ui::Rect> result, panel;
};

Ref<render::Particles> AddConfetti(const Ref<Node>& panel, Vec2 corner) {
    auto confetti = look::AddConfetti(panel, At(corner));
    // Confetti does not start by being enabled. The dialog receives it in its stage instead.
    confetti->recipe.playOnEnable = false;
    // Two corners throw at once, so each gets half of the usual burst.
    confetti->recipe.burst /= 2;
    return confetti;
}

// Lays out what the win and game-over dialogs share, from back to front: the dark, the show layer,
// the two titles, then the result. The order of these calls is the order of drawing, so a new
// layer has to be added at its proper depth.
ResultParts AddResultParts(const Ref<Object>& root, const char* titleEnglish, const char* titleVietnamese,
                           Color titleColor) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    const auto dark = look::AddDim(root, 0);
    // The dark starts fully clear, and the stage carries it to the dialog.
    dark->SetColor(look::NIGHT.WithAlpha(0));
    const auto show = ui::AddRect(root, "Show");
    const auto addTitle = [&](const char* name, const char* title) {
        return shell::AddLetterTitle(root, name, title, text::SHOUT.Sized(136).Colored(titleColor),
                                     At(ui::CENTER, {0, 120}, {960, 200}));
    };
    // Both languages are built in the same spot and handed over side by side in the stage, English
    // first.
    const auto english = addTitle("Title", titleEnglish);
    const auto vietnamese = addTitle("Vietnamese Title", titleVietnamese);

    const auto result = ui::AddRect(root, "Result", ui::Stretch({.top = 160}));  // room for a record's lanterns
    look::AddGlow(result, At(ui::CENTER, {0, 300}, {1500, 1500}), look::GOLD.WithAlpha(0.2f));
    // No ribbon, because the builders add a banner of their own, and no close button, because the
    // choices at the bottom are the way out.
    const auto panel = look::AddPanel(result, {.size = PANEL_SIZE, .ribbon = false, .closable = false}).frame;
    return {
        .frame = {.canvasGroup = result->AddComponent<ui::CanvasGroup>()},
        .stage = {dark, english, vietnamese, {AddConfetti(panel, ui::TOP_LEFT), AddConfetti(panel, ui::TOP_RIGHT)}},
        .show = show,
        .result = result,
        .panel = panel,
    };
}

Ref<ui::Label> AddPanelBanner(const Ref<Node>& panel) {
    return AddBanner(panel, At(ui::TOP, {0, -10}, BANNER_SIZE));
}

Ref<ui::Label> AddHeadline(const Ref<Node>& panel, const char* name, const char* term = "") {
    auto headline = ui::AddLabel(panel, name, "", text::INK_TITLE.Sized(54), ui::Band(ui::TOP, -156, 80, 50));
    // Without a term the label stays blank, and the caller keeps it to fill in later, as with the
    // win's level. The term must not be null, since its first character is read.
    if (*term) headline->SetTerm(term);
    return headline;
}

/// Row 0 is the lowest.
Ref<ui::Button> AddChoice(const Ref<Node>& panel, const char* name, Tone tone, const char* term, float row) {
    constexpr float LOWEST = 146, STEP = 178;
    // Row 0 stands at 146, row 1 at 324 and row 0.5 at 235, midway between them. Fractions are
    // fine for a button that stands alone.
    return look::AddButton(panel, name, {.tone = tone, .term = term}, At(ui::BOTTOM, {0, LOWEST + STEP * row}));
}

Ref<ui::Image> AddMedal(const Ref<Node>& parent, const char* sprite, Vec2 position, float size = 320) {
    return ui::AddImage(parent, "Medal", sprite, At(ui::CENTER, position, Vec2(size)));
}

/// A grey medal that turns gold clockwise. Gives the gold.
Ref<ui::Image> AddFillingMedal(const Ref<Node>& parent, Vec2 position, float size) {
    // The gold is a child stretched over the grey medal, so the two coincide at any size and the
    // grey shows wherever the gold is not filled.
    auto fill = ui::AddImage(AddMedal(parent, "numberui/medal_empty", position, size), "Fill", "numberui/medal_full",
                             ui::Stretch());
    fill->SetFillFrom(ui::FillFrom::Clockwise);
    return fill;
}

Ref<ui::Image> AddShowcase(const Ref<Node>& group) {
    // The centre is 30 below SHOWCASE, at 140, so a height of 360 reaches from -40 to 320.
    return look::AddWell(group, "Showcase", At(ui::CENTER, SHOWCASE - Vec2(0, 30), {740, 360}), look::Ground::Paper);
}

// Builds the score that counts up before the result. It hangs on the show layer, so the result's
// fade does not touch it.
void AddWinCountUp(const Ref<Node>& show, DialogWin::Refs& refs) {
    const auto group = ui::AddRect(show, "Count-up", At(ui::CENTER, {0, -260}));
    const ScoreBar bar = AddScoreBar(group, {-40, 0}, 700, look::BOARD);
    // One group for the bar, the target and the count, which fade as one.
    refs.scoreBar = group->AddComponent<ui::CanvasGroup>();
    refs.scoreHolder = bar.holder;
    refs.fill = bar.fill;
    refs.targetScoreTxt = AddTargetBadge(group, At(ui::CENTER, {330, -4}, Vec2(150)));
    refs.currentScoreTxt =
        ui::AddLabel(group, "Count", "0", text::SCORE.Sized(110), At(ui::CENTER, {0, 150}, {500, 150}));
    // The count's label fills both fields, so hiding the object hides the text.
    refs.currentScoreObj = refs.currentScoreTxt;
    // Added to the show layer and not to the group, so it does not fade with the count. The group
    // is at -260 and the count 150 above that, which puts the burst at -110, right behind the
    // number.
    refs.fillDoneParticle = AddBurst(show, "Count Burst", At(ui::CENTER, {0, -110}), StarBurst(60, 460));
}

// Builds two sets of gems: large ones on the show layer that fly, and slots on the panel that stay
// with the result.
void AddWinGems(const ResultParts& parts, DialogWin::Refs& refs) {
    const auto fan = ui::AddRect(parts.show, "Flying Gems", At(ui::CENTER, {0, 230}));
    look::AddGlow(fan, At(ui::CENTER, {0, 150}, {1000, 800}), look::GOLD.WithAlpha(0.35f));
    render::ParticleRecipe burst = StarBurst(50, 480);
    // Unlike the confetti, this burst goes off when its object is enabled, so showing the fan is
    // enough to fire it.
    burst.playOnEnable = true;
    refs.gemBlowUp = AddBurst(fan, "Gem Burst", At(ui::CENTER, {0, 120}), burst);

    refs.gemGroup = ui::AddRect(parts.panel, "Gems");
    const auto row = AddShowcase(refs.gemGroup);
    row->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 24});

    FlyingGems::Gems flying;
    for (int i = 0; i < MAX_GEM_KINDS; ++i) {
        flying[i] = journey::AddGemCounter(fan, At(ui::CENTER, {0, 0}, {120, 120}));
        // The counter keeps its box of 120 while its picture grows to 220.
        flying[i]->gemImage()->GetRect()->SetSize({220, 220});
    }
    for (size_t i = 0; i < refs.gemListPanel.size(); ++i) {
        const auto slot =
            ui::AddImage(row, "Gem Slot", "kit/rounded_48", At(ui::CENTER, {0, 0}, {210, 230}), look::PAPER);
        refs.gemListPanel[i] = {slot, ui::AddImage(slot, "Gem", {}, At(ui::CENTER, {0, 16}, {160, 160}))};
        // No reference to the tick is kept: it belongs to its slot, and shows and hides with it.
        const auto tick = ui::AddImage(slot, "Tick", "kit/round_mint", At(ui::BOTTOM, {0, 4}, {80, 84}));
        ui::AddImage(tick, "Icon", "icons/check", At(ui::CENTER, {0, 2}, {50, 50}));
    }
    // The fan's own group takes in the glow and the gems, so the flight can fade without the
    // result.
    refs.flyingGems = fan->AddComponent<FlyingGems>(flying, fan->AddComponent<ui::CanvasGroup>());
}

// Builds the win dialog for every kind of game at once. Journey, score, gems and daily each get a
// group on the same panel, and many parts share the same place, so the groups are meant to be
// switched by DialogWin and not shown all together.
void BuildWinDialog(Ref<Object> root) {
    const ResultParts parts = AddResultParts(root, "WELL DONE!", "TUYỆT VỜI!", look::LAMPLIGHT);
    const Ref<ui::Label> banner = AddPanelBanner(parts.panel);
    banner->SetTerm("TXT_NUMBER_VICTORY");

    DialogWin::Refs refs{
        .journeyGroup = ui::AddRect(parts.panel, "Journey"),
        .scoreGroup = ui::AddRect(parts.panel, "Score"),
        .winBanner = banner->Parent(),
        .levelText = AddHeadline(parts.panel, "Level"),
    };
    AddWinCountUp(parts.show, refs);
    AddWinGems(parts, refs);

    AddMedal(refs.scoreGroup, "numberui/medal_full", SHOWCASE);
    refs.goalText =
        ui::AddLabel(refs.scoreGroup, "Goal", "", text::INK_SCORE.Sized(96), At(ui::CENTER, {0, -60}, {700, 130}));
    refs.btnRestart = AddChoice(refs.journeyGroup, "Next Level", Tone::Gold, "TXT_NUMBER_NEXT_LEVEL", 1);
    refs.btnMainMenu = AddChoice(refs.journeyGroup, "Go Home", Tone::Sky, "TXT_NUMBER_HOME", 0);
    // Halfway between the two buttons above, so it takes their place and does not join them.
    refs.journeyContinue = AddChoice(refs.journeyGroup, "Continue", Tone::Gold, "TXT_CONTINUE", 0.5f);

    refs.dailyGroup = ui::AddRect(parts.panel, "Daily");
    AddHeadline(refs.dailyGroup, "Headline", "TXT_HUD_DAILY_CHALLENGE");
    refs.fillBadge = AddFillingMedal(refs.dailyGroup, SHOWCASE, 320);
    const auto percent =
        ui::AddImage(refs.dailyGroup, "Percent", "kit/pill", At(ui::CENTER, {0, -190}, {220, 76}), look::SAND);
    // The number and its sign are separate labels, so the number can change alone. In a pill 220
    // wide the number ends at 134 and the sign starts at 138. More digits grow to the left, and
    // the sign stays put.
    refs.percentageText =
        ui::AddLabel(percent, "Number", "0", text::INK_LABEL.Aligned(ui::RIGHT), ui::Stretch({.right = 86}));
    ui::AddLabel(percent, "Sign", "%", text::INK_LABEL.Aligned(ui::LEFT), ui::Stretch({.left = 138}));
    refs.dailyContinue = AddChoice(refs.dailyGroup, "Continue", Tone::Gold, "TXT_CONTINUE", 0.1f);

    // Comes last, because the component takes over the finished set of references. Whatever is
    // added to refs after this line would not reach it.
    root->AddComponent<DialogWin>(parts.frame, parts.stage, std::move(refs));
}

/// Two lanterns come down on their strings, and a sign unfolds between them.
Ref<RibbonAnimation> AddRecordLanterns(const Ref<Node>& result) {
    // 1100 / 2 + 200 puts the ribbon 750 above the centre, well clear of the panel's upper half.
    const auto ribbon = ui::AddRect(result, "Record Ribbon", At(ui::CENTER, {0, PANEL_SIZE.y / 2 + 200}));
    const auto addLantern = [&ribbon](float x) {
        const auto lantern = ui::AddRect(ribbon, "Hanging Lantern", At(ui::CENTER, {x, 0}));
        // With its pivot at the bottom the string grows upwards, from 60 to 1260. The lantern
        // reaches 80 above its own centre, so it covers the string's lower end.
        ui::AddImage(lantern, "String", "kit/white", At(ui::CENTER, {0, 60}, {5, 1200}).Pivot(ui::BOTTOM),
                     look::LAMPLIGHT.WithAlpha(0.6f));
        look::AddGlow(lantern, At(ui::CENTER, {0, 0}, {400, 400}), look::GOLD.WithAlpha(0.5f));
        ui::AddImage(lantern, "Lantern", "kit/lantern", At(ui::CENTER, {0, 0}, {160, 160}));
        return lantern;
    };
    const auto sign =
        ui::AddTermLabel(ribbon, "Sign", "TXT_NUMBER_NEW_RECORD", text::SHOUT.Sized(80).Colored(look::LAMPLIGHT),
                         At(ui::CENTER, {0, 0}, {560, 130}));
    // The sign already exists and the lanterns are made here, left and then right, so they are
    // drawn over it. RibbonAnimation gets the three in this order: left, right, sign.
    return ribbon->AddComponent<RibbonAnimation>(std::array{addLantern(-380), addLantern(380), sign->GetRect()},
                                                 Ease::OutCubic);
}

// This and the next two builders hang their groups on GameSumUp, which therefore has to exist
// before they are called.
void AddLostClassic(DialogGameOver::Refs& refs) {
    refs.classicGroup = ui::AddRect(refs.GameSumUp, "Classic");
    AddHeadline(refs.classicGroup, "Headline", "TXT_NUMBER_SCORE");
    refs.scoreText = ui::AddLabel(AddShowcase(refs.classicGroup), "Final Score", "", text::INK_SCORE.Sized(190),
                                  ui::Stretch(engine::Insets::All(30)));
}

void AddLostScore(DialogGameOver::Refs& refs) {
    refs.scoreGroup = ui::AddRect(refs.GameSumUp, "Progress");
    const auto showcase = AddShowcase(refs.scoreGroup);
    const ScoreBar bar = AddScoreBar(showcase, {-40, -86}, 580, look::PAPER);
    refs.scoreHolder = bar.holder;
    refs.fill = bar.fill;
    refs.currentScore =
        ui::AddLabel(showcase, "Final Score", "", text::INK_SCORE.Sized(130), At(ui::CENTER, {0, 66}, {600, 170}));
    refs.targetScore = AddTargetBadge(showcase, At(ui::CENTER, {266, -90}, Vec2(130)));
}

void AddLostGems(DialogGameOver::Refs& refs) {
    constexpr float SPACING = 210;

    refs.gemGroup = ui::AddRect(refs.GameSumUp, "Gems");
    const auto showcase = AddShowcase(refs.gemGroup);
    ui::AddTermLabel(showcase, "Caption", "TXT_NUMBER_GEMS_MISSING", text::INK_NOTE.Sized(40),
                     ui::Band(ui::TOP, -50, 60, 30));
    for (int i = 0; i < MAX_GEM_KINDS; ++i) {
        const auto gem =
            journey::AddGemCounter(showcase, At(ui::CENTER, {SPACING * static_cast<float>(i - 1), 12}, {120, 120}));
        gem->SetScale(1.25f);
        // The label is a child of the gem and grows with its scale of 1.25: a size of 56 looks
        // like 70, and 100 below becomes 125.
        refs.gemList[i] = {
            gem, ui::AddLabel(gem, "Missing", "", text::INK_TITLE.Sized(56), At(ui::CENTER, {0, -100}, {150, 76}))};
    }
    // A recipe and not an object: the function builds one gem under whatever root it is given, so
    // gems can be made when they are needed.
    refs.GemTemplate = {"Falling Gem", [](Ref<Object> root) {
                            journey::AddGemCounter(root, At(ui::CENTER, {0, 0}, {120, 120}));
                        }};
}

// Stands beside GameSumUp with a banner, a medal and buttons of its own, so a daily game can swap
// one whole summary for the other.
void AddLostDaily(const Ref<Node>& panel, DialogGameOver::Refs& refs) {
    refs.dailyGroup = ui::AddRect(panel, "Daily");
    refs.dailyRibbon = AddPanelBanner(refs.dailyGroup);
    AddHeadline(refs.dailyGroup, "Headline", "TXT_HUD_DAILY_CHALLENGE");
    refs.coinFill = AddFillingMedal(refs.dailyGroup, SHOWCASE, 320);
    refs.percentageText =
        ui::AddLabel(refs.dailyGroup, "Percent", "", text::INK_SCORE.Sized(96), At(ui::CENTER, {0, -60}, {700, 130}));
    refs.btnResetDaily = AddChoice(refs.dailyGroup, "Play Again", Tone::Gold, "TXT_NUMBER_RETRY", 1);
    refs.btnHomeDaily = AddChoice(refs.dailyGroup, "Go Home", Tone::Sky, "TXT_NUMBER_HOME", 0);
}

void BuildGameOverDialog(Ref<Object> root) {
    const ResultParts parts = AddResultParts(root, "NO PAIRS LEFT", "HẾT CẶP SỐ", look::WHITE);
    // The show layer has no count-up here and is handed over as the group for the gems.
    DialogGameOver::Refs refs{.GameSumUp = ui::AddRect(parts.panel, "Summary"), .groupAddGem = parts.show};
    refs.bannerText = AddPanelBanner(refs.GameSumUp);
    // The game-over dialog needs the banner's picture as well as its text, so the parent must
    // carry an Image. The win dialog keeps just the parent.
    refs.loseBanner = refs.bannerText->Parent()->RequireComponent<ui::Image>();
    refs.journeyRibbon = AddHeadline(refs.GameSumUp, "Comfort");
    // Added to the result and not to the panel, so the lanterns fade in with the result but belong
    // to none of the summaries.
    refs.ribbonBestScore = AddRecordLanterns(parts.result);
    refs.btnReset = AddChoice(refs.GameSumUp, "Play Again", Tone::Gold, "TXT_NUMBER_RETRY", 1);
    refs.btnHome = AddChoice(refs.GameSumUp, "Go Home", Tone::Sky, "TXT_NUMBER_HOME", 0);
    AddLostClassic(refs);
    AddLostScore(refs);
    AddLostGems(refs);
    AddLostDaily(parts.panel, refs);
    root->AddComponent<DialogGameOver>(parts.frame, parts.stage, std::move(refs));
}

// Uses the plain paper dialog, which brings its own title and frame, so there is no dark stage,
// confetti or show layer to build.
void BuildCompleteTutorialDialog(Ref<Object> root) {
    constexpr Vec2 MEDAL{0, 250};

    const auto [frame, panel] =
        shell::MakePaperDialog(root, {.size = PANEL_SIZE, .title = "TXT_NUMBER_TUTORIAL_DONE", .closable = false});
    const auto shine = ui::AddImage(panel.frame, "Shine", "fx/rays", At(ui::CENTER, MEDAL, {520, 520}), look::GOLD);
    // New children go in front. Taking over the title's index moves the rays behind the title,
    // while the medal, added next, stands in front of them at the same centre.
    shine->SetSiblingIndex(panel.title->Parent()->SiblingIndex());
    AddMedal(panel.frame, "numberui/medal_full", MEDAL, 300);
    ui::AddTermLabel(panel.frame, "Message", "TXT_NUMBER_TUTORIAL_READY", text::INK_BODY,
                     ui::Band(ui::CENTER, -20, 160, 50));
    root->AddComponent<DialogCompleteTutorial>(
        frame, DialogCompleteTutorial::Refs{
                   .continueButton = AddChoice(panel.frame, "Continue", Tone::Gold, "TXT_CONTINUE", 1),
                   .restartButton = AddChoice(panel.frame, "Again", Tone::Sky, "TXT_NUMBER_TUTORIAL_AGAIN", 0),
                   .shineEffect = shine->AddComponent<ui::CanvasGroup>(),
               });
}

}  // namespace

// Hands over the builders as functions, one for each type of dialog. Nothing is built here, so
// this has to run before one of these dialogs is asked for.
void RegisterDialogTemplates() {
    shell::RegisterDialog(DialogManager::DialogType::Win, BuildWinDialog);
    shell::RegisterDialog(DialogManager::DialogType::GameOver, BuildGameOverDialog);
    shell::RegisterDialog(DialogManager::DialogType::CompleteTutorial, BuildCompleteTutorialDialog);
}

}  // namespace numberpair
