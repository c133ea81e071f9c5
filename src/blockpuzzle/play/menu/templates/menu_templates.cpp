/*
 * Builds the older menu's object trees in code: the menu scene directly, and the popups through
 * builders registered under their prefab names. A builder lays out the look on the root it is
 * given, adds a controller component that holds references to the parts it works with, and then
 * connects the buttons' clicks to that controller. The parts therefore come before the controller,
 * and the controller before the connections. MakeNotice is the common ground of the popups with a
 * picture, a message and one button, and their builders only adjust and connect what it returns.
 */
#include "blockpuzzle/play/menu/templates/menu_templates.h"

#include "blockpuzzle/play/effects/decorations.h"
#include "blockpuzzle/play/menu/canvas_main_menu.h"
#include "blockpuzzle/play/menu/daily_mode.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/popups/templates/popup_parts.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "engine/engine.h"

namespace blockpuzzle {
namespace {

using engine::Ref;
using look::Tone;

// Sized to sit in pairs that line up with a wide button. Centres at -199 and 199 span 398 + 362 =
// 760, with a gap of 36; centres at -193 and 193 span 748, with a gap of 24.
constexpr Vec2 HALF_BUTTON{362, 140};

/// Lets the camera's background, white by day and dark by night, shine through the sky.
void AddThemedSky(const Ref<engine::Node>& parent, look::Scenery scenery) {
    // At 0.72 the scenery covers most of the view and 28 percent of the camera's colour comes
    // through.
    constexpr float SKY_ALPHA = 0.72f;

    auto sky = look::AddScenery(parent, scenery);
    sky->SetName("background");
    // Relies on the sky image being the scenery's first child. If AddScenery put another child
    // first, that one would be faded instead, or the required image would not be found.
    sky->Child(0)->RequireComponent<ui::Image>()->SetAlpha(SKY_ALPHA);
}

Ref<ui::Button> AddAction(const Ref<engine::Node>& parent, std::string name, Tone tone, const char* term,
                          ui::Place place, const char* icon = "") {
    return look::AddButton(parent, std::move(name), {.tone = tone, .term = term, .icon = icon}, place);
}

// The caller picks only the position, since all of these are 150 wide. Centres 180 apart, as in
// the main menu's row, leave 30 between neighbours.
Ref<ui::Button> AddRoundAction(const Ref<engine::Node>& parent, std::string name, const char* icon, Vec2 position) {
    return look::AddButton(parent, std::move(name), {.tone = Tone::Night, .icon = icon, .round = true},
                           ui::At(ui::CENTER, position, {150, 150}));
}

// The halo is a sibling of the button, not its child, so scaling or hiding the button does not
// carry the halo along. Both are centred on the same y and have to be moved together.
void AddDailyModeButton(const Ref<engine::Node>& menu, float y) {
    auto halo = look::AddGlow(menu, ui::At(ui::CENTER, {0, y}, {1100, 420}), look::MINT.WithAlpha(0.6f));
    halo->AddComponent<ScaleForever>();
    auto button = look::AddButton(
        menu, "Daily Mode",
        {.tone = Tone::Mint, .term = "TXT_MENU_DAILY_MODE", .icon = "icons/calendar", .greyWhenLocked = true},
        ui::At(ui::CENTER, {0, y}));
    // Starts blank; the component added below receives it as its countdown text.
    auto countdown = ui::AddLabel(button, "Countdown", "", look::text::LABEL, ui::Band(ui::BOTTOM, -40, 60));
    // AddComponent returns the new component, which serves as the click's receiver in the same
    // expression. It sits on the button's own object, so it needs references only to the parts
    // around it.
    button->clicked.Connect(button->AddComponent<DailyModeButton>(DailyModeButton::Refs{
                                .button = button,
                                .icon = look::IconOf(button),
                                .textDailyCountDown = countdown,
                                .halo = halo,
                                .spriteLocked = "icons/lock",
                            }),
                            &DailyModeButton::ButtonDailyMode);
}

// The box goes on the pressed face and carries the animation, while the video mark hangs on the
// button itself and stays out of that animation. A click runs ReceiveGift, which hides just the
// node passed to ButtonGift, here the video mark.
void AddGiftButton(const Ref<engine::Node>& menu) {
    auto button =
        ui::AddRect(menu, "Gift", ui::At(ui::TOP_RIGHT, {-130, -250}, {160, 160}))->AddComponent<ui::Button>();
    ui::AddImage(look::AddPressedFace(button), "Box", "blockui/gift", ui::Stretch())->AddComponent<GiftAnimation>();
    auto video = ui::AddImage(button, "Video", "icons/video", ui::At(ui::BOTTOM_RIGHT, {-10, 14}, {72, 72}));
    button->clicked.Connect(button->AddComponent<ButtonGift>(video), &ButtonGift::ReceiveGift);
}

// Everything but the sky hangs under the panel, which the controller receives as its main panel.
// New menu parts belong there too, or they will not follow what happens to the panel.
void BuildMainMenu(Ref<engine::Object> root) {
    // The height shared by the five round buttons at the bottom, which stand at -360, -180, 0, 180
    // and 360, symmetric about the centre.
    constexpr float ROW_Y = -640;

    root->AddComponent<ui::Canvas>();
    root->AddComponent<SoundButton>();
    AddThemedSky(root, look::Scenery::Dusk);
    auto panel = ui::AddRect(root, "Panel");
    look::AddLogo(panel, ui::At(ui::CENTER, {0, 470}));

    // Has two users: ButtonWatchRewardAds sits on the button itself, and the controller gets a
    // reference to it through its Refs. It is therefore made before the controller.
    auto watchAd = look::AddIconButton(panel, "Watch Ad", "icons/video", ui::At(ui::TOP_LEFT, {130, -250}));
    watchAd->AddComponent<ButtonWatchRewardAds>();
    AddGiftButton(panel);
    AddDailyModeButton(panel, -340);

    auto menu = root->AddComponent<CanvasMainMenu>(CanvasMainMenu::Refs{.panelMain = panel, .buttonWatchAd = watchAd});
    // Spares repeating the receiver. It captures the local menu by reference, which holds because
    // it is called only within this function.
    const auto connect = [&](const Ref<ui::Button>& button, void (CanvasMainMenu::*action)()) {
        button->clicked.Connect(menu, action);
    };
    // At 760 wide it spans -380 to 380, exactly the outer edges of the two half buttons below it:
    // 199 + 362 / 2 = 380.
    connect(
        AddAction(panel, "Play", Tone::Gold, "TXT_MENU_PLAY", ui::At(ui::CENTER, {0, 90}, {760, 190}), "icons/play"),
        &CanvasMainMenu::ButtonPlayNow);
    connect(AddAction(panel, "New Game", Tone::Sky, "TXT_MENU_NEW_GAME", ui::At(ui::CENTER, {-199, -130}, HALF_BUTTON)),
            &CanvasMainMenu::ButtonPlayRavoWithSize);
    connect(AddAction(panel, "Hexagons", Tone::Sky, "TXT_MENU_HEXAGONS", ui::At(ui::CENTER, {199, -130}, HALF_BUTTON)),
            &CanvasMainMenu::ButtonPlayHex);
    // Two different actions speak of settings: the grid icon runs ButtonSettings, the gear at the
    // other end of the row runs ButtonMoreSettings.
    connect(AddRoundAction(panel, "ButtonSettings", "icons/grid", {-360, ROW_Y}), &CanvasMainMenu::ButtonSettings);
    connect(AddRoundAction(panel, "Day Night", "icons/bulb", {-180, ROW_Y}), &CanvasMainMenu::ButtonToogleDayNight);
    connect(AddRoundAction(panel, "Ranking", "icons/trophy", {0, ROW_Y}), &CanvasMainMenu::ButtonLeader);
    connect(AddRoundAction(panel, "Rate", "icons/star", {180, ROW_Y}), &CanvasMainMenu::ButtonRate);
    connect(AddRoundAction(panel, "More Settings", "icons/gear", {360, ROW_Y}), &CanvasMainMenu::ButtonMoreSettings);
}

void BuildMenuPopUp(Ref<engine::Object> root) {
    MakePopupCanvas(root);
    root->AddComponent<SoundButton>();
    auto strip = look::AddCard(root, "Strip", ui::At(ui::CENTER, {0, 0}, {940, 220}));
    // Nothing of the strip can be seen at scale zero, so it stays hidden until something scales it
    // up. The popup component is given the strip for its panel.
    strip->SetScale(0);
    // These three buttons act through components of their own, so no click is connected here. The
    // four centres lie 210 apart, from -315 to 315, with the close button as the last.
    AddRoundAction(strip, "Share", "icons/share", {-315, 0})->AddComponent<ButtonShareFacebook>();
    AddRoundAction(strip, "Store Page", "icons/star", {-105, 0})->AddComponent<ButtonRate>();
    AddRoundAction(strip, "Leaderboard", "icons/trophy", {105, 0})->AddComponent<ButtonLeaderboard>();
    // Only the close button needs the popup component, which is created here as the receiver of
    // its click.
    look::AddCloseButton(strip, ui::At(ui::CENTER, {315, 0}))
        ->clicked.Connect(root->AddComponent<CanvasMainMenuPopUp>(strip), &CanvasMainMenuPopUp::ButtonClose);
}

// Adds only the look of a skin's button and returns the parts that the chooser keeps. They are
// returned by position, so plate, swatch and tick must stay in the order of SkinButton's fields;
// swapping two images would still compile.
CanvasSelectSkin::SkinButton DressSkinButton(const Ref<ui::Button>& button, int skin) {
    constexpr float TILE = 100;

    auto face = look::AddPressedFace(button);
    auto plate = ui::AddImage(face, "Plate", "kit/rounded_48", ui::Stretch());
    auto swatch = ui::AddImage(face, "Swatch", "kit/circle", ui::At(ui::TOP, {0, -6}, {96, 96}));
    auto tiles = look::AddWell(face, "Tiles", ui::Stretch({16, 56, 16, 16}));
    tiles->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 10});
    // One tile for each sprite of the skin, so the row follows the theme's own list. With 100 per
    // tile and 10 between them, n tiles take 110n - 10: seven would take 760 of the button's 880.
    for (const render::Sprite& tile : ThemeModeController::SpritesOfSquareSkin(skin)) {
        ui::AddImage(tiles, "Tile", tile, ui::At(ui::CENTER, {0, 0}, Vec2(TILE)));
    }
    return {plate, swatch, ui::AddImage(swatch, "Tick", "icons/check", ui::Stretch(engine::Insets::All(14)))};
}

