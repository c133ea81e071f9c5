/*
 * Builds six popups in code and registers each builder under its prefab path. A builder makes the
 * root it gets a popup canvas, adds the look, and then attaches the popup's component with
 * references to the parts that component drives. Clicks are connected in two places, some here and
 * some in the component's `Start`, so check both before adding one, or an action runs twice. The
 * order of creation matters as well, since later nodes lie over earlier ones.
 */
#include "blockpuzzle/play/effects/decorations.h"
#include "blockpuzzle/play/popups/canvas_game_over_continue.h"
#include "blockpuzzle/play/popups/canvas_game_over_journey.h"
#include "blockpuzzle/play/popups/canvas_pass_journey.h"
#include "blockpuzzle/play/popups/canvas_pause.h"
#include "blockpuzzle/play/popups/canvas_rating.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/popups/templates/popup_parts.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "engine/engine.h"
#include "events/journey/templates/journey_templates.h"
#include "shell/widgets/buttons.h"

namespace blockpuzzle {
namespace {

using engine::Ref;
using look::Tone;

constexpr const char* CLICK = "ButtonClick";

/// The main button of a full-screen popup comes to rest at 1.12 times this size.
constexpr Vec2 MAIN_BUTTON_SIZE{608, 150};
constexpr Vec2 LESSER_BUTTON_SIZE{480, 132};

// Offsets run from the parent's centre with up as positive, so nested groups add up: a lantern at
// 110 inside a title at 440 stands at 550 on the panel.
ui::Place Centred(float y, Vec2 size = {0, 0}) {
    return ui::At(ui::CENTER, {0, y}, size);
}

ui::TextStyle Headline(Color color) {
    return look::text::TITLE.Sized(116).Colored(color).Shadowed({0, -8}, look::SHADOW.WithAlpha(0.5f));
}

Ref<ui::Label> AddCaption(const Ref<engine::Node>& parent, const char* term, float y, Color color = look::LAVENDER) {
    return ui::AddTermLabel(parent, "Caption", term, look::text::LABEL.Sized(52).Colored(color), Centred(y, {760, 76}));
}

Ref<ui::Button> AddHomeButton(const Ref<engine::Node>& parent, float y) {
    return look::AddButton(parent, "Home",
                           {.tone = Tone::Sky, .term = "TXT_BLOCK_HOME", .icon = "icons/home", .sound = CLICK},
                           Centred(y, LESSER_BUTTON_SIZE));
}

// Returned unconnected: the game over builder connects it, while the journey popup does so in
// `Start`.
Ref<ui::Button> AddPlayAgainButton(const Ref<engine::Node>& parent, ui::Place place) {
    return look::AddButton<MoveWithButton>(
        parent, "Play Again", {.term = "TXT_BLOCK_PLAY_AGAIN", .icon = "icons/restart", .sound = CLICK}, place);
}

void BuildPause(Ref<engine::Object> root) {
    const look::Panel panel = MakePaperPopup(root, {.size = {860, 1050}, .title = "TXT_BLOCK_PAUSED"});
    AddSwitches(panel.frame, ui::Band(ui::TOP, -270, 270, 56));

    const auto addButton = [&](std::string name, Tone tone, const char* term, const char* icon, float y) {
        return look::AddButton(panel.frame, std::move(name), {.tone = tone, .term = term, .icon = icon, .sound = CLICK},
                               ui::At(ui::BOTTOM, {0, y}));
    };
    auto resume = addButton("Resume", Tone::Gold, "TXT_BLOCK_RESUME", "icons/play", 520);
    auto restart = addButton("Restart", Tone::Sky, "TXT_BLOCK_RESTART", "icons/restart", 335);
    auto home = addButton("Home", Tone::Sky, "TXT_BLOCK_HOME", "icons/home", 150);

    // The component comes after its parts, since it takes references to them. Restart is not
    // connected below because `CanvasPause::Start` does it.
    auto pause = root->AddComponent<CanvasPause>(
        CanvasPause::Refs{.panelMain = panel.frame, ._dotNoti = AddNewsDot(home, {-18, -14}), ._btnRestart = restart});
    // Paper popups are closable unless told otherwise, so there is no null check; making this one
    // unclosable would break the line.
    panel.close->clicked.Connect(pause, &CanvasPause::HidePanelMain);
    resume->clicked.Connect(pause, &CanvasPause::HidePanelMain);
    home->clicked.Connect(pause, &CanvasPause::BackToHome);
}

// The plain result, with the score and the standing best below it. It fills `refs.normal` and the
// two best-score references, so `BuildGameOver` has to call it before it creates the component.
void AddNormalResult(const Ref<engine::Node>& panel, CanvasGameOver::Refs& refs) {
    auto root = ui::AddRect(panel, "Result");
    auto title = ui::AddRect(root, "Title", Centred(440));
    look::AddGlow(title, Centred(110, {820, 820}), Color::Hex(0x7a6be0, 0.45f));
    ui::AddImage(title, "Lantern", "blockui/lantern_asleep", Centred(110, {302, 360}));
    ui::AddTermLabel(title, "Text", "TXT_BLOCK_GAME_OVER", Headline(look::WHITE), Centred(-160, {940, 160}));

    // Centred at -95 and 500 high, the card reaches from 155 down to -345. The headline above ends
    // at 200, and the play button below starts near -411 at full scale.
    auto card = look::AddCard(root, "Card", Centred(-95, {800, 500}));
    auto well = look::AddWell(card, "Best", ui::Band(ui::BOTTOM, 92, 116, 36));
    auto bestCaption = ui::AddRect(well, "Best Caption", ui::At(ui::LEFT, {225, 0}, {400, 100}));
    ui::AddImage(bestCaption, "Crown", "blockui/crown", ui::At(ui::LEFT, {42, 2}, {80, 64}));
    ui::AddTermLabel(bestCaption, "Text", "TXT_BLOCK_BEST_SCORE", look::text::LABEL.Sized(44).Aligned(ui::LEFT),
                     ui::Stretch({.left = 100}));

    refs.normal.root = root;
    refs.normal.title = title;
    refs.normal.scoreCaption = AddCaption(card, "TXT_BLOCK_SCORE", 175);
    refs.normal.score = ui::AddLabel(card, "Final Score", "", look::text::SCORE.Sized(180), Centred(35, {720, 240}));
    refs.titleBestScoreNormal = bestCaption;
    refs.textBest =
        ui::AddLabel(well, "Best Score", "", look::text::HEADING.Sized(64).Colored(look::GOLD).Aligned(ui::RIGHT),
                     ui::Stretch({.left = 440, .right = 34}));
}

// The counterpart for a new best, filling `refs.best`. It has no separate row for the best score,
// as the final score is the best, which lets the card be 390 high instead of 500.
void AddBestResult(const Ref<engine::Node>& panel, CanvasGameOver::Refs& refs) {
    auto root = ui::AddRect(panel, "New Best");
    auto title = ui::AddRect(root, "Title", Centred(400));
    AddRadiance(title, Centred(110, {1000, 1000}), look::GOLD);
    ui::AddImage(title, "Crown", "blockui/crown", Centred(120));
    look::AddSparkles(title, Centred(110, {700, 460}));
    ui::AddTermLabel(title, "Text", "TXT_BLOCK_NEW_BEST", Headline(look::LAMPLIGHT), Centred(-160, {940, 160}));

    auto card = look::AddCard(root, "Card", Centred(-95, {800, 390}));
    refs.best.root = root;
    refs.best.title = title;
    refs.best.scoreCaption = AddCaption(card, "TXT_BLOCK_BEST_SCORE", 115);
    refs.best.score = ui::AddLabel(card, "Final Score", "", look::text::SCORE.Sized(190).Colored(look::GOLD),
                                   Centred(-40, {720, 250}));
    look::AddConfetti(root, Centred(480));
}

// Both results and both backgrounds are built up front, and the component gets references to the
// two sets. The buttons stand outside both results, so they serve either one.
void BuildGameOver(Ref<engine::Object> root) {
    MakePopupCanvas(root);
    CanvasGameOver::Refs refs;
    refs.normal.background = look::AddScenery(root, look::Scenery::Night);
    refs.best.background = look::AddScenery(root, look::Scenery::Dusk);

    auto panel = ui::AddRect(root, "Panel");
    refs.panelMain = panel;
    AddNormalResult(panel, refs);
    AddBestResult(panel, refs);
    refs.btnPlayAgain = AddPlayAgainButton(panel, Centred(-495, MAIN_BUTTON_SIZE));
    auto home = AddHomeButton(panel, -685);

    // `refs` is passed on without a move because the next line still reads it.
    auto popup = root->AddComponent<CanvasGameOver>(refs);
    refs.btnPlayAgain->clicked.Connect(popup, &CanvasGameOver::RestartGame);
    home->clicked.Connect(popup, &CanvasGameOver::BackToHome);
}

void BuildRevive(Ref<engine::Object> root) {
    // The countdown comes to rest at this scale, and its light flares to six times its size.
    constexpr float COUNTDOWN_SCALE = 0.6f;

    MakePopupCanvas(root);
    auto dim = ui::AddImage(root, "Veil", "kit/sky_night", ui::Stretch());
    auto panel = ui::AddRect(root, "Panel");
    // One group fades the title, the hint and the refusal together, as the popup's `offerTexts`.
    // The watch button stays outside because it pops in later.
    auto texts = ui::AddRect(panel, "Texts")->AddComponent<ui::CanvasGroup>();
    ui::AddTermLabel(texts, "Title", "TXT_BLOCK_REVIVE_TITLE", Headline(look::WHITE), Centred(520, {940, 160}));

    auto countdown = ui::AddRect(panel, "Countdown", Centred(140));
    auto dial = ui::AddRect(countdown, "Dial", Centred(0));
    // Undoes the resting scale: 1 / 0.6 is about 1.67, and 0.6 times that is 1, so the sizes below
    // are those seen on screen. The 0.6 has to match the one in `DidShowPanelMain`, or the dial
    // rests too large or too small.
    dial->SetScale(1 / COUNTDOWN_SCALE);
    ui::AddImage(dial, "Face", "kit/circle", Centred(0, {420, 420}), look::TWILIGHT);
    // `Tick` scales this from 0 to 6, so 130 becomes 780 at the peak and shines out past the ring
    // of 460.
    auto light = look::AddGlow(dial, Centred(0, {130, 130}), look::GOLD.WithAlpha(0.6f));
    auto ring = AddProgressRing(dial, Centred(0, {460, 460}), look::GOLD);
    // `Tick` fires a burst of 12 each second. The sparks live 0.8 seconds at most, so one burst is
    // gone before the next.
    auto stars = ui::AddRect(dial, "Stars", Centred(0))
                     ->AddComponent<render::Particles>(render::ParticleRecipe{
                         .sprites = {"blockfx/spark"},
                         .colors = {look::GOLD, look::WHITE},
                         .blend = render::Blend::Additive,
                         .burst = 12,
                         .radius = 230,
                         .speed = {120, 380},
                         .drag = 3,
                         .lifetime = {0.5f, 0.8f},
                         .size = {30, 64},
                         .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}},
                     });
    stars->AddComponent<RotateAroundForever>();  // so each second's stars swirl on with the clock
    auto digit = ui::AddLabel(dial, "Seconds", "", look::text::SCORE.Sized(250), Centred(0));

