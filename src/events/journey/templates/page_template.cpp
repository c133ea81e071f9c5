/*
 * Builds the Journey tab's page as a tree of rectangles, and hands its parts to a
 * JourneyController on the host. AddJourneyPage is the entry; the helpers above it each build one
 * piece and return the component that the controller needs. Some pieces take others, which fixes
 * part of the order: the scroll view comes before the scenery that follows its content, and the
 * awards before the top bar that refers to them. The order also sets the depth, since later
 * siblings lie over earlier ones.
 */
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/map/journey_node.h"
#include "events/journey/map/journey_scenery.h"
#include "events/journey/map/journey_top_holder_controller.h"
#include "events/journey/templates/journey_templates.h"
#include "events/journey/templates/map_templates.h"
#include "look/look.h"
#include "platform/platform.h"

namespace journey {
namespace {

constexpr Vec2 SUB_TAB_SIZE{310, 84};

// The stack places the nodes and the fitter widens the content to hold them, so a node only has to
// be added as a child. The right padding is 720 - 145 = 575: the middle of a last node 290 wide
// then lies 575 + 145 = 720 from the content's end, half of a screen 1440 wide.
engine::Ref<ui::ScrollView> AddMapScroll(const engine::Ref<engine::Node>& panel) {
    // The last node can come to the middle of the widest screen.
    constexpr engine::Insets PADDING{.left = 50, .right = 720 - NODE_SPACING / 2};

    const auto scroll = ui::AddScrollView(panel, "Map Scroll", ui::Axis::Horizontal);
    scroll->Content()->AddComponent<ui::Stack>(ui::Stack::Options{.padding = PADDING, .align = ui::LEFT});
    scroll->Content()->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{.width = true});
    return scroll;
}

// `side` is -1 for the left tab and 1 for the right one. Their middles lie at -155 and 155, so the
// two meet without a gap.
engine::Ref<ui::Button> AddSubTab(const engine::Ref<engine::Node>& track, std::string name, const std::string& term,
                                  const std::string& icon, float side) {
    const ui::Place place = ui::At(ui::CENTER, {side * SUB_TAB_SIZE.x / 2, 0}, SUB_TAB_SIZE);
    const auto button = ui::AddRect(track, std::move(name), place)->AddComponent<ui::Button>();
    // The tab is drawn 84 high but takes touches over at least 130.
    button->SetMinTouchSize({SUB_TAB_SIZE.x, look::MIN_TOUCH});

    const auto face = look::AddPressedFace(button);
    look::CenterTogether(ui::AddImage(face, "Icon", icon, ui::At(ui::CENTER, {0, 0}, {52, 52}), look::LAMPLIGHT),
                         ui::AddTermLabel(face, "Caption", term, look::text::LABEL.Sized(42)), 20);
    return button;
}

/// Fills in the bar's own parts of `refs`.
engine::Ref<JourneyTopHolderController> AddTopBar(const engine::Ref<engine::Node>& page,
                                                  JourneyTopHolderController::Refs refs) {
    // From the top of the bar's 350, the title takes 38 to 138, the time 146 to 210 and the
    // sub-tabs 234 to 334. A taller part has to leave the others their room.
    const auto bar = ui::AddRect(page, "Top Bar", ui::Band(ui::TOP, -TOP_BAR_HEIGHT / 2, TOP_BAR_HEIGHT));
    const ui::TextStyle title = look::text::TITLE.Shadowed({0, -4}, look::SHADOW.WithAlpha(0.5f));
    refs.title = ui::AddLabel(bar, "Title", "", title, ui::Band(ui::TOP, -88, 100, 90));
    refs.txtTimeRemain = look::AddPill(bar, "Time Left", {.fill = look::SHADOW.WithAlpha(0.45f), .icon = "icons/clock"},
                                       ui::At(ui::TOP, {0, -178}, {330, 64}));
    if (!platform::IsProduction()) {
        refs.title->AddComponent<ui::Button>()->SetMinTouchSize({0, look::MIN_TOUCH});
        refs.title->AddComponent<CheatFinishJourney>();
    }

    // Two tabs side by side with 8 to spare at each edge: 620 by 84 becomes 636 by 100.
    const Vec2 trackSize = SUB_TAB_SIZE * Vec2(2, 1) + 16.0f;
    const auto track =
        ui::AddImage(bar, "Sub Tabs", "kit/pill", ui::At(ui::BOTTOM, {0, 66}, trackSize), look::SHADOW.WithAlpha(0.6f));
    // Made before the tabs, so that it lies behind their icons and captions. It starts at the
    // map's tab, the left one.
    refs.btnMain = ui::AddImage(track, "Highlight", "kit/pill",
                                ui::At(ui::CENTER, {-SUB_TAB_SIZE.x / 2, 0}, SUB_TAB_SIZE), Color::Hex(0x544dae))
                       ->GetRect();
    refs.btnMap = AddSubTab(track, "Map Button", "TXT_JOURNEY_MAP", "icons/flag", -1);
    refs.btnAward = AddSubTab(track, "Awards Button", "TXT_JOURNEY_AWARDS", "icons/medal", 1);
    return bar->AddComponent<JourneyTopHolderController>(refs);
}

}  // namespace