// Works in two passes: the first makes the buttons and gathers their parts for the chooser, the
// second connects the clicks, because the chooser that receives them can be created only once its
// parts exist.
void BuildSelectSkin(Ref<engine::Object> root) {
    MakePopupCanvas(root);
    root->AddComponent<SoundButton>();
    CanvasSelectSkin::Refs refs{.mainPanel = ui::AddImage(root, "Panel", "kit/white", ui::Stretch())};
    AddThemedSky(root, look::Scenery::Night);
    look::AddRibbon(root, "TXT_MENU_SKINS", ui::At(ui::TOP, {0, -260}, {600, 160}));
    auto back = look::AddIconButton(root, "Back", "icons/back", ui::At(ui::TOP_LEFT, {110, -250}));

    auto list = ui::AddRect(root, "Skins");
    list->AddComponent<ui::Stack>(ui::Stack::Options{.axis = ui::Axis::Vertical, .spacing = 110});
    // Kept apart from refs, which is moved into the chooser before the clicks are connected.
    std::vector<Ref<ui::Button>> buttons;
    for (int skin = 0; skin < ThemeModeController::nSkinSquare; ++skin) {
        // Skins count from zero in the code, but the object names count from one: skin 0 is "Skin
        // 1".
        auto button = ui::AddRect(list, fmt::format("Skin {}", skin + 1), ui::At(ui::CENTER, {0, 0}, {880, 270}));
        // emplace_back returns a reference into the vector. It is used only during this call,
        // before a later insertion can move the elements.
        refs.buttons.push_back(DressSkinButton(buttons.emplace_back(button->AddComponent<ui::Button>()), skin));
    }

    // refs is empty-handed after this move and must not be read again.
    auto chooser = root->AddComponent<CanvasSelectSkin>(std::move(refs));
    back->clicked.Connect(chooser, &CanvasSelectSkin::ButtonBack);
    for (int skin = 0; skin < std::ssize(buttons); ++skin) {
        // The index is captured by value, so each button keeps its own skin number. Position i in
        // this vector matches position i in the chooser's buttons, as both were filled in the same
        // loop.
        buttons[skin]->clicked.Connect(chooser, [chooser, skin] { chooser->ButtonSelect(skin); });
    }
}