    ui::AddTermLabel(texts, "Hint", "TXT_BLOCK_REVIVE_HINT", look::text::BODY.Sized(50), Centred(-220, {900, 150}));
    // No click sound is set here, because `ButtonWatchVideo` plays it itself once a video is ready
    // to show.
    auto watch = look::AddButton<MoveWithButton>(panel, "Revive", {.term = "TXT_BLOCK_REVIVE", .icon = "icons/video"},
                                                 Centred(-430, MAIN_BUTTON_SIZE));
    auto refuse =
        look::AddButton(texts, "No Thanks", {.tone = Tone::Night, .term = "TXT_BLOCK_NO_THANKS", .sound = CLICK},
                        Centred(-630, LESSER_BUTTON_SIZE));

    // The blocker is created last and so covers the buttons as well until `OpenOffer` turns it
    // off. The pulsing face is looked up by name inside the watch button, so that child has to
    // keep the name Face.
    auto popup = root->AddComponent<CanvasGameOverContinue>(CanvasGameOverContinue::Refs{
        .panelMain = panel,
        .panelBlockTouch = ui::AddRect(root, "Not Yet")->AddComponent<TouchBlocker>(),
        .countDownObject = countdown,
        .objLight = light,
        .panelBgr = dim,
        .offerTexts = texts,
        .numberCountDown = digit,
        .circularProgressBar = ring,
        .btnWatchVideoObject = watch,
        .btnWatchVideoFace = watch->FindChild("Face"),
        .particleStar = stars,
    });
    watch->clicked.Connect(popup, &CanvasGameOverContinue::ButtonWatchVideo);
    refuse->clicked.Connect(popup, &CanvasGameOverContinue::ButtonNo);
}

