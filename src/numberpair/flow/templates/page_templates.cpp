// The five game pages and the two worlds under them.

#include "data/game_config.h"
#include "events/journey/play/gem_ui.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "events/journey/templates/journey_templates.h"
#include "numberpair/board/templates/board_templates.h"
#include "numberpair/flow/game_screens.h"
#include "numberpair/flow/game_world.h"
#include "numberpair/flow/goals.h"
#include "numberpair/flow/hud/board_area.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/flights.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "numberpair/flow/templates/flow_parts.h"
#include "numberpair/flow/templates/flow_templates.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/resources/resolution_resolver.h"

namespace numberpair {
namespace {

using engine::Node;
using engine::Object;
using engine::Ref;
using ui::At;
namespace text = look::text;

/// A point on the board area's top edge, from which the top bar's heights count.
Ref<ui::Rect> AddTopGroup(const Ref<Node>& area, std::string name) {
    // Every mode's group sits at this one spot, so each starts switched off and the page can hold
    // them all. The band has no height, and a child's positive y lifts it above the board's edge.
    return Hidden(ui::AddRect(area, std::move(name), ui::Band(ui::TOP, 0, 0)));
}

Ref<ui::Label> AddBigScore(const Ref<Node>& group, const char* name) {
    return ui::AddLabel(group, name, "0", text::INK_SCORE, At(ui::CENTER, {0, 180}, {700, 200}));
}

void AddClassicGroup(const Ref<Node>& area, TopBarParts& bar) {
    const auto group = AddTopGroup(area, "Classic");
    bar.classicGroup = group;
    bar.ingameScoreTxt = AddBigScore(group, "Score");

    // Wide enough for the longest period's name at the smallest type, beside a best of five figures.
    constexpr float WIDTH = 490, SCORE_ROOM = 134;
    bar.scoreFrame =
        ui::AddImage(group, "Record", LookOf(ScoreType::AllTime).Frame(), At(ui::RIGHT, {-WIDTH / 2, 62}, {WIDTH, 64}));
    bar.scoreCrown = ui::AddImage(bar.scoreFrame, "Crown", "kit/crown", At(ui::LEFT, {46, 1}, {54, 45}));
    // The two labels divide the frame's 490 between them. This one runs from 82 to 324, since its
    // right inset is 134 + 32 = 166; the score runs from 334 to 468. That leaves a gap of 10, so a
    // change to SCORE_ROOM moves both edges together.
    bar.highScoreTypeTxt = ui::AddLabel(bar.scoreFrame, "Period", "", text::INK_NOTE.Sized(32).Aligned(ui::LEFT),
                                        ui::Stretch({.left = 82, .right = SCORE_ROOM + 32}));
    bar.highestScoreTxt = ui::AddLabel(bar.scoreFrame, "Best Score", "0", text::INK_TITLE.Sized(38).Aligned(ui::RIGHT),
                                       ui::Stretch({.left = WIDTH - SCORE_ROOM - 22, .right = 22}));
    // A count of 0 means the recipe itself bursts no stars, while the reach of 130 still sets
    // their speed. The sparks are a child of the crown and move with it.
    bar.frameChangeEffect = AddBurst(bar.scoreCrown, "Sparks", At(ui::CENTER), StarBurst(0, 130));
}

void AddScoreGroup(const Ref<Node>& area, TopBarParts& bar) {
    const auto group = AddTopGroup(area, "Progress");
    // The track is centred at -40 and 620 wide, so it spans -350 to 270. The badge, 130 wide
    // around 286, spans 221 to 351: it covers the track's right end and leaves the pair nearly
    // centred on the group.
    const ScoreBar progress = AddScoreBar(group, {-40, 160}, 620, look::SAND);
    bar.scoreGroup = group;
    bar.scoreHolder = progress.holder;
    bar.scoreFill = progress.fill;
    // The same node as scoreHolder, so moving or scaling it through one field shows in the other.
    bar.currentScoreHolder = progress.holder;
    bar.currentScoreTxt =
        ui::AddLabel(group, "Score", "0", text::INK_SCORE.Sized(112), At(ui::CENTER, {0, 274}, {600, 150}));
    bar.targetScoreTxt = AddTargetBadge(group, At(ui::CENTER, {286, 156}, Vec2(130)));
    // The disc, not the label: moving it takes the number along.
    bar.targetScoreHolder = bar.targetScoreTxt->Parent();
}

void AddDailyGroup(const Ref<Node>& area, TopBarParts& bar) {
    const auto group = AddTopGroup(area, "Daily");
    bar.dailyGroup = group;
    bar.currentDailyScoreTxt = AddBigScore(group, "Score");
    bar.currentDateTxt = look::AddPill(group, "Date", {.fill = look::SAND, .ink = look::INK, .icon = "icons/calendar"},
                                       At(ui::CENTER, {0, 302}, {320, 68}));
}

void AddGemGroup(const Ref<Node>& area, TopBarParts& bar) {
    const auto group = AddTopGroup(area, "Gems");
    bar.gemGroup = group;
    bar.topbarGemMode = journey::AddGemModeBar(group, At(ui::CENTER, {0, 210}, {488, 130}));
    bar.topbarGemMode->SetScale(1.3f);
    // The gem slot is the rect of the mode bar itself, not a copy, so it carries the scale of 1.3
    // set above.
    bar.topBarGemSlot = ui::RectOf(bar.topbarGemMode);

    // This burst has an empty recipe and serves as the parent of the two that hold the stars.
    // Those are centred on the same point, 370 and 600 wide with 44 stars each, so the 88 stars
    // lie thicker in the middle than at the ends.
    bar.gemParticleSystem = AddBurst(group, "Gem Win", At(ui::CENTER, {0, 210}), {});
    for (const float width : {370.0f, 600.0f}) {
        render::ParticleRecipe stars = StarBurst(44, 200);
        stars.area = {width, 60};
        AddBurst(bar.gemParticleSystem, "Stars", At(ui::CENTER), stars);
    }
}

// Builds the groups of all modes, whichever mode the page is for. The best-score ribbon hangs on
// the area and not on a group, so switching groups neither shows nor hides it.
TopBarParts AddTopBar(const Ref<Node>& area) {
    TopBarParts bar;
    AddClassicGroup(area, bar);
    AddScoreGroup(area, bar);
    AddDailyGroup(area, bar);
    AddGemGroup(area, bar);

    bar.bestScoreTxt = AddBanner(area, At(ui::TOP, {0, 298}, {700, 116}));
    // AddBanner gives the label, and its parent is the ribbon's image. Switching off the image
    // hides the text too, whereas hiding the label alone would leave an empty ribbon.
    bar.bestScore = Hidden(bar.bestScoreTxt->Parent()->RequireComponent<ui::Image>());
    bar.bestScore->AddComponent<ui::CanvasGroup>();
    return bar;
}

constexpr float BOOSTER_SPACING = 280;

// The holder takes the x offset and the button stays at the holder's own centre, so an animation
// can bring the button back to zero without knowing where it stands in the bar.
BoosterButton AddBooster(const Ref<Node>& bar, const char* name, look::Tone tone, const char* icon, float x) {
    // The button bounces from the origin of a holder of its own.
    const auto holder = ui::AddRect(bar, fmt::format("{} Holder", name), At(ui::CENTER, {x, 0}));
    const auto button = look::AddButton(
        holder, name, {.tone = tone, .icon = icon, .round = true, .greyWhenLocked = true}, At(ui::CENTER));
    // The badge is attached to the child named "Face", so that it follows the face and not just
    // the button's root. This relies on look::AddButton giving a child that name, as AddVideoMark
    // does too.
    const auto number = look::AddCountBadge(button->FindChild("Face"), At(ui::TOP_RIGHT, {-12, -20}, {80, 72}));
    number->SetName(fmt::format("{} Count", name));
    return {.button = button, .badge = number->Parent()->RequireComponent<ui::Image>(), .number = number};
}

Ref<Node> AddVideoMark(const Ref<ui::Button>& button) {
    const auto mark = ui::AddImage(button->FindChild("Face"), "Video", "kit/circle",
                                   At(ui::BOTTOM_RIGHT, {-14, 30}, {66, 66}), look::INK);
    ui::AddImage(mark, "Icon", "icons/video", At(ui::CENTER, {0, 0}, {42, 42}));
    return mark;
}

/// A bubble whose tail points down at Add.
Ref<TextBoxHint> AddTip(const Ref<Node>& bar, std::string name, const char* term) {
    constexpr Color BUBBLE = look::INK;

    // The pivot is at the bottom, so y = 128 is the bubble's lower edge and a taller box grows
    // upward, away from the buttons.
    const auto box = ui::AddRect(bar, std::move(name), At(ui::CENTER, {0, 128}, {700, 176}).Pivot(ui::BOTTOM));
    look::AddShadow(box, look::Ground::Paper);
    ui::AddImage(box, "Bubble", "kit/rounded_48", ui::Stretch(), BUBBLE);
    // The tail's x of -140 is the one AddBoosters gives the Add button. Both are measured from the
    // bar's centre, so a change of spacing moves them together as long as the box stays at x = 0.
    ui::AddImage(box, "Tail", "numberui/tail", At(ui::BOTTOM, {-BOOSTER_SPACING / 2, -15}), BUBBLE);
    return box->AddComponent<TextBoxHint>(TextBoxHint::Refs{
        .textHint = ui::AddTermLabel(box, "Tip", term, text::BODY, ui::Stretch({30, 12, 30, 12})),
        .canvasGroup = box->AddComponent<ui::CanvasGroup>(),
    });
}

// Puts the guide together in its resting state: the group fully transparent and the card at
// OUTSIDE_Y. The node itself stays active, so it is the alpha and the position that keep it out of
// sight.
Ref<InGameGuide> AddGuide(const Ref<Node>& page) {
    const auto guide = ui::AddRect(page, "Booster Guide");
    const auto group = guide->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0);