// The network's name serves both as the object's name and as literal text on the button, where
// other buttons take a term. The button and its hat marker are returned in the order of
// ShareButton's fields.
SoundMusicToogle::ShareButton AddShareButton(const Ref<engine::Node>& frame, const char* network, float x) {
    auto button = look::AddButton(frame, network, {.tone = Tone::Sky, .text = network, .sound = "ButtonClick"},
                                  ui::At(ui::BOTTOM, {x, 320}, HALF_BUTTON));
    return {button, ui::AddImage(button, "Marker", "blockui/hat", ui::At(ui::TOP_RIGHT, {-26, -6}, {84, 84}))};
}

// The share buttons come first because AddSwitches takes them and returns the controller. That one
// controller then receives the share clicks and the day and night switch.
void BuildMoreSettings(Ref<engine::Object> root) {
    const look::Panel panel = MakePaperPopup(root, {.size = {860, 1130}, .title = "TXT_MENU_SETTINGS"});
    const auto& frame = panel.frame;
    ui::AddTermLabel(frame, "Share", "TXT_MENU_SHARE", look::text::INK_NOTE.Sized(42), ui::Band(ui::BOTTOM, 450, 60));
    // The pair spans 748, the same width as the Rate button beneath it.
    const SoundMusicToogle::Refs share{.buttonFb = AddShareButton(frame, "Facebook", -193),
                                       .buttonTwitter = AddShareButton(frame, "Twitter", 193)};
    auto settings = AddSwitches(frame, ui::Band(ui::TOP, -270, 270, 56), share);
    share.buttonFb.button->clicked.Connect(settings, &SoundMusicToogle::ShareFacebook);
    share.buttonTwitter.button->clicked.Connect(settings, &SoundMusicToogle::ShareTwitter);

    auto dayNight = look::AddRowButton(frame, "Day Night", "icons/bulb", "TXT_MENU_DAY_NIGHT",
                                       ui::Band(ui::TOP, -500, look::ROW_HEIGHT, 56));
    dayNight->clicked.Connect(settings, &SoundMusicToogle::ToogleDayNight);
    auto rate =
        AddAction(frame, "Rate", Tone::Gold, "TXT_MENU_RATE", ui::At(ui::BOTTOM, {0, 145}, {748, 140}), "icons/star");
    // Rate acts through its own component and needs no connection to the settings.
    rate->AddComponent<ButtonRate>();
    // The share buttons name their click sound in their style; these two get theirs from a
    // component. The braced list works only while both elements have the same type.
    for (const auto& button : {dayNight, rate}) button->AddComponent<SoundOneClickButton>();

    // The plain base class is enough here, as this component only has to pop the frame in and
    // close it.
    panel.close->clicked.Connect(root->AddComponent<CanvasGame>(frame), &CanvasGame::HidePanelMain);
}