void BuildRating(Ref<engine::Object> root) {
    constexpr int STARS = 5;
    constexpr float STAR_SPACING = 144, FACE_Y = 265;
    constexpr Vec2 SPARKLES[] = {{-215, 70}, {-270, -40}, {-175, -95}, {205, 85}, {272, -10}, {190, -90}};

    const look::Panel panel =
        MakePaperPopup(root, {.size = {860, 1100}, .title = "TXT_BLOCK_RATE_TITLE", .closable = false});
    const auto& frame = panel.frame;
    CanvasRating::Refs refs{.panelMain = frame, ._starEmpty = "blockui/star_empty", ._starFill = "blockui/star_full"};

    look::AddGlow(frame, Centred(FACE_Y, {520, 520}), look::GOLD.WithAlpha(0.5f));
    // Face 5 goes with the row of full stars built below, so the popup opens showing the top
    // rating before any tap.
    refs._imgEmoji = ui::AddImage(frame, "Face", "blockui/face_5", Centred(FACE_Y));
    refs._starEffect = ui::AddRect(frame, "Sparkles", Centred(FACE_Y));
    for (const Vec2 position : SPARKLES) {
        ui::AddImage(refs._starEffect, "Sparkle", "blockfx/spark", ui::At(ui::CENTER, position, {72, 72}), look::GOLD);
    }
    ui::AddTermLabel(frame, "Question", "TXT_BLOCK_RATE_QUESTION", look::text::INK_LABEL, Centred(65, {760, 80}));

    for (int index = 0; index < STARS; ++index) {
        // `STARS / 2` is the whole number 2, so the stars stand at -288, -144, 0, 144 and 288 and
        // the middle one is centred.
        const ui::Place place = ui::At(ui::CENTER, {(index - STARS / 2) * STAR_SPACING, -65}, Vec2(STAR_SPACING));
        auto button = ui::AddRect(frame, fmt::format("Star {}", index + 1), place)->AddComponent<ui::Button>();
        button->AddComponent<SoundOneClickButton>();
        // The order of adding is the rating: `CanvasRating::Start` ties each button to its index,
        // and index 0 gets `blockui/face_1`.
        refs.stars.push_back({.button = button,
                              .image = ui::AddImage(look::AddPressedFace(button), "Picture", refs._starFill),
                              .emoji = fmt::format("blockui/face_{}", index + 1)});
    }
    refs._btnSubmit =
        look::AddButton(frame, "Submit", {.term = "TXT_BLOCK_RATE_SUBMIT", .sound = CLICK}, Centred(-245));
    refs._btnLater =
        look::AddButton(frame, "Later", {.tone = Tone::Sky, .term = "TXT_BLOCK_RATE_LATER", .sound = CLICK},
                        Centred(-420, LESSER_BUTTON_SIZE));
    root->AddComponent<CanvasRating>(std::move(refs));
}