    const auto card = look::AddCard(guide, "Card", At(ui::BOTTOM, {0, InGameGuide::OUTSIDE_Y}, {900, 210}));
    card->AddComponent<ui::Blocker>();
    const auto disc = ui::AddImage(card, "Disc", "kit/round_mint", At(ui::LEFT, {116, 0}, {132, 139}));
    // Neither this text nor the close button is passed on in the Refs below. Their node names are
    // the one handle left on them here, so keep "txt" and "closeBtn" as they are.
    ui::AddLabel(card, "txt", "", text::BODY.Aligned(ui::LEFT), ui::Stretch({214, 20, 70, 20}));
    look::AddCloseButton(card, At(ui::TOP_RIGHT, {-22, -18}, {104, 104}))->SetName("closeBtn");
    // Both bases are the same card, so whatever is done to one happens to the other.
    return guide->AddComponent<InGameGuide>(InGameGuide::Refs{
        .icon = ui::AddImage(disc, "Icon", {}, At(ui::CENTER, {0, 4}, {76, 76})),
        .base1st = card,
        .base2nd = card,
        .canvasGroup = group,
    });
}

// Builds the booster bar below the board and all that goes with it. Buttons, hands and tips are
// children of the bar and move when it is moved, as the tutorial does; the guide hangs on the page
// and stays where it is.
BoosterParts AddBoosters(const Ref<Node>& area, const Ref<Node>& page) {
    const auto bar = ui::AddRect(area, "Boosters", At(ui::BOTTOM, {0, -BoardArea::FOOTER / 2 - 18}));
    const auto addHand = [&bar](const char* name) {
        // The off-centre pivot means that a position given to the hand places a point near the
        // edge of the picture, not its middle, and that scaling or turning leaves that point
        // still.
        const auto hand =
            ui::AddImage(bar, name, "kit/hand", At(ui::CENTER, {0, -10}, {135, 165}).Pivot({0.345f, 0.94f}));
        return Hidden(hand);
    };

    // A braced list is evaluated in the order written, so this order is also the order in which
    // the nodes join their parents. Swapping entries would change which siblings come later.
    BoosterParts parts{
        .boosterBtns = {AddBooster(bar, "Add", look::Tone::Sky, "icons/plus", -BOOSTER_SPACING / 2),
                        AddBooster(bar, "Hint", look::Tone::Mint, "icons/bulb", BOOSTER_SPACING / 2)},
        .boosterTrans = bar,
        .handHint = addHand("Hand"),
        .handHintAdd = addHand("Tutorial Hand"),
        .textBoxHint = AddTip(bar, "No Pair Tip", "TXT_HUD_TIP_NO_PAIR"),
        .textBoxTipAddRow = AddTip(bar, "Add Tip", "TXT_HUD_TIP_ADD"),
        .inGameGuide = AddGuide(page),
        .boosterGuideData = std::make_shared<BoosterGuideRef>(std::vector<BoosterGuide>{
            {Booster::Add, "icons/plus", "TXT_HUD_GUIDE_ADD"},
            {Booster::Hint, "icons/bulb", "TXT_HUD_GUIDE_HINT"},
        }),
    };
    // The array follows the Booster enum: Add is 0 and Hint is 1. Only Hint gets a video mark, so
    // Add's ads reference keeps its default, and code that goes through both must allow for that.
    auto& [add, hint] = parts.boosterBtns;
    hint.ads = AddVideoMark(hint.button);
    parts.autoHintAddBooster = bar->AddComponent<AutoHintAddBooster>(
        AutoHintAddBooster::Refs{parts.textBoxHint, parts.textBoxTipAddRow, add.button});
    return parts;
}

/// A gem that dips before it leaves for the top bar, and its amount.
GoalGem AddGoalGem(const Ref<Node>& panel, const Ref<Node>& group, float x) {
    constexpr float HEIGHT = -10, SPEED = 450;

    std::vector<Ref<Node>> waypoints;
    // Each step's x is a share of the gem's own offset, so the outer gems swing outward and mirror
    // each other. For x = -230 the points are (-243.8, -80), (-266.8, -100) and (-276, 110); for x
    // = 0 the gem goes straight down and then up.
    for (const Vec2 step : {Vec2(0.06f, -70), Vec2(0.16f, -90), Vec2(0.2f, 120)}) {
        waypoints.push_back(ui::AddRect(panel, "Waypoint", At(ui::CENTER, {x * (1 + step.x), HEIGHT + step.y})));
    }
    // The slot is what travels, and the gem inside it keeps its own scale. The waypoints are
    // siblings of the slot, not children, or they would move along with it.
    const auto slot = ui::AddRect(panel, "Goal Gem", At(ui::CENTER, {x, HEIGHT}));
    const auto gem = journey::AddGemCounter(slot, At(ui::CENTER, {0, 0}, {120, 120}));
    const auto walker = slot->AddComponent<MoveGemStart>(slot, std::move(waypoints), SPEED);
    gem->SetScale(1.5f);
    // Off until the flight is wanted; otherwise the gem could leave as soon as the page is built.
    walker->SetEnabled(false);
    // The amount belongs to the group while the gem belongs to the panel, so hiding or fading the
    // group leaves the gem visible for its flight.
    return {gem,
            Hidden(ui::AddLabel(group, "Amount", "", text::TITLE.Colored(look::LAMPLIGHT),
                                At(ui::CENTER, {x, -160}, {200, 90}))),
            walker};
}

GoalPanelParts AddGoalPanel(const Ref<Node>& page) {
    constexpr float GEM_SPACING = 230;

    // The badge and the gems hang on the panel beside the card, not inside it. The card's
    // CanvasGroup therefore does not cover them, and they can outlast the card when it fades.
    const auto panel = Hidden(ui::AddRect(page, "Goal", At(ui::CENTER, {0, 0}, {820, 500})));
    const auto card = look::AddCard(panel, "Card", ui::Stretch());
    const auto addHeading = [](const Ref<Node>& group, const char* term) {
        return ui::AddTermLabel(group, "Heading", term, text::HEADING.Sized(60), ui::Band(ui::TOP, -86, 90, 50));
    };
    look::AddGlow(card, At(ui::CENTER, {0, -30}, {720, 420}), look::GOLD.WithAlpha(0.22f));

    GoalPanelParts goal{
        .targetScorePanel = panel,
        .card = card->AddComponent<ui::CanvasGroup>(),
        .classicGroupPanel = ui::AddRect(card, "Record"),
        .scoreGroupPanel = ui::AddRect(card, "Score"),
        .gemGroupPanel = ui::AddRect(card, "Gems"),
        .targetScoreText = AddTargetBadge(panel, At(ui::CENTER, {0, -56}, Vec2(260))),
        .targetParticle = {"Landing",
                           [](Ref<Object> root) {
                               root->AddComponent<render::Particles>(StarBurst(16, 150))->SetColor(look::GOLD);
                           }},
    };
    goal.targetScoreObj = goal.targetScoreText->Parent();
    goal.typeTxt = addHeading(goal.classicGroupPanel, LookOf(ScoreType::AllTime).goal);
    goal.classicRecordCrown = ui::AddImage(goal.classicGroupPanel, "Crown", "kit/crown", At(ui::CENTER, {0, 24}));
    goal.scoreRecordTxt =
        ui::AddLabel(goal.classicGroupPanel, "Record Score", "", text::SCORE.Sized(120).Colored(look::LAMPLIGHT),
                     ui::Band(ui::CENTER, -140, 160, 50));
    addHeading(goal.scoreGroupPanel, "TXT_HUD_TARGET_SCORE");
    addHeading(goal.gemGroupPanel, "TXT_HUD_COLLECT_GEMS");
    // Slots 0, 1 and 2 land at -230, 0 and 230, a row that is centred for three gems. Another
    // number of kinds needs a different offset than slot - 1.
    for (int slot = 0; slot < MAX_GEM_KINDS; ++slot) {
        goal.gemObj[slot] = AddGoalGem(panel, goal.gemGroupPanel, GEM_SPACING * static_cast<float>(slot - 1));
    }
    return goal;
}

void BuildFloatingScore(Ref<Object> root) {
    root->AddComponent<ui::Label>(text::INK_SCORE.Sized(72).Colored(Color::Hex(0x12876f)).Outlined(7, look::WHITE));
}

// With a rate of 50 and a lifetime of 0.3, about 15 sparks are alive at a time once the opening
// burst of 2 has gone.
void BuildScoreSpark(Ref<Object> root) {
    root->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {"fx/star", "fx/dot"},
        .colors = {look::GOLD, look::MINT},
        .burst = 2,
        .rate = 50,
        .loop = true,
        .speed = {0, 50},
        .lifetime = 0.3f,
        .size = {24, 46},
        .rotation = {0, 360},
        .sizeOverLife = {{0, 1}, {1, 0}},
        .leaveBehind = true,
    });
}