/// A paper popup with a picture, a message and one button.
struct Notice {
    // Passed to the popup's component as its main panel, so the pop-in scales everything placed on
    // it.
    Ref<ui::Rect> frame;
    Ref<ui::Image> picture;
    Ref<ui::Label> message;
    // Comes back unconnected. The paper has no close button, so each builder must connect this
    // one, or the player has no way to dismiss the popup.
    Ref<ui::Button> button;
};

// Fixes the frame and the default places; a builder that needs another arrangement moves the
// returned parts afterwards, as the exit and daily win popups do.
Notice MakeNotice(const Ref<engine::Object>& root, const char* title, const char* picture, const char* message,
                  const char* answer = "TXT_MENU_OK") {
    const auto frame = MakePaperPopup(root, {.size = {860, 860}, .title = title, .closable = false}).frame;
    root->AddComponent<SoundButton>();
    const Notice notice{
        .frame = frame,
        .picture = ui::AddImage(frame, "Picture", picture, ui::At(ui::TOP, {0, -260}, {250, 250})),
        .message =
            ui::AddTermLabel(frame, "Message", message, look::text::INK_BODY, ui::Band(ui::BOTTOM, 355, 170, 50)),
        .button = AddAction(frame, "Answer", Tone::Gold, answer, ui::At(ui::BOTTOM, {0, 150})),
    };
    // Fits a picture of any shape into the 250 by 250 box without stretching it: one twice as wide
    // as high is shown at 250 by 125.
    notice.picture->SetPreserveAspect(true);
    return notice;
}

