/*
 * Builds the portal: scenery, four tab pages above a footer bar, and the components that run them.
 * BuildPortal makes the shared frame first, then for each tab makes a page with its footer button
 * and fills it. Along the way the helpers write the buttons and labels they create into one
 * PortalRefs, passed by reference. TabSystem and PortalScreenObject are added at the end, when the
 * tabs and refs they are given are complete.
 */
#include "engine/engine.h"
#include "events/daily/templates/daily_templates.h"
#include "events/journey/journey_controller.h"
#include "events/journey/templates/journey_templates.h"
#include "look/look.h"
#include "shell/portal/banner_journey_object.h"
#include "shell/portal/home_opening.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab_system.h"
#include "shell/templates/shell_templates.h"
#include "shell/widgets/buttons.h"
#include "toolkit/transitions/ui_view.h"

namespace shell {
namespace {

using engine::Ref;
using look::Tone;
using PortalRefs = PortalScreenObject::Refs;

// Serves as both the bottom inset of the pages and the height of the footer, so that the two meet
// without gap or overlap.
constexpr float BAR_HEIGHT = 190;
// How far corner buttons stand in from the page's edges, as positive distances. The signs are
// turned to suit the corner: {-100, -110} at the top right, {100, -110} at the top left.
constexpr Vec2 CORNER{100, 110};

// The pages and the bar

/// What all four tabs stand on.
struct TabFrame {
    // The first rect holds the tab pages along with two empty markers, shown and away, which give
    // the places a page moves between. The last is the footer that holds the tab buttons.
    Ref<ui::Rect> pages, shown, away, buttons;
};

// The refs are handed back rather than made into a Tab at once, because the daily page passes them
// on to its own builder.
struct TabParts {
    Ref<ui::Rect> page;
    Tab::Refs refs;
};

TabFrame AddTabFrame(const Ref<engine::Object>& root) {
    // The first puts the away marker well out of view; the second is how far the footer's ground
    // runs on below the footer.
    constexpr float FAR_ABOVE = 10'000, PAST_THE_EDGE = 400;
    const auto safe = ui::AddRect(root, "Safe Area");
    safe->AddComponent<ui::SafeArea>();

    TabFrame frame{.pages = ui::AddRect(safe, "Pages", ui::Stretch({.bottom = BAR_HEIGHT}))};
    frame.shown = ui::AddRect(frame.pages, "Shown");
    frame.away = ui::AddRect(frame.pages, "Away");
    // The marker keeps the size of the page area and is just moved up, so a page put there is
    // already laid out at full size.
    frame.away->SetAnchoredY(FAR_ABOVE);

    // The band is centred half its height above the bottom edge, so it spans 0 to 190.
    frame.buttons = ui::AddRect(safe, "Footer", ui::Band(ui::BOTTOM, BAR_HEIGHT / 2, BAR_HEIGHT));
    // The footer ends at the safe area, so its ground reaches 400 further down; without that, the
    // scenery would show in a strip below the bar on screens with a bottom inset.
    ui::AddImage(frame.buttons, "Ground", "kit/white", ui::Stretch({.bottom = -PAST_THE_EDGE}), look::BOARD)
        ->AddComponent<ui::Blocker>();
    ui::AddImage(frame.buttons, "Rim", "kit/white", ui::Band(ui::TOP, 0, 3), look::TWILIGHT);
    return frame;
}

// Makes one page and its footer button. The name must be the tab's TabDefines value, since it also
// becomes the name of the page's UIView.
TabParts AddTabParts(const TabFrame& frame, int slot, const std::string& name, const char* icon, const char* term) {
    // A float, so that slot / SLOTS keeps its fraction: slot 1 spans 0.25 to 0.5 of the footer's
    // width. As an int it would give 0 for each of the four slots.
    constexpr float SLOTS = 4;
    // A page starts at the away marker, and so stays out of sight until it is moved to the shown
    // one.
    const auto page = ui::AddRect(frame.pages, name, frame.away->GetPlace());
    page->AddComponent<ui::CanvasGroup>();
    page->AddComponent<UITransitionMove>(UITransitionMove::Options{.destRect = frame.shown, .targetPos = frame.away});
    page->AddComponent<UIView>(name);

    const ui::Place place{.anchorMin = {slot / SLOTS, 0}, .anchorMax = {(slot + 1) / SLOTS, 1}};
    const auto button = ui::AddRect(frame.buttons, name + " Tab", place)->AddComponent<ui::Button>();
    // The highlight, icon and caption hang on this face rather than on the button, so they follow
    // whatever the face does.
    const auto face = look::AddPressedFace(button);
    const auto highlight =
        ui::AddImage(face, "Highlight", "kit/rounded_32", ui::Stretch({18, 18, 18, 16}), look::TWILIGHT);
    return {page,
            {.btn = button,
             .eventTrigger = button->AddComponent<ui::EventTrigger>(),
             .imgIconButton = ui::AddImage(face, "Icon", icon, ui::At(ui::CENTER, {0, 22}, {80, 80})),
             .text = ui::AddTermLabel(face, "Caption", term, look::text::NOTE, ui::Band(ui::CENTER, -46, 52, 26)),
             .highlight = highlight,
             .onColor = look::GOLD,
             .offColor = look::LAVENDER}};
}

// Appends to the list rather than setting one button, because the Home and Score pages each add
// their own.
void AddSettingsButton(const Ref<ui::Rect>& page, PortalRefs& portal) {
    portal.btnSetting.push_back(
        look::AddIconButton(page, "Settings Button", "icons/gear", ui::At(ui::TOP_RIGHT, -CORNER)));
}

// Appends to btnContinue, Home's button first and then Score's. The Ref is returned by value, so
// it stays good when a later push_back moves the list's storage.
Ref<ui::Button> AddNumberPairsButton(const Ref<ui::Rect>& page, ui::Place place, PortalRefs& portal) {
    portal.btnContinue.push_back(
        look::AddButton(page, "Continue Button", {.tone = Tone::Sky, .term = "TXT_HOME_NUMBER_PAIRS"}, place));
    return portal.btnContinue.back();
}

// The Home tab

Ref<ui::Rect> AddComingSoon(const Ref<ui::Rect>& card, ui::Place column) {
    // Takes the same column as the journey progress, so the two would overlap if shown together;
    // the banner component gets both as comingSoon and mainContent.
    auto notice = ui::AddRect(card, "Coming Soon", column);
    ui::AddTermLabel(notice, "Title", "TXT_HOME_COMING_SOON", look::text::HEADING.Colored(look::LAMPLIGHT),
                     ui::Band(ui::CENTER, 56, 80));
    ui::AddTermLabel(notice, "Text", "TXT_HOME_COMING_SOON_DESC", look::text::BODY.Sized(36),
                     ui::Band(ui::CENTER, -44, 110));
    return notice;
}

Ref<MoveWithButton> AddJourneyBanner(const Ref<ui::Rect>& page) {
    // The column's left inset of 444 clears the picture, which ends at 24 + 393 = 417.
    const ui::Place column = ui::Stretch({444, 24, 28, 24});
    const auto card = look::AddCard(page, "Journey Banner", ui::At({0.5f, 0.445f}, {0, 0}, {900, 310}));
    // MoveWithButton::Start takes the scale it finds as the scale at rest, so a scale meant to
    // last has to be set before then.
    card->SetScale(HomeOpening::BANNER_SCALE);
    auto button = card->AddComponent<MoveWithButton>();
    // The offset is subtracted from the scale, so on a card 900 wide a press takes off 27 units;
    // the default 0.1 would take off 90.
    button->offsetScale = 0.03f;

    BannerJourneyObject::Refs refs{.btnBanner = button,
                                   .notCompleteSprite = "home/goal",
                                   .completedSprite = "kit/star",
                                   .imgComingSoon = "home/coming_soon"};
    refs.journeyBanner = ui::AddImage(card, "Picture", {}, ui::At(ui::LEFT, {24, 0}, {393, 262}).Pivot(ui::LEFT));
    refs.particleObject = look::AddSparkles(refs.journeyBanner, ui::Stretch());
    refs.comingSoon = AddComingSoon(card, column);

    const auto content = ui::AddRect(card, "Journey Progress", column);
    refs.mainContent = content;
    refs.journeyName =
        ui::AddLabel(content, "Name", "", look::text::HEADING.Sized(52).Aligned(ui::LEFT), ui::Band(ui::TOP, -44, 80));
    refs.timeRemainText = look::AddPill(content, "Time Left", {.icon = "icons/clock"},
                                        ui::At(ui::LEFT, {0, 0}, {312, 62}).Pivot(ui::LEFT));
    refs.percentText = ui::AddLabel(content, "Percent", "", look::text::HEADING.Sized(46).Aligned(ui::RIGHT),
                                    ui::At(ui::RIGHT, {0, 0}, {108, 62}).Pivot(ui::RIGHT));
    refs.progressSlider =
        look::AddProgressBar(content, "Progress", ui::At(ui::BOTTOM_LEFT, {0, 44}, {396, 42}).Pivot(ui::LEFT));
    // Anchored to the right end of the fill, found by its name, so the lantern travels with the
    // end of the bar as the fill widens.
    refs.sliderHandle = ui::AddImage(refs.progressSlider->FindChild("Fill"), "Handle", "kit/lantern",
                                     ui::At(ui::RIGHT, {14, 0}, {60, 60}));
    refs.completedText =
        ui::AddTermLabel(refs.progressSlider, "Completed", "TXT_HOME_COMPLETED", look::text::NOTE.Colored(look::NIGHT));
    refs.targetIcon = ui::AddImage(content, "Goal", "home/goal", ui::At(ui::BOTTOM_RIGHT, {-36, 44}, {76, 76}));

    // The column starts at 444, so an x of -372 puts the tag 72 from the card's left, over the
    // picture. It is still a child of the progress content and disappears with it.
    const auto tag = look::AddPill(content, "New", {.fill = Color::Hex(0xd04a3f), .ink = look::WHITE},
                                   ui::At(ui::TOP_LEFT, {-372, 8}, {136, 58}));
    tag->SetTerm("TXT_HOME_NEW");
    // Keeps the parent of the label, so that turning or hiding the tag takes its background along
    // with the text.
    refs.tagNew = tag->Parent();
    refs.tagNew->SetLocalRotation(10);

    card->AddComponent<BannerJourneyObject>(refs);
    return button;
}

// The burst plays by itself whenever its object is enabled. FillHomePage switches the object off,
// so activating it later is what sets the sparks off.
Ref<render::Particles> AddTitleSparks(const Ref<ui::Rect>& title) {
    return ui::AddRect(title, "Sparks", ui::At(ui::CENTER))
        ->AddComponent<render::Particles>(render::ParticleRecipe{
            .sprites = {"fx/spark", "fx/star"},
            .colors = {look::WHITE, look::GOLD, look::LAMPLIGHT},
            .burst = 36,
            .playOnEnable = true,
            .radius = {20, 90},
            .speed = {600, 1700},
            .drag = 4,
            .lifetime = {0.3f, 0.4f},
            .size = {24, 64},
        });
}

// Fills the Home page and creates HomeOpening, which shares the play button, banner and continue
// button with the portal's refs.
void FillHomePage(const Ref<ui::Rect>& page, const Ref<engine::Object>& root, PortalRefs& portal) {
    constexpr Vec2 TITLE_SPOT{0.5f, 0.71f}, PLAY_SPOT{0.5f, 0.228f};

    // Added before the logo at the same spot, so the lights lie behind the letters.
    const auto burst = ui::AddRect(page, "Star Burst", ui::At(TITLE_SPOT));
    // The initialisers run in the order written, which also fixes the order of the page's
    // children. One of them has a side effect: AddNumberPairsButton also records its button in
    // portal.
    HomeOpening::Refs opening{
        .gameTitleAlphabet = look::AddLogo(page, ui::At(TITLE_SPOT)).letters,
        .btnPlayObject = look::AddButton<MoveWithButton>(page, "Play Button", {.term = "TXT_HOME_PLAY", .fontSize = 86},
                                                         ui::At(PLAY_SPOT, {0, 0}, {660, 182})),
        .journeyBanner = AddJourneyBanner(page),
        .btnContinue = AddNumberPairsButton(page, ui::At(PLAY_SPOT, {0, -232}, {600, 154}), portal),
        .objectStar = ui::AddImage(burst, "Star", "fx/spark", ui::At(ui::CENTER, {0, 0}, {480, 480}), look::LAMPLIGHT),
        .objectCircle =
            ui::AddImage(burst, "Circle", "fx/ring", ui::At(ui::CENTER, {0, 0}, {400, 400}), look::LAMPLIGHT),
        .particleCombo = AddTitleSparks(burst),
    };
    // Set here for the same reason as the banner's scale: the button reads its scale at rest when
    // it starts.
    opening.btnPlayObject->SetScale(HomeOpening::PLAY_SCALE);
    // Switches off the star, the circle and the sparks, so the page begins without them; the
    // opening holds refs to all three.
    for (const auto& light : burst->Children()) light->SetActive(false);

    portal.opening = root->AddComponent<HomeOpening>(opening);
    portal.btnNewGame = {opening.btnPlayObject};
    portal.btnBannerMap = opening.journeyBanner;
    portal.trophyMenuButton =
        look::AddIconButton(page, "Trophies Button", "home/trophy", ui::At(ui::TOP_LEFT, {CORNER.x, -CORNER.y}));
    AddSettingsButton(page, portal);
}

// The Score tab

Ref<ui::Label> AddScoreRow(const Ref<ui::Rect>& card, const char* term, float y) {
    // Returns the label for the value, which starts without text; the caption beside it is set by
    // its term and needs no ref.
    const auto row = look::AddWell(card, "Score Row", ui::Band(ui::TOP, y, 124, 36));
    ui::AddTermLabel(row, "Period", term, look::text::LABEL.Aligned(ui::LEFT), ui::Stretch({.left = 44, .right = 400}));
    return ui::AddLabel(row, "Value", "", look::text::HEADING.Colored(look::LAMPLIGHT).Aligned(ui::RIGHT),
                        ui::Stretch({.left = 440, .right = 44}));
}

void FillScorePage(const Ref<ui::Rect>& page, PortalRefs& portal) {
    constexpr std::array PERIODS{"TXT_SCORES_DAY", "TXT_SCORES_WEEK", "TXT_SCORES_MONTH", "TXT_SCORES_YEAR"};

    ui::AddTermLabel(page, "Title", "TXT_SCORES_TITLE", look::text::TITLE, ui::Band(ui::TOP, -CORNER.y, 110, 190));
    const auto card = look::AddCard(page, "Scores", ui::At(ui::CENTER, {0, 20}, {900, 1020}));
    look::AddGlow(card, ui::At(ui::TOP, {0, -30}, {520, 520}), look::GOLD.WithAlpha(0.45f));
    ui::AddImage(card, "Crown", "kit/crown", ui::At(ui::TOP, {0, -20}));
    ui::AddTermLabel(card, "Period", "TXT_SCORES_ALL_TIME", look::text::LABEL.Colored(look::LAMPLIGHT),
                     ui::Band(ui::TOP, -140, 70));
    // The all-time score is kept in the last entry and the periods from entry 0 on, so scores
    // needs at least five entries, or the loop below would overwrite this one.
    portal.scores.back() = ui::AddLabel(card, "Value", "", look::text::SCORE, ui::Band(ui::TOP, -280, 200, 50));
    for (size_t period = 0; period < PERIODS.size(); ++period) {
        // Rows sit at -490, -634, -778 and -922, which leaves 20 between wells 124 high. The float
        // literal matters: with a plain 144 the product would be an unsigned size_t, and the
        // subtraction would wrap round instead of going negative.
        portal.scores[period] = AddScoreRow(card, PERIODS[period], -490 - 144.0f * period);
    }
    AddNumberPairsButton(page, ui::At(ui::CENTER, {0, -650}, {600, 154}), portal);
    AddSettingsButton(page, portal);
}

}  // namespace

// Builds the whole portal on the root. The slot numbers 0 to 3 place the tab buttons from left to
// right, and tabList below names the tabs in the same order.
void BuildPortal(Ref<engine::Object> root) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    const auto scenery = look::AddScenery(root, look::Scenery::Dusk);
    const TabFrame frame = AddTabFrame(root);
    PortalRefs portal{.canvasRatingTemplate = assets::FindTemplate("Prefab/CanvasRating")};

