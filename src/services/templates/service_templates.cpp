/*
 * Builds the object trees of the house ads, the dummy ads, the floating message and the tracking
 * prompt in code. Each builder receives a root, gives it a canvas with a sorting order and fills
 * in the children. Where a controller drives the tree, the builder adds it to the root with
 * references to the parts it needs. The functions at the end pair these builders with names as
 * templates, so nothing is built until a template's build function runs. The sorting orders decide
 * what covers what: a full-screen ad lies over a banner, and the floating message over both.
 */
#include "services/templates/service_templates.h"

#include "engine/engine.h"
#include "look/look.h"
#include "services/ads/ad_modes.h"
#include "services/ads/dummy_handler.h"
#include "services/ads/floating_message.h"
#include "services/consent/att_controller.h"
#include "toolkit/audio/sound_manager.h"

namespace services {
namespace {

using engine::Ref;
using Parent = const Ref<engine::Node>&;
using platform::AdFormat;

// Shared by the house banner and the dummy one, so that both cover the same strip at the bottom
// edge.
constexpr float BANNER_HEIGHT = 150;
// On the System layer, under the developer's tools.
constexpr int BANNER_ORDER = -20, FULL_SCREEN_ORDER = -10;

/// What a house ad recommends. Its picture is "ads/<name>".
struct Promotion {
    /// The mode's name, of `AdModes`.
    const char* name;
    // The texts are term keys that go to term labels, not words to show as they are.
    const char* title;
    // For the showpiece of a full-screen ad, which gives it an area of 860 by 170.
    const char* pitch;
    // For the banner, where it has one line beside the picture.
    const char* bannerPitch;
};

// Each row yields a banner, an interstitial and a rewarded ad. The templates keep references to
// these rows, so the table must live as long as they do, which its static storage ensures.
constexpr Promotion PROMOTIONS[] = {
    {AdModes::JOURNEY, "TXT_ADS_JOURNEY_TITLE", "TXT_ADS_JOURNEY_PITCH", "TXT_ADS_JOURNEY_BANNER_PITCH"},
    {AdModes::NUMBER_PAIRS, "TXT_ADS_PAIRS_TITLE", "TXT_ADS_PAIRS_PITCH", "TXT_ADS_PAIRS_BANNER_PITCH"},
    {AdModes::DAILY, "TXT_ADS_DAILY_TITLE", "TXT_ADS_DAILY_PITCH", "TXT_ADS_BANNER_PITCH"},
};

// Banner and full-screen ads share this tag and differ only in where they place it.
void AddAdTag(Parent parent, ui::Place place) {
    look::AddPill(parent, "Ad Tag", {.fill = look::GOLD, .ink = look::COCOA}, place)->SetTerm("TXT_ADS_TAG");
}

// Has no controller: the tree is complete once it is built.
void BuildBanner(Ref<engine::Object> root, const Promotion& promotion) {
    root->AddComponent<ui::Canvas>(render::Sorting("System", BANNER_ORDER));
    const auto strip =
        ui::AddImage(root, "Banner Ad", "kit/white", ui::Band(ui::BOTTOM, 0, BANNER_HEIGHT), look::BOARD);
    // It sits on the strip and not on the root, so the block covers the banner's own area; a
    // full-screen ad blocks from its root instead.
    strip->AddComponent<ui::Blocker>();

    // A block of fixed width, so the parts keep their distances on any screen. The picture takes
    // the first 150 units and the tag the last 130; the text margins of 170 and 160 leave gaps of
    // 20 and 30. Of the height of 150, the title gets 150 - 22 - 72 = 56 and the pitch 150 - 80 -
    // 22 = 48.
    const auto content = ui::AddRect(strip, "Content", ui::At(ui::CENTER, {0, 0}, {1000, BANNER_HEIGHT}));
    ui::AddImage(content, "Picture", std::string("ads/") + promotion.name, ui::At(ui::LEFT, {75, 0}, {150, 150}));
    ui::AddTermLabel(content, "Title", promotion.title, look::text::HEADING.Sized(44).Aligned(ui::LEFT),
                     ui::Stretch({170, 22, 160, 72}));
    ui::AddTermLabel(content, "Pitch", promotion.bannerPitch, look::text::NOTE.Aligned(ui::LEFT),
                     ui::Stretch({170, 80, 160, 22}));
    AddAdTag(content, ui::At(ui::RIGHT, {-65, 0}, {130, 60}));
}

// Makes the part of a full-screen ad that is handed to `HouseAd` as one piece. It starts inactive,
// and nothing in the builder switches it on. All offsets count from its centre, so moving or
// scaling the piece carries everything along.
Ref<ui::Rect> AddShowpiece(Parent parent, const Promotion& promotion) {
    const auto piece = ui::AddRect(parent, "Showpiece", ui::At(ui::CENTER));
    piece->SetActive(false);

    // Added first, so that it lies behind the rest. It shares its centre with the picture below;
    // keep the two offsets equal when moving either.
    look::AddGlow(piece, ui::At(ui::CENTER, {0, 150}, {1100, 1100}), look::LAMPLIGHT.WithAlpha(0.35f));
    look::AddLogo(piece, ui::At(ui::CENTER, {0, 610})).root->SetScale(0.7f);
    look::AddLantern(piece, ui::At(ui::CENTER, {-410, 330}, {76, 76}));
    look::AddLantern(piece, ui::At(ui::CENTER, {420, 150}, {64, 64}));
    look::AddLantern(piece, ui::At(ui::CENTER, {-395, -50}, {50, 50}));
    ui::AddImage(piece, "Picture", std::string("ads/") + promotion.name, ui::At(ui::CENTER, {0, 150}));
    ui::AddTermLabel(piece, "Title", promotion.title, look::text::TITLE.Sized(84),
                     ui::At(ui::CENTER, {0, -250}, {960, 110}));
    // The pitch spans -485 to -315 and the title above it -305 to -195, which leaves 10 units
    // between them.
    ui::AddTermLabel(piece, "Pitch", promotion.pitch, look::text::BODY, ui::At(ui::CENTER, {0, -400}, {860, 170}));
    return piece;
}

// Serves interstitial and rewarded ads. Without `rewarded` the countdown and progress references
// stay empty, so `HouseAd` has to cope with both cases.
void BuildFullScreenAd(Ref<engine::Object> root, const Promotion& promotion, bool rewarded) {
    root->AddComponent<ui::Canvas>(render::Sorting("System", FULL_SCREEN_ORDER));
    root->AddComponent<ui::Blocker>();
    ui::Popup::Mark(root);
    // The scenery hangs on the root so that it fills the whole screen, while what must stay
    // readable or tappable goes into the safe area.
    look::AddScenery(root, look::Scenery::Night);
    const auto safe = ui::AddRect(root, "Safe Area");
    safe->AddComponent<ui::SafeArea>();
    AddAdTag(safe, ui::At(ui::TOP_LEFT, {115, -110}, {150, 70}));

    // Members are initialized in order, so the close button is made after the showpiece and lies
    // over it.
    HouseAd::Refs refs{.showpiece = AddShowpiece(safe, promotion),
                       .close = look::AddCloseButton(safe, ui::At(ui::TOP_RIGHT, {-110, -110}))};
    refs.close->SetName("Close Ad");
    if (rewarded) {
        refs.countdown = ui::AddLabel(safe, "Countdown", "", look::text::LABEL.Colored(look::LAMPLIGHT),
                                      ui::At(ui::BOTTOM, {0, 300}, {960, 70}));
        refs.progress = look::AddProgressBar(safe, "Progress", ui::At(ui::BOTTOM, {0, 210}, {760, 44}));
    }
    // Added last, when all the parts it refers to exist.
    root->AddComponent<HouseAd>(refs);
}

// Makes one hidden dummy ad on the shared canvas. The format serves as the label and, after "Dummy
// ", as the object's name. The controller gets the root to switch and the button that closes it.
AdsDummyController::Panel AddDummyPanel(Parent canvas, const std::string& format) {
    const auto root = ui::AddRect(canvas, "Dummy " + format);
    look::AddDim(root);
    const look::Panel panel = look::AddPanel(root, {.size = {860, 560}, .title = "TXT_ADS_TAG"});
    ui::AddLabel(panel.frame, "Format", format, look::text::INK_TITLE, ui::Band(ui::CENTER, 50, 100, 60));
    root->SetActive(false);
    return {root, panel.close};
}

// Puts the banner and the three panels under one canvas. Those children start inactive, while the
// root, which carries the controller, stays on.
void BuildDummyAds(Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("System", FULL_SCREEN_ORDER));
    const auto banner =
        ui::AddImage(root, "Dummy Banner", "kit/white", ui::Band(ui::BOTTOM, 0, BANNER_HEIGHT), look::CARD);
    ui::AddLabel(banner, "Format", "Banner", look::text::LABEL);
    banner->SetActive(false);