// Not a Notice, since closing and choosing are separate here: the paper keeps its close button,
// which only hides the popup, while Classic goes to its own action.
void BuildNewGame(Ref<engine::Object> root) {
    const look::Panel panel = MakePaperPopup(root, {.size = {860, 660}, .title = "TXT_MENU_NEW_GAME"});
    ui::AddImage(panel.frame, "Picture", "blockui/face_4", ui::At(ui::TOP, {0, -250}));
    auto popup = root->AddComponent<CanvasNewGame>(panel.frame);
    auto classic = AddAction(panel.frame, "Classic", Tone::Gold, "TXT_MENU_CLASSIC", ui::At(ui::BOTTOM, {0, 150}));
    classic->AddComponent<SoundOneClickButton>();
    classic->clicked.Connect(popup, &CanvasNewGame::ButtonClassic);
    panel.close->clicked.Connect(popup, &CanvasNewGame::HidePanelMain);
}

void BuildRankingNotification(Ref<engine::Object> root) {
    const Notice notice = MakeNotice(root, "TXT_MENU_RANKING", "blockui/crown", "TXT_MENU_RANKING_NOTICE");
    notice.button->clicked.Connect(root->AddComponent<CanvasGame>(notice.frame), &CanvasGame::HidePanelMain);
}

void BuildExitGame(Ref<engine::Object> root) {
    const Notice notice =
        MakeNotice(root, "TXT_MENU_EXIT", "blockui/lantern_asleep", "TXT_MENU_EXIT_QUESTION", "TXT_MENU_NO");
    // The notice's single button becomes "No". It gives up the middle for the right half, so that
    // "Yes" can stand at the mirrored place on the left.
    ui::RectOf(notice.button)->SetPlace(ui::At(ui::BOTTOM, {193, 150}, HALF_BUTTON));
    auto popup = root->AddComponent<CanvasExitGame>(notice.frame);
    notice.button->clicked.Connect(popup, &CanvasExitGame::ButtonNo);
    AddAction(notice.frame, "Yes", Tone::Coral, "TXT_MENU_YES", ui::At(ui::BOTTOM, {-193, 150}, HALF_BUTTON))
        ->clicked.Connect(popup, &CanvasExitGame::ButtonYes);
}