struct Page {
    /// The safe part of the screen, less the banner.
    Ref<ui::Rect> content;
    // Still plain references, with no HUD component made from them yet. The tutorial uses that to
    // change them before it builds its own HUD.
    InGameHUD::Refs hud;
};

Ref<ui::Rect> AddContent(const Ref<Object>& root) {
    constexpr float BANNER_HEIGHT = 150;

    root->AddComponent<ui::Rect>(ui::Stretch());
    const auto safeArea = ui::AddRect(root, "Safe Area");
    safeArea->AddComponent<ui::SafeArea>();
    // Read once, while the page is built: a later change of the setting does not move the content
    // of a page that already exists. The 150 is kept free on one edge only.
    const bool isBannerOnTop = GameConfig::IsBannerPlacement();
    return ui::AddRect(
        safeArea, "Content",
        ui::Stretch({.top = isBannerOnTop ? BANNER_HEIGHT : 0, .bottom = isBannerOnTop ? 0 : BANNER_HEIGHT}));
}

// Builds the nodes that every mode shares and collects the references to them. Board, top bar,
// boosters and corner buttons stay inside the content; guide, goal panel, input blocker and
// effects hang on the root, so the banner's margin does not narrow them.
Page AddPage(const Ref<Object>& root) {
    const auto content = AddContent(root);
    const auto area = ui::AddRect(content, "Board Area");
    // Made ahead of the rest because the BoardArea needs it at once; the HUD later gets this same
    // node.
    const auto lowestPoint = ui::AddRect(area, "Lowest Point", At(ui::BOTTOM));
    area->AddComponent<BoardArea>(lowestPoint);
    // Negative insets widen the surface by 100 on either side, so a drag may begin or stray beyond
    // the board's edges.
    const auto dragSurface = ui::AddRect(area, "Drag Surface", ui::Stretch({.left = -100, .right = -100}));
    const auto addCorner = [&content](const char* name, const char* icon, Vec2 corner, float x) {
        return look::AddIconButton(content, name, icon, At(corner, {x, -92}), look::Ground::Paper);
    };

    InGameHUD::Refs hud{
        .topBar = AddTopBar(area),
        .boosters = AddBoosters(area, root),
        .goal = AddGoalPanel(root),
        .highestPoint = ui::AddRect(area, "Highest Point", At(ui::TOP)),
        .lowestPoint = lowestPoint,
        .centerPoint = ui::AddRect(area, "Center Point", At(ui::CENTER)),
        .input = dragSurface->AddComponent<CustomInput>(),
        .btnMenu = addCorner("Settings", "icons/gear", ui::TOP_RIGHT, -100),
        .btnHome = addCorner("Back", "icons/back", ui::TOP_LEFT, 100),
        .inputBlocker = Hidden(ui::AddRect(root, "Input Blocker")->AddComponent<ui::Blocker>()),
        .effects = ui::AddRect(root, "Effects"),
        .scoreAnimTemplate = {"Floating Score", BuildFloatingScore},
        .scoreParticleSystem = {"Score Spark", BuildScoreSpark},
    };
    return {content, std::move(hud)};
}

