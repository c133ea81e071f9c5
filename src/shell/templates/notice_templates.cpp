/*
 * Builds the shell's short notices and ties a builder to each of six dialog types. A builder makes
 * a frame on the root it is given, puts pictures, text and buttons on it, and adds the dialog
 * component last, because that component is constructed with the frame and the parts it works
 * with. The builders are local to this namespace, so the rest of the shell reaches them through
 * the registration at the end.
 */
#include "engine/engine.h"
#include "look/look.h"
#include "shell/dialogs/dialog_loading.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/templates/dialog_parts.h"
#include "shell/templates/shell_templates.h"

namespace shell {
namespace {

using engine::Ref;
using look::Tone;

constexpr float PANEL_WIDTH = 860;
// Both count from the top of the panel, with negative values going down, so a taller panel gains
// its extra room at the foot.
constexpr float EMBLEM_Y = -250, MESSAGE_Y = -480;

/// A large icon on a disc, at the head of a notice.
void AddEmblem(const look::Panel& panel, const char* icon, Color color) {
    const auto disc =
        ui::AddImage(panel.frame, "Emblem", "kit/circle", ui::At(ui::TOP, {0, EMBLEM_Y}, {220, 220}), look::SAND);
    ui::AddImage(disc, "Icon", icon, ui::At(ui::CENTER, {0, 0}, {132, 132}), color);
}

void BuildLoading(Ref<engine::Object> root) {
    // This is the one notice on a bare frame: it has no paper panel, title or foot button, just a
    // card with a spinner and a label.
    const BaseDialog::Frame frame = MakeBareDialog(root, 0.6f);
    const auto card = look::AddCard(frame.contentFrame, "Loading Frame", ui::At(ui::CENTER, {0, 0}, {620, 440}));
    const auto group = card->AddComponent<ui::CanvasGroup>();
    // The card starts fully transparent, and stays so until something raises the alpha of this
    // group, which DialogLoading receives as loadingFrame.
    group->SetAlpha(0);
    root->AddComponent<DialogLoading>(
        frame, DialogLoading::Refs{
                   .loadingText = ui::AddLabel(card, "Text", "", look::text::BODY, ui::Band(ui::BOTTOM, 110, 140, 40)),
                   .loadingFrame = group,
                   .loadingIcon = look::AddSpinner(card, ui::At(ui::TOP, {0, -160}), look::GOLD),
               });
}

void BuildNoInternet(Ref<engine::Object> root) {
    const auto [frame, panel] =
        MakePaperDialog(root, {.size = {PANEL_WIDTH, 860}, .title = "TXT_OFFLINE_TITLE", .closable = false});
    AddEmblem(panel, "icons/wifi_off", look::CORAL);
    AddMessage(panel.frame, "TXT_OFFLINE_DESC", MESSAGE_Y, 200);
    root->AddComponent<DialogNoInternet>(frame, AddFootButton(panel, "Close", {.term = "TXT_DIALOG_OK"}));
}

void BuildTrackingNotice(Ref<engine::Object> root) {
    const auto [frame, panel] =
        MakePaperDialog(root, {.size = {PANEL_WIDTH, 920}, .title = "TXT_TRACKING_TITLE", .closable = false});
    AddEmblem(panel, "icons/shield", look::CARD);
    // The message goes to -515 and gets 250 in place of 200, in a panel 60 taller than the one of
    // the offline notice.
    AddMessage(panel.frame, "TXT_TRACKING_DESC", MESSAGE_Y - 35, 250);
    root->AddComponent<DialogATT>(frame, AddFootButton(panel, "Close", {.term = "TXT_DIALOG_CONTINUE"}));
}

void BuildRateUs(Ref<engine::Object> root) {
    const auto [frame, panel] =
        MakePaperDialog(root, {.size = {PANEL_WIDTH, 1160}, .title = "TXT_RATE_US_TITLE", .closable = false});
    ui::AddImage(panel.frame, "Game Icon", "home/app_icon", ui::At(ui::TOP, {0, -280}));
    // Centres five stars on the panel at x = -224, -112, 0, 112 and 224; at 104 wide they stand 8
    // apart.
    for (int star = -2; star <= 2; ++star) {
        ui::AddImage(panel.frame, "Star", "kit/star", ui::At(ui::TOP, {star * 112, -505}, {104, 104}));
    }
    AddMessage(panel.frame, "TXT_RATE_US_DESC", -645, 130);
    root->AddComponent<DialogRateUs>(
        frame, DialogRateUs::Refs{
                   .btnRateUs = AddFootButton(panel, "Rate", {.term = "TXT_RATE_US_BUTTON"}, 1),
                   .btnNo = AddFootButton(panel, "Not Now", {.tone = Tone::Sky, .term = "TXT_DIALOG_NOT_NOW"}),
               });
}

void BuildConfirmDownload(Ref<engine::Object> root) {
    // Leaves out closable = false, unlike the other paper notices, because the panel's own close
    // button serves below as hideButton.
    const auto [frame, panel] = MakePaperDialog(root, {.size = {PANEL_WIDTH, 860}, .title = "TXT_DOWNLOAD_TITLE"});
    AddEmblem(panel, "icons/download", look::CARD);
    AddMessage(panel.frame, "TXT_DOWNLOAD_CONFIRM_DESC", MESSAGE_Y, 200);
    const auto download = AddFootButton(panel, "Download", {.term = "TXT_DOWNLOAD_TITLE", .sound = "ButtonClick"});
    root->AddComponent<DialogConfirmDownloadData>(
        frame, DialogConfirmDownloadData::Refs{.downloadButton = download, .hideButton = panel.close});
}

void BuildDownload(Ref<engine::Object> root) {
    const auto [frame, panel] =
        MakePaperDialog(root, {.size = {PANEL_WIDTH, 780}, .title = "TXT_DOWNLOAD_TITLE", .closable = false});
    // The spinner takes the height at which the other notices put their emblem.
    look::AddSpinner(panel.frame, ui::At(ui::TOP, {0, EMBLEM_Y}), look::CARD);
    AddMessage(panel.frame, "TXT_DOWNLOAD_WAIT", -430, 140);
    root->AddComponent<DialogDownloadData>(
        frame, AddFootButton(panel, "Close", {.tone = Tone::Sky, .term = "TXT_DOWNLOAD_HIDE"}));
}

}  // namespace

void RegisterNoticeDialogs() {
    using enum DialogManager::DialogType;
    // Hands over the builder functions themselves, so a new notice needs both a builder with this
    // signature and a line here.
    RegisterDialog(Loading, BuildLoading);
    RegisterDialog(NoInternet, BuildNoInternet);
    RegisterDialog(ATT, BuildTrackingNotice);
    RegisterDialog(RateUs, BuildRateUs);
    RegisterDialog(ConfirmDownloadData, BuildConfirmDownload);
    RegisterDialog(DownloadData, BuildDownload);
}

}  // namespace shell
