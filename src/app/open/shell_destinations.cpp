/*
 * Lists the home, boot and gallery scenes, and what can be opened over the portal. Most entries
 * are made by small builders: OnPortal wraps an action for the home scene, and the two forms of
 * Dialog build on it, one showing a dialog by its type and the other filling it in first. The
 * actions reach the portal and the dialog manager only when they run, after the scene has started.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/utilities.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_display.h"
#include "shell/dialogs/dialog_common.h"
#include "shell/dialogs/dialog_loading.h"
#include "shell/dialogs/journey_dialogs.h"
#include "shell/dialogs/panel_change_language.h"
#include "shell/dialogs/resume_dialogs.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab_system.h"

namespace app {
namespace {

using DialogType = DialogManager::DialogType;

Destination OnPortal(std::string name, engine::Action open) {
    // The fields not named here keep their defaults: no prepare action, and not standing apart.
    return {.name = std::move(name), .scene = HOME_SCENE, .open = std::move(open)};
}

Destination Dialog(std::string name, DialogType type) {
    return OnPortal(std::move(name), [type] { DialogManager::Instance()->ShowDialog(type); });
}

/// A dialog that has to be filled in before it shows.
template <class Kind>
Destination Dialog(std::string name, DialogType type, void (*fill)(Kind&)) {
    return OnPortal(std::move(name), [type, fill] {
        // Gets the dialog without showing it, so that it is filled in before it is first seen. The
        // kind must be named by the caller, because it cannot be deduced from a lambda; once
        // named, the lambda converts to the function pointer.
        const auto dialog = DialogManager::Instance()->GetDialog<Kind>(type);
        fill(*dialog);
        dialog->Show();
    });
}

void ComeHomeForTheFirstTime() {
    // Empties the tab that SkipFirstTutorial sets to the home tab, so that the portal plays its
    // opening.
    TabSystem::LastTab.clear();
    Utilities::IS_BACK_TO_HOME = true;
}

void AskToSkip(DialogCommon& dialog) {
    // Both answers do nothing here, as the question is shown without a tutorial behind it.
    dialog.Setup(
        terms::Phrase::Of("TXT_TUTORIAL_SKIP"), terms::Phrase::Of("TXT_TUTORIAL_SKIP_DESC"), [] {}, [] {},
        terms::Phrase::Of("TXT_SKIP"), terms::Phrase::Of("TXT_CONTINUE"));
}

/// The settings with their list of languages open, as their language row leaves them.
void OpenLanguageList() {
    const auto settings = DialogManager::Instance()->ShowDialog(DialogType::Setting);
    // The list is a part of the settings dialog, so the dialog has to be shown before its panel is
    // looked up.
    const auto languages = settings->GetComponentInChildren<PanelChangeLanguage>();
    // Marks the current language before the list opens.
    languages->SetCurrentLanguageOnStart();
    languages->SetOpen(true);
}

void OfferFirstBadge(DialogCollectBadge& dialog) {
    // Takes the picture at index 0 of the current journey's empty badges, whatever level the
    // player has reached.
    dialog.ManualSetup(
        journey::FindSprite(journey::PictureAt(JourneyController::CurrentJourney()->journeyAsset.sprBadgeEmpty, 0)));
}

}  // namespace

Destinations ShellDestinations() {
    using enum DialogType;
    return {
        {.name = "home", .scene = HOME_SCENE},
        {.name = "home-opening", .scene = HOME_SCENE, .prepare = ComeHomeForTheFirstTime},
        {.name = "boot-loader", .scene = BOOT_SCENE},
        {.name = "gallery", .scene = GALLERY_SCENE},
        OnPortal("score", [] { PortalScreenObject::Ins()->ShowTab(TabDefines::TabScore); }),
        OnPortal("daily-tutorial", [] { PortalScreenObject::Ins()->OnClick_BtnTutorialDaily(); }),
        OnPortal("unlock-journey", [] { PortalScreenObject::Ins()->ShowPopupRemindJourney(false); }),
        Dialog("settings", Setting),
        OnPortal("languages", OpenLanguageList),
        Dialog("trophies", Achievement),
        Dialog("no-internet", NoInternet),
        Dialog("tracking-notice", ATT),
        Dialog("rate-us", RateUs),
        Dialog("confirm-download", ConfirmDownloadData),
        Dialog("download", DownloadData),
        Dialog("continue-journey", ContinueJourney),
        Dialog<DialogCommon>("question", Common, AskToSkip),
        Dialog<DialogCollectBadge>("collect-badge", CollectBadge, OfferFirstBadge),
        Dialog<DialogLoading>("loading", Loading, [](auto& dialog) { dialog.HideWithDuration(3); }),
        Dialog<DialogConfirmDaily>("confirm-daily", ConfirmDaily,
                                   [](auto& dialog) { dialog.Setup(engine::wall::Today()); }),
        Dialog<DialogJourneyCompleted>("journey-completed", JourneyCompleted,
                                       [](auto& dialog) { dialog.ManualSetup(*JourneyController::CurrentJourney()); }),
    };
}

}  // namespace app