/// Every mode has the same page; the HUD shows the top bar that the mode needs.
void BuildGamePage(Ref<Object> root) {
    // The HUD has to exist first, since the screen object takes it as its argument. The Page is a
    // temporary, so its references are moved out and nothing else keeps the content.
    root->AddComponent<ClassicGameScreenObject>(root->AddComponent<InGameHUD>(AddPage(root).hud));
}

// Takes the common page and rearranges it before the HUD is made. The unwanted parts are switched
// off rather than left out, so the HUD still gets valid references for them.
void BuildTutorialPage(Ref<Object> root) {
    constexpr float BOARD_CENTER = -680, BOOSTER_HEIGHT = -1130;

    auto [content, hud] = AddPage(root);
    hud.btnHome->SetActive(false);
    hud.btnMenu->SetActive(false);
    for (const BoosterButton& booster : hud.boosters.boosterBtns) booster.badge->SetActive(false);
    // Takes the mark out of the HUD's references as well as hiding it. With the reference emptied,
    // the HUD has no mark that it could switch on again.
    std::exchange(hud.boosters.boosterBtns[1].ads, {})->SetActive(false);

    // The message, the small board and the boosters stay together in the middle of any screen.
    const auto lesson = ui::AddRect(content, "Lesson", At(ui::CENTER, {0, 640}));
    const auto message = look::AddCard(lesson, "Message", At(ui::CENTER, {0, -180}, {940, 360}));
    // The holder starts shifted by minus the on-screen position and each line by plus the same
    // amount, so the lines begin centred in the message. Change one sign or constant without the
    // other and they start off to the side.
    const auto lines =
        ui::AddRect(message, "Lines", At(ui::CENTER, {-InGameHUDTutorial::X_INSCREEN_MESSAGE_POSITION, 0}));
    const auto addLine = [&lines](const char* name, const ui::TextStyle& style, float y, float height) {
        return ui::AddLabel(lines, name, "", style,
                            At(ui::CENTER, {InGameHUDTutorial::X_INSCREEN_MESSAGE_POSITION, y}, {850, height}));
    };
    // Replaces the centre point that AddPage made. The old node stays under the board area, but
    // the HUD no longer refers to it.
    hud.centerPoint = ui::AddRect(lesson, "Center Point", At(ui::CENTER, {0, BOARD_CENTER}));
    hud.boosters.boosterTrans->SetParent(lesson);
    // Set after the new parent, because a place is relative to the parent. The hands and tips come
    // along as children of the bar.
    ui::RectOf(hud.boosters.boosterTrans)->SetPlace(At(ui::CENTER, {0, BOOSTER_HEIGHT}));

    const InGameHUDTutorial::TutorialRefs tutorial{
        .skipBtn = look::AddButton(content, "Skip", {.tone = look::Tone::Sky, .term = "TXT_SKIP", .fontSize = 44},
                                   At(ui::TOP_RIGHT, {-180, -100}, {260, 112})),
        .Step = look::AddPill(content, "Step", {.fill = look::SAND, .ink = look::INK},
                              At(ui::TOP_LEFT, {230, -96}, {360, 76})),
        .tutorialHeaderMsg = addLine("Header", text::TITLE.Sized(64).Colored(look::LAMPLIGHT), 98, 100),
        .tutorialContentMsg = addLine("Body", text::BODY, -54, 200),
    };
    // The script is read while the page is built, and a failed read falls back to the default
    // instead of stopping the build.
    root->AddComponent<TutorialGameScreenObject>(root->AddComponent<InGameHUDTutorial>(std::move(hud), tutorial),
                                                 assets::Read(ZqTutorialController::SCRIPT_PATH).value_or(""));
}