    AdsDummyController::Refs refs{
        .bannerObject = banner->GetRect(),
        .panels = {{AdFormat::Interstitial, AddDummyPanel(root, "Interstitial")},
                   {AdFormat::AppOpen, AddDummyPanel(root, "App open")},
                   {AdFormat::Rewarded, AddDummyPanel(root, "Rewarded")}},
    };
    // Filled in afterwards because its parent is the rewarded panel, which exists once the map
    // above has been built.
    refs.reward = look::AddButton(refs.panels.at(AdFormat::Rewarded).root, "Reward", {.text = "Reward"},
                                  ui::At(ui::CENTER, {0, -130}));
    root->AddComponent<AdsDummyController>(refs);
}

void BuildFloatingMessage(Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("System", 0));
    const auto window = ui::AddRect(root, "Window", ui::At(ui::CENTER))->AddComponent<ui::CanvasGroup>();
    // Gets no size here. The paper stretches with the panel, so whoever sizes the panel sizes the
    // paper too. The text is added to the window after it and so lies on top.
    const auto panel = ui::AddRect(window, "Panel", ui::At(ui::CENTER));
    look::AddShadow(panel);
    ui::AddImage(panel, "Paper", "kit/rounded_48", ui::Stretch(), look::PAPER);
    root->AddComponent<FloatingMessage>(FloatingMessage::Refs{
        .window = window,
        .floatingText = ui::AddLabel(window, "Text", "", look::text::INK_LABEL),
        .panel = panel,
        .panelPadding = {110, 70},
    });
    // The window is switched off and not the root, which carries `FloatingMessage`.
    window->SetActive(false);
}