void BuildDailyModeIntro(Ref<engine::Object> root) {
    const Notice notice = MakeNotice(root, "TXT_MENU_DAILY_MODE", "blockui/gift", "TXT_MENU_DAILY_INTRO");
    notice.button->clicked.Connect(root->AddComponent<CanvasGameOverDailyModeIntro>(notice.frame),
                                   &CanvasGame::HidePanelMain);
}

// The component also receives the message label, so it can replace the text set here.
void BuildDailyModeLost(Ref<engine::Object> root) {
    const Notice notice = MakeNotice(root, "TXT_MENU_DAILY_MODE", "blockui/face_1", "TXT_MENU_DAILY_LOST");
    notice.button->clicked.Connect(root->AddComponent<CanvasGameOverDailyMode>(notice.frame, notice.message),
                                   &CanvasGameOverDailyMode::ButtonOK);
}

void BuildDailyModeWon(Ref<engine::Object> root) {
    constexpr int GIFTS = 3;

    const Notice notice = MakeNotice(root, "TXT_MENU_DAILY_MODE", "blockui/hat", "TXT_MENU_DAILY_WON");
    // The large picture shrinks to a 90 by 90 icon just left of the hat count, and the message
    // moves to the top. This frees the middle of the paper for the gifts.
    notice.picture->GetRect()->SetPlace(ui::At(ui::BOTTOM, {-55, 295}, {90, 90}));
    notice.message->GetRect()->SetPlace(ui::Band(ui::TOP, -160, 80, 50));
    CanvasGameOverWonDailyMode::Refs refs{
        .panelMain = notice.frame,
        .textNumHatCurrent =
            ui::AddLabel(notice.frame, "Hats", "", look::text::INK_LABEL, ui::At(ui::BOTTOM, {45, 290})),
    };
    for (int gift = 0; gift < GIFTS; ++gift) {
        // Integer division makes GIFTS / 2 equal 1, so the gifts stand at -250, 0 and 250. This
        // centres only odd counts: four would run from -500 to 250.
        refs.giftButtons.push_back(ui::AddImage(notice.frame, fmt::format("Gift {}", gift + 1), "blockui/gift",
                                                ui::At(ui::TOP, {(gift - GIFTS / 2) * 250.0f, -345})));
    }

    // Copied rather than moved, because the loop below still reads refs.giftButtons.
    auto popup = root->AddComponent<CanvasGameOverWonDailyMode>(refs);
    notice.button->clicked.Connect(popup, &CanvasGameOverWonDailyMode::ButtonOK);
    for (int gift = 0; gift < GIFTS; ++gift) {
        // The images become clickable only here. The captured index is the gift's position in
        // giftButtons, which is what ButtonClickReward takes.
        refs.giftButtons[gift]->AddComponent<ui::Button>()->clicked.Connect(
            popup, [popup, gift] { popup->ButtonClickReward(gift); });
    }
}

void BuildMagicHatTutorial(Ref<engine::Object> root) {
    const Notice notice = MakeNotice(root, "TXT_MENU_MAGIC_HAT", "blockui/hat", "TXT_MENU_HAT_PAGE_1", "TXT_MENU_NEXT");
    // Takes over the first text's place, so both pages appear at the same spot and only one may be
    // active at a time.
    auto secondPage = ui::AddTermLabel(notice.frame, "Second Page", "TXT_MENU_HAT_PAGE_2", look::text::INK_BODY,
                                       notice.message->GetRect()->GetPlace());
    // Matches the component's starting state, page 1, and the "1/2" label below.
    secondPage->SetActive(false);
    auto popup = root->AddComponent<CanvasMagicHatTutorial>(CanvasMagicHatTutorial::Refs{
        .panelMain = notice.frame,
        .textContent1 = notice.message,
        .textContent2 = secondPage,
        .textPage = ui::AddLabel(notice.frame, "Page", "1/2", look::text::INK_NOTE, ui::At(ui::TOP_RIGHT, {-90, -140})),
    });
    notice.button->clicked.Connect(popup, &CanvasMagicHatTutorial::ButtonNextPage);
}

