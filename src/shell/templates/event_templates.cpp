// The dialogs of the journeys and of the daily challenge.

#include "engine/engine.h"
#include "events/daily/dialog_achievement.h"
#include "look/look.h"
#include "shell/dialogs/dialog_daily_tutorial.h"
#include "shell/dialogs/journey_dialogs.h"
#include "shell/dialogs/resume_dialogs.h"
#include "shell/templates/dialog_parts.h"
#include "shell/templates/shell_templates.h"
#include "shell/widgets/multi_image_title.h"

namespace shell {
namespace {

using engine::Ref;
using look::Tone;

// Shared by the two journey dialogs. The picture, name and message are placed from the top and the
// button from the foot, so another height shifts them against each other: the button's 160 from
// the foot is 1020 from the top here.
constexpr Vec2 JOURNEY_PANEL{880, 1180};

// Returns the inner image, not the holder with the shadow. It has no sprite yet; the dialog that
// receives it has to supply one.
Ref<ui::Image> AddJourneyPicture(const look::Panel& panel) {
    const auto holder = ui::AddRect(panel.frame, "Picture Frame", ui::At(ui::TOP, {0, -370}, {720, 480}));
    look::AddShadow(holder, look::Ground::Paper);
    return ui::AddImage(holder, "Picture", {}, ui::Stretch());
}

// Starts with no text, for the dialog to fill. The band covers 662 to 762 below the top, and the
// message of both journey dialogs follows from 760.
Ref<ui::Label> AddJourneyName(const look::Panel& panel) {
    return ui::AddLabel(panel.frame, "Journey Name", "", look::text::INK_TITLE, ui::Band(ui::TOP, -712, 100, 60));
}

void BuildUnlockJourney(Ref<engine::Object> root) {
    const auto [frame, panel] = MakePaperDialog(root, {.size = JOURNEY_PANEL, .title = "TXT_UNLOCK_NEW"});
    // A second title with the style and place of the first, so the two lie exactly over each
    // other. Both go to the dialog in `titlesPopup`, with the panel's own title first.
    const auto reminderTitle = ui::AddTermLabel(panel.title->Parent(), "Reminder Title", "TXT_UNLOCK_REMIND",
                                                panel.title->Style(), panel.title->GetRect()->GetPlace());
    // Made ahead of the references, because the time pill below is a child of the picture and
    // needs it to exist.
    const auto picture = AddJourneyPicture(panel);
    root->AddComponent<DialogUnlockJourney>(
        frame, DialogUnlockJourney::Refs{
                   .exitButton = panel.close,
                   .playButton = AddFootButton(panel, "Play Journey", {.term = "TXT_HOME_PLAY", .icon = "icons/play"}),
                   .journeyPicture = picture,
                   .journeyTitleText = AddJourneyName(panel),
                   .journeyBodyText = AddMessage(panel.frame, "", -830, 140),
                   .timeRemainText = look::AddPill(picture, "Time Left", {.icon = "icons/clock"},
                                                   ui::At(ui::BOTTOM, {0, 0}, {330, 76})),
                   .titlesPopup = {panel.title, reminderTitle},
                   .particleNewJourney = look::AddConfetti(root, ui::At(ui::CENTER, {0, 300})),
               });
}

void BuildJourneyCompleted(Ref<engine::Object> root) {
    const auto [frame, panel] = MakePaperDialog(root, {.size = JOURNEY_PANEL, .title = "TXT_JOURNEY_OVER_TITLE"});
    // This text is a fixed term, so the label is not handed to the dialog. In the unlock dialog
    // the same place holds an empty message that the dialog gets a reference to.
    AddMessage(panel.frame, "TXT_JOURNEY_OVER_DESC", -830, 140);
    root->AddComponent<DialogJourneyCompleted>(
        frame, DialogJourneyCompleted::Refs{
                   .closeButton = panel.close,
                   .continueButton = AddFootButton(panel, "Continue", {.term = "TXT_DIALOG_CONTINUE"}),
                   .journeyPicture = AddJourneyPicture(panel),
                   .journeyTitleText = AddJourneyName(panel),
               });
}

void BuildCollectBadge(Ref<engine::Object> root) {
    // The centre of the rays, the glow and the sparkles. The badge itself is made at -200, which
    // is 445 lower.
    constexpr Vec2 RESTING_PLACE{0, 245};
    const BaseDialog::Frame frame = MakeBareDialog(root, 0.93f);
    const auto& stage = frame.contentFrame;
    ui::AddImage(stage, "Rays", "fx/rays", ui::At(ui::CENTER, RESTING_PLACE, {1100, 1100}), look::GOLD.WithAlpha(0.4f));
    look::AddGlow(stage, ui::At(ui::CENTER, RESTING_PLACE, {900, 900}), look::LAMPLIGHT.WithAlpha(0.7f));

    // Filled step by step instead of in one braced list, because the titles come out of a loop.
    DialogCollectBadge::Refs refs;
    refs.badgeToCollect = ui::AddImage(stage, "Badge", "kit/star", ui::At(ui::CENTER, {0, -200}, {384, 416}));
    refs.badgeToCollect->SetPreserveAspect(true);
    look::AddSparkles(stage, ui::At(ui::CENTER, RESTING_PLACE, {640, 640}));
    // Builds a title for every language at once, all at the same place and keyed by language, so
    // the dialog can look one up without building anything. The text is translated to the language
    // of its key and not to the current one.
    for (const std::string& language : terms::Languages()) {
        const auto title =
            AddLetterTitle(stage, language + " Title", terms::TranslateTo(language, "TXT_BADGE_TITLE"),
                           look::text::SHOUT.Sized(116).Colored(look::GOLD), ui::At(ui::CENTER, {0, -170}, {940, 160}));
        // The letters start invisible. This has to come before the hint is added: the hint is a
        // label under the same title, and the loop would hide it too.
        for (const auto& letter : title->GetComponentsInChildren<ui::Label>()) letter->SetAlpha(0);
        ui::AddTermLabel(title, "Hint", "TXT_BADGE_TAP", look::text::LABEL, ui::Band(ui::BOTTOM, -90, 80));
        refs.titles[language] = title;
    }
    // With no place given the rect fills the root, like the content frame of a bare dialog, so the
    // tap area covers the screen. It is made after the stage and is not part of the content frame.
    refs.tapArea = ui::AddRect(root, "Collect")->AddComponent<ui::Button>();
    root->AddComponent<DialogCollectBadge>(frame, refs);
}

// One layout for the dialogs that offer to go on with an unfinished game. `Dialog` has to take a
// frame and `ResumeDialog::Refs`; only the class and the restart button's term differ. Continue is
// in row 1, at 346 from the foot, above Restart at 160. The title gets no term here and is handed
// to the dialog.
template <class Dialog>
void BuildResume(Ref<engine::Object> root, const char* restartTerm) {
    const auto [frame, panel] = MakePaperDialog(root, {.size = {860, 780}});
    AddMessage(panel.frame, "TXT_UNFINISHED_DESC", -225, 200);
    root->AddComponent<Dialog>(
        frame, ResumeDialog::Refs{
                   .continueButton =
                       AddFootButton(panel, "Continue", {.term = "TXT_DIALOG_CONTINUE", .icon = "icons/play"}, 1),
                   .restartButton = AddFootButton(panel, "Restart",
                                                  {.tone = Tone::Sky, .term = restartTerm, .icon = "icons/restart"}),
                   .exitButton = panel.close,
                   .title = panel.title,
               });
}

// A page is as large as the window and is shifted sideways by `x`. The window's mask hides
// whatever falls outside, so a page at `PAGE_GAP` waits beside the one at 0.
Ref<ui::Rect> AddTutorialPage(const Ref<ui::Rect>& window, const char* picture, const char* term, float x) {
    auto page = ui::AddRect(window, "Page");
    page->SetAnchoredX(x);
    ui::AddImage(page, "Picture", picture, ui::At(ui::TOP, {0, -340}, {460, 380}))->SetPreserveAspect(true);
    AddMessage(page, term, -640, 150);
    return page;
}

// The touch target is sized by `MIN_TOUCH` and the dot inside it is only 38 by 40. Both targets
// are anchored at the middle of the panel, and the sign of `x` picks the side each extends to, so
// they meet there without overlapping. With -36 and 36 the dots stand 72 apart.
Ref<ui::Button> AddPageDot(const look::Panel& panel, const char* name, float x) {
    const auto target = ui::AddRect(panel.frame, name, ui::At(ui::BOTTOM, {0, 310}, Vec2(look::MIN_TOUCH)));
    target->SetPivot(x < 0 ? ui::RIGHT : ui::LEFT);
    ui::AddImage(target, "Dot", {}, ui::At(x < 0 ? ui::RIGHT : ui::LEFT, {x, 0}, {38, 40}));
    return target->AddComponent<ui::Button>();
}

void BuildDailyTutorial(Ref<engine::Object> root) {
    // Not const, because the backdrop is moved out of `frame` below. The panel is not closable, so
    // there is no close button among the references.
    auto [frame, panel] =
        MakePaperDialog(root, {.size = {880, 1090}, .title = "TXT_DAILY_HELP_TITLE", .closable = false});
    const auto window = ui::AddRect(panel.frame, "Window");
    window->AddComponent<ui::RectMask>();
    // It dims the screen itself, once it has slid into place.
    const auto dimmer = std::exchange(frame.darkPanel, {});
    // The backdrop goes to the dialog as `darkAnim`, while the frame passed beside it has none.
    // Both foot buttons are in row 0 and so share one place.
    const DialogDailyTutorial::Refs refs{
        .startGroup = AddTutorialPage(window, "home/calendar", "TXT_DAILY_HELP_STAR", 0),
        .trophyGroup = AddTutorialPage(window, "home/trophy", "TXT_DAILY_HELP_TROPHY", DialogDailyTutorial::PAGE_GAP),
        .btnOK = AddFootButton(panel, "OK", {.term = "TXT_DIALOG_OK"}),
        .btnContinue = AddFootButton(panel, "Next Page", {.tone = Tone::Sky, .term = "TXT_DIALOG_CONTINUE"}),
        .page1 = AddPageDot(panel, "Page 1", -36),
        .page2 = AddPageDot(panel, "Page 2", 36),
        .toggleSprites = {"kit/round_grey", "kit/round_night"},
        .darkAnim = dimmer,
    };
    root->AddComponent<DialogDailyTutorial>(frame, refs);
}

void BuildTrophyCabinet(Ref<engine::Object> root) {
    const BaseDialog::Frame frame = MakeBareDialog(root);
    // A bare dialog has no panel, so the card takes that part and carries its own ribbon and close
    // button.
    const auto cabinet = look::AddCard(frame.contentFrame, "Cabinet", ui::At(ui::CENTER, {0, -30}, {980, 1620}));
    look::AddRibbon(cabinet, "TXT_TROPHIES_TITLE", ui::At(ui::TOP, {0, -6}, {700, 160}));
    const auto shelves = ui::AddRect(cabinet, "Shelves", ui::Stretch({20, 240, 20, 20}));
    shelves->AddComponent<ui::RectMask>();
    // The year label reaches 150 to each side of the middle and the buttons, 100 wide at 230,
    // begin at 180, which leaves 30 between them. The trophy template is looked up by name when
    // the cabinet is built, not when it is registered.
    const DialogAchievement::Refs refs{
        .exitButton = look::AddCloseButton(cabinet, ui::At(ui::TOP_RIGHT, {-30, -28})),
        .nextYearButton =
            look::AddIconButton(cabinet, "Next Year", "icons/forward", ui::At(ui::TOP, {230, -165}, {100, 100})),
        .previousYearButton =
            look::AddIconButton(cabinet, "Previous Year", "icons/back", ui::At(ui::TOP, {-230, -165}, {100, 100})),
        .yearText = ui::AddLabel(cabinet, "Year", "", look::text::TITLE.Colored(look::GOLD),
                                 ui::At(ui::TOP, {0, -165}, {300, 100})),
        .trophyViewTemplate = assets::FindTemplate("TrophyView"),
        .trophyViewParent = shelves,
    };
    root->AddComponent<DialogAchievement>(frame, refs);
}

}  // namespace

// Nothing is built here; each kind only gets its build function.
void RegisterEventDialogs() {
    using enum DialogManager::DialogType;
    RegisterDialog(UnlockJourney, BuildUnlockJourney);
    RegisterDialog(JourneyCompleted, BuildJourneyCompleted);
    RegisterDialog(CollectBadge, BuildCollectBadge);
    // A build function takes just the root, so the lambdas here and below supply the dialog class
    // and the restart term.
    RegisterDialog(ContinueJourney, [](auto root) { BuildResume<DialogContinueJourney>(root, "TXT_DIALOG_NEW_GAME"); });
    RegisterDialog(ConfirmDaily, [](auto root) { BuildResume<DialogConfirmDaily>(root, "TXT_DIALOG_RESTART"); });
    RegisterDialog(DailyTutorial, BuildDailyTutorial);
    RegisterDialog(Achievement, BuildTrophyCabinet);
}

}  // namespace shell