void BuildTrackingPrompt(Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("Overlay", 0));
    // The backdrop is a button that ignores taps until something makes it interactable; the
    // controller gets it for that reason as a button.
    const auto background = look::AddDim(root)->AddComponent<ui::Button>();
    background->SetInteractable(false);

    // There is no close cross, so the user leaves through an answer.
    const auto frame =
        look::AddPanel(root, {.size = {880, 900}, .title = "TXT_ADS_TRACKING_TITLE", .closable = false}).frame;
    ui::AddTermLabel(frame, "Text", "TXT_ADS_TRACKING_TEXT", look::text::INK_BODY, ui::Band(ui::TOP, -280, 280, 70));
    // Two alternative sets of answers on the same frame. Both are left switched on here, and
    // choosing one is up to the controller. The single button stands at 245, midway between the
    // pair at 340 and 150.
    const auto asking = ui::AddRect(frame, "Asking"), notAsking = ui::AddRect(frame, "Not Asking");
    const auto addAnswer = [](Parent part, const char* name, look::Tone tone, const char* term, float y) {
        return look::AddButton(part, name, {.tone = tone, .term = term, .sound = SoundManager::SOUND_BUTTON_CLICK},
                               ui::At(ui::BOTTOM, {0, y}));
    };
    root->AddComponent<ATTController>(ATTController::Refs{
        .PopupAskingShowNative = frame,
        .AskingShowNativePart = asking,
        .NotAskingShowNativePart = notAsking,
        .Background = background,
        .allow = addAnswer(asking, "Allow", look::Tone::Gold, "TXT_ADS_TRACKING_ALLOW", 340),
        .askNotToTrack = addAnswer(asking, "Refuse", look::Tone::Sky, "TXT_ADS_TRACKING_REFUSE", 150),
        .notNow = addAnswer(notAsking, "Not Now", look::Tone::Sky, "TXT_ADS_TRACKING_NOT_NOW", 245),
    });
}

}  // namespace

// Fills three parallel lists in the order of `PROMOTIONS`, each entry under its mode's name; three
// rows give nine templates.
HouseAds::Templates HouseAdTemplates() {
    HouseAds::Templates templates;
    for (const Promotion& promotion : PROMOTIONS) {
        // The inner function outlives this call. It may hold `promotion` by reference because that
        // is a row of the static table, and would dangle if the loop made copies. `build` is a
        // parameter and has to be captured by value.
        const auto add = [&](std::vector<HouseAds::Promotion>& list, const char* name, auto build) {
            list.push_back({promotion.name, {name, [&promotion, build](auto root) { build(root, promotion); }}});
        };
        add(templates.banners, "House Banner", BuildBanner);
        // Fixes the `rewarded` flag, which gives the builder the same two parameters as
        // `BuildBanner`.
        add(templates.interstitials, "House Ad",
            [](auto root, const Promotion& p) { BuildFullScreenAd(root, p, false); });
        add(templates.rewarded, "Rewarded House Ad",
            [](auto root, const Promotion& p) { BuildFullScreenAd(root, p, true); });
    }
    return templates;
}

// One template covers all the formats, since a single controller holds them.
engine::Template DummyAdsTemplate() {
    return {"Dummy Ads", BuildDummyAds};
}

engine::Template FloatingMessageTemplate() {
    return {"Floating Message", BuildFloatingMessage};
}

// Unlike the two above, its builder leaves every part switched on.
engine::Template TrackingPromptTemplate() {
    return {"Tracking Prompt", BuildTrackingPrompt};
}

}  // namespace services