engine::Ref<JourneyController> AddJourneyPage(const engine::Ref<engine::Node>& host,
                                              const engine::Ref<engine::Node>& page, const engine::Ref<Tab>& tab) {
    // The window reaches 160 above the page and the root is inset by the same 160, so the root
    // keeps the page's own rectangle. The mask sits on the window because on the root it would cut
    // off the sky above.
    const auto window = ui::AddRect(page, "Window", ui::Stretch({.top = -NOTCH_ROOM}));
    window->AddComponent<ui::RectMask>();
    const auto root = ui::AddRect(window, "Journey Page", ui::Stretch({.top = NOTCH_ROOM}));

    const auto map = ui::AddRect(root, "Map Panel");
    const auto scroll = AddMapScroll(map);
    const auto scenery = AddPlace(root, scroll->Content());
    // The scenery needs the scroll content, so it is made after the map panel and then moved
    // behind it.
    scenery->SetAsFirstSibling();

    const auto playGroup = ui::AddRect(root, "Play Group");
    const auto play = look::AddButton(playGroup, "Play Level",
                                      {.tone = look::Tone::Mint, .term = "TXT_HOME_PLAY", .icon = "icons/play"},
                                      ui::At(ui::BOTTOM, {0, 128}, {600, 150}));
    const auto awards = AddAwards(root);
    const auto topBar = AddTopBar(root, {.btnPlay = playGroup, .panelMap = map, .awards = awards});
    const auto badgeStage = ui::AddRect(root, "Badge Stage");
    // The last child of the root, so that it lies over all the others.
    const auto touchBlocker = ui::AddRect(root, "Touch Blocker")->AddComponent<ui::Blocker>();

    const std::vector<engine::Template> nodes = NodeTemplates();
    return host->AddComponent<JourneyController>(JourneyController::Refs{
        .journeyTab = tab,
        .topHolderController = topBar,
        .journeyAwardsTab = awards,
        .scenery = scenery,
        .scrollRect = scroll,
        .firstJourneyLevel = engine::Instantiate<JourneyNode>(nodes.front(), scroll->Content()),
        .journeyTemplates = nodes,
        .journeyEndRibbon = {"End Ribbon", BuildEndRibbon},
        .flyingBadge = {"Badge Flight", BuildFlyingBadge},
        .ribbonPlaceholder = ui::AddRect(map, "Ribbon Place", ui::Band(ui::BOTTOM, 130, 200)),
        .badgeStage = badgeStage,
        .glowBorder = AddGlowRing(host),
        .comingSoonPanel = AddNotice(map, "Coming Soon", "TXT_HOME_COMING_SOON", "TXT_HOME_COMING_SOON_DESC"),
        .imgTouch = touchBlocker,
        .playButton = play,
        .journeyBtnText = look::CaptionOf(play),
        .windowLocked = "journey/unbuilt",
        .DefaultSpritesSet = {"journey/marker_current", "journey/marker_locked", "journey/marker_passed"},
    });
}

}  // namespace journey