// Both worlds come from here and differ only in the flag handed to BuildBoard. GameWorld is added
// last, as it needs references to the finished backdrop and board.
void BuildWorld(const Ref<Object>& root, bool isTutorial) {
    const auto paper = look::AddBackdrop(root, look::Scenery::Paper);
    const BoardParts board = BuildBoard(root, isTutorial);
    root->AddComponent<GameWorld>(GameWorld::Refs{
        .background = paper->GetOrAddComponent<ui::CanvasGroup>(),
        .boardUI = board.boardUI,
        .board = board.board,
        .viewMask = board.viewMask,
        .shadowTop = board.shadowTop,
        .shadowBot = board.shadowBot,
        .boardOffset = board.boardOffset,
        .maskOffset = board.maskOffset,
    });
}

void Register(const char* path, engine::Template::Build build) {
    // The template is stored under the resolved path, not the short one passed in.
    assets::RegisterTemplate(ResolutionResolver::GetResourceFullPath(path), std::move(build));
}

}  // namespace

void RegisterPageTemplates() {
    for (const char* path :
         {"screens/classic_screen", "screens/block_mode_screen", "screens/score_screen", "screens/gem_mode_screen"}) {
        // Four paths share one builder, so a change to BuildGamePage reaches all these modes.
        Register(path, BuildGamePage);
    }
    Register("screens/tutorial_screen", BuildTutorialPage);
    Register("worlds/GameWorld", [](Ref<Object> root) { BuildWorld(root, false); });
    Register("worlds/GameWorld_Tutorial", [](Ref<Object> root) { BuildWorld(root, true); });
}

}  // namespace numberpair