void BuildAddMagicHat(Ref<engine::Object> root) {
    const Notice notice = MakeNotice(root, "TXT_MENU_MAGIC_HAT", "blockui/hat", "TXT_MENU_MAGIC_HAT");
    auto popup = root->AddComponent<CanvasAddMagicHat>(CanvasAddMagicHat::Refs{
        .panelMain = notice.frame,
        .textMessage = notice.message,
        .textNumHat = ui::AddLabel(notice.picture, "Count", "", look::text::INK_TITLE, ui::At(ui::RIGHT, {70, -50})),
    });
    // DestroyMe destroys the popup directly, without passing through HidePanelMain and its check
    // for an earlier request.
    notice.button->clicked.Connect(popup, &CanvasAddMagicHat::DestroyMe);
}

void FillMessage(const Ref<engine::Node>& root, const char* term) {
    // Hangs the message from its parent's top edge, the edge that SlideMessage brings it in over.
    root->AddComponent<ui::Rect>(ui::At(ui::TOP, {0, 0}, {940, 220}));
    // The insets leave a card 140 high within the 220 of the message.
    auto card = look::AddCard(root, "Card", ui::Stretch({.top = 40, .bottom = 40}));
    ui::AddTermLabel(card, "Text", term, look::text::LABEL, ui::Stretch({.left = 40, .right = 40}));
}

// Has no canvas of its own, so it has to be instantiated beneath one.
void BuildDailyModeLocked(Ref<engine::Object> root) {
    FillMessage(root, "TXT_MENU_DAILY_LOCKED");
}

/// It has a canvas of its own, since any scene may show it.
void BuildDailyModeUnlocked(Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("Overlay", 0));
    // The message is a child because the root carries the canvas: the child can then slide against
    // the canvas's top edge.
    FillMessage(root->AddChild("Message"), "TXT_MENU_DAILY_UNLOCKED");
}

}  // namespace

void BuildMainMenuScene(Ref<engine::Object> scene) {
    // The themed component joins the camera on the same object; its background is what shows
    // through the faded sky.
    scene->AddChild("Main Camera")->AddComponent<render::Camera>()->AddComponent<ThemedCamera>();
    scene->AddChild("Rate Manager")->AddComponent<RateManager>();
    BuildMainMenu(scene->AddChild("CanvasMainMenu"));
}

// Has to run before any of these names is instantiated. A new popup needs both a builder above and
// a line here. The main menu is absent because its scene builds it directly.
void RegisterMenuTemplates() {
    assets::RegisterTemplate(prefab::NEW_GAME, BuildNewGame);
    assets::RegisterTemplate(prefab::SELECT_SKIN, BuildSelectSkin);
    assets::RegisterTemplate(prefab::MORE_SETTINGS, BuildMoreSettings);
    assets::RegisterTemplate(prefab::MENU_POP_UP, BuildMenuPopUp);
    assets::RegisterTemplate(prefab::RANKING_NOTIFICATION, BuildRankingNotification);
    assets::RegisterTemplate(prefab::EXIT_GAME, BuildExitGame);
    assets::RegisterTemplate(prefab::DAILY_MODE_INTRO, BuildDailyModeIntro);
    assets::RegisterTemplate(prefab::DAILY_MODE_LOST, BuildDailyModeLost);
    assets::RegisterTemplate(prefab::DAILY_MODE_WON, BuildDailyModeWon);
    assets::RegisterTemplate(prefab::DAILY_MODE_LOCKED, BuildDailyModeLocked);
    assets::RegisterTemplate(prefab::DAILY_MODE_UNLOCKED, BuildDailyModeUnlocked);
    assets::RegisterTemplate(prefab::MAGIC_HAT_TUTORIAL, BuildMagicHatTutorial);
    assets::RegisterTemplate(prefab::ADD_MAGIC_HAT, BuildAddMagicHat);
}

}  // namespace blockpuzzle