    const TabParts home = AddTabParts(frame, 0, TabDefines::TabHome, "icons/home", "TXT_TAB_HOME");
    portal.tabHome = home.page->AddComponent<Tab>(home.refs);
    FillHomePage(home.page, root, portal);

    const TabParts journey = AddTabParts(frame, 1, TabDefines::TabJourney, "icons/flag", "TXT_TAB_JOURNEY");
    // The Tab has to exist before the journey page is built, because AddJourneyPage takes it as an
    // argument.
    const auto tabJourney = journey.page->AddComponent<Tab>(journey.refs);
    // The journey controller lives on a child of the root, not on the page it drives.
    portal.playJourney =
        journey::AddJourneyPage(root->AddChild("Journey Controller"), journey.page, tabJourney)->PlayButton();

    const TabParts daily = AddTabParts(frame, 2, TabDefines::TabDaily, "icons/calendar", "TXT_TAB_DAILY");
    // No Tab is added here, unlike on the other pages: the daily builder gets the refs and returns
    // the tab.
    const auto tabDaily = daily::AddDailyPage(daily.page, daily.refs);
    // Takes the corner that the settings button has on Home and Score. It is added after the
    // page's contents, so it lies above them.
    portal.btnTutorialDaily =
        look::AddIconButton(daily.page, "Daily Help Button", "icons/help", ui::At(ui::TOP_RIGHT, -CORNER));

    const TabParts score = AddTabParts(frame, 3, TabDefines::TabScore, "icons/chart", "TXT_TAB_SCORE");
    portal.tabScore = score.page->AddComponent<Tab>(score.refs);
    FillScorePage(score.page, portal);

    // Both come last, so that the pages and their views wake before them.
    root->AddChild("Tab Bar")->AddComponent<TabSystem>(TabSystem::Refs{
        .footer = frame.buttons,
        .tabList = {portal.tabHome, tabJourney, tabDaily, portal.tabScore},
        .imgBG = scenery,
    });
    // Portal must be complete by this line, as the component is constructed from it.
    root->AddChild("Portal")->AddComponent<PortalScreenObject>(portal);
}

}  // namespace shell