/// A lantern above a headline, which fade together.
Ref<ui::CanvasGroup> AddJourneyTitle(const Ref<engine::Node>& panel, const char* lantern, const char* term,
                                     Color color) {
    auto title = ui::AddRect(panel, "Title", Centred(370));
    look::AddGlow(title, Centred(110, {820, 820}), color.WithAlpha(0.4f));
    // The two callers pass different pictures, so each is fitted into the box without being
    // stretched.
    ui::AddImage(title, "Lantern", lantern, Centred(110, {320, 340}))->SetPreserveAspect(true);
    ui::AddTermLabel(title, "Text", term, Headline(look::WHITE), Centred(-160, {940, 160}));
    // The popups take this group as the title to bounce in, so the glow, the picture and the text
    // act as one.
    return title->AddComponent<ui::CanvasGroup>();
}

void BuildJourneyLost(Ref<engine::Object> root) {
    MakePopupCanvas(root);
    look::AddScenery(root, look::Scenery::Night);
    auto panel = ui::AddRect(root, "Panel");
    auto home = AddHomeButton(panel, -630);

    auto popup = root->AddComponent<CanvasGameOverJourney>(CanvasGameOverJourney::Refs{
        .panelMain = panel,
        ._collectionText = AddCaption(panel, "TXT_BLOCK_STILL_MISSING", 50),
        ._titleLose = AddJourneyTitle(panel, "blockui/lantern_asleep", "TXT_BLOCK_LEVEL_FAILED", Color::Hex(0x7a6be0)),
        ._btnPlayAgain = AddPlayAgainButton(panel, Centred(-440)),
        .btnHome = home,
        ._targetBar = journey::AddEndScreenBar(panel, Centred(-140, {900, 260})),
    });
    home->clicked.Connect(popup, &CanvasGameOverJourney::BackToHome);
}

void BuildJourneyPassed(Ref<engine::Object> root) {
    MakePopupCanvas(root);
    look::AddScenery(root, look::Scenery::Night);
    auto panel = ui::AddRect(root, "Panel");

    // Inactive until `ShowTitle`, so the confetti and the rays begin with the title and not while
    // the panel is still empty.
    auto celebration = ui::AddRect(panel, "Celebration");
    celebration->SetActive(false);
    AddRadiance(celebration, Centred(420, {1000, 1000}), look::GOLD);
    look::AddConfetti(celebration, Centred(420));
    auto circle = ui::AddImage(panel, "Circle", "blockfx/shockwave", Centred(420, {800, 800}), look::LAMPLIGHT);
    auto title = AddJourneyTitle(panel, "blockui/face_5", "TXT_BLOCK_LEVEL_PASSED", look::GOLD);
    // With the title lowered from 370 to 310, its picture at 110 above stands at 420, in the
    // centre of the rays and the shockwave.
    ui::RectOf(title)->SetAnchoredY(310);
    // The text is left empty because `ShowPanel` writes the level number into it.
    auto level = look::AddRibbon(panel, "", Centred(690, {520, 150}));

    // Caption, tone and click are settled by `SetUpActionButton`, so this caption is only a first
    // value.
    auto next =
        look::AddButton<MoveWithButton>(panel, "Next", {.term = "TXT_BLOCK_NEXT_LEVEL", .sound = CLICK}, Centred(-500));
    root->AddComponent<CanvasPassJourney>(CanvasPassJourney::Refs{
        .panelMain = panel,
        ._collectionText = AddCaption(panel, "TXT_BLOCK_COLLECTED", -10),
        ._winParticle = celebration,
        ._titleComplete = title,
        ._circle = circle,
        ._levelTitle = level,
        ._btnNextLevel = next,
        .nextLevelTone = Tone::Mint,
        .gainBadgeTone = Tone::Gold,
        ._targetBar = journey::AddEndScreenBar(panel, Centred(-200, {900, 260})),
    });
}

}  // namespace

// Has to run before any of these six paths is opened, since `Open` finds a builder only by its
// path.
void RegisterPopupTemplates() {
    assets::RegisterTemplate(prefab::PAUSE, BuildPause);
    assets::RegisterTemplate(prefab::GAME_OVER, BuildGameOver);
    assets::RegisterTemplate(prefab::REVIVE, BuildRevive);
    assets::RegisterTemplate(prefab::RATING, BuildRating);
    assets::RegisterTemplate(prefab::JOURNEY_LOST, BuildJourneyLost);
    assets::RegisterTemplate(prefab::JOURNEY_PASSED, BuildJourneyPassed);
}

}  // namespace blockpuzzle
