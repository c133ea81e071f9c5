#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "toolkit/singleton/singleton.h"

class BaseDialog;

/// Makes the home scene's dialogs and keeps one of each kind. Those opened by `ShowDialog` are also stacked; a caller
/// that has to fill a dialog in first takes it from `GetDialog` and shows it itself, and it is not stacked.
class DialogManager : public Singleton<DialogManager> {
public:
    enum class DialogType {
        Setting = 0,
        GameOver = 1,
        Win = 2,
        Common = 3,
        Achievement = 4,
        DailyTutorial = 5,
        Loading = 6,
        UnlockJourney = 7,
        JourneyCompleted = 8,
        ConfirmDaily = 9,
        RateUs = 10,
        CompleteTutorial = 11,
        CollectBadge = 12,
        ConfirmDownloadData = 13,
        DownloadData = 14,
        ContinueJourney = 15,
        NoInternet = 16,
        ATT = 17,
    };

    /// Where a kind's template is registered, such as "hd/dialogs/dialog_win".
    static std::string TemplatePath(DialogType type);

    /// A new, inactive dialog that the manager does not keep, on the dialog layer unless given a parent. None when
    /// the kind has no template.
    engine::Ref<BaseDialog> CreateDialog(DialogType type, const engine::Ref<engine::Node>& parent = {});
    /// The kept dialog of a kind, made on first use; an extra one when a multi-instance kind's is showing.
    engine::Ref<BaseDialog> GetDialog(DialogType type, const engine::Ref<engine::Node>& parent = {});
    /// The same as its own class: `GetDialog<DialogWin>(DialogType::Win)`.
    template <class T>
    engine::Ref<T> GetDialog(DialogType type, const engine::Ref<engine::Node>& parent = {}) {
        return GetDialog(type, parent).template As<T>();
    }
    bool IsShowingDialog(DialogType type) const;

    engine::Ref<BaseDialog> ShowDialog(DialogType type, int tab = -1);
    /// By the kind's number; an unknown one is logged.
    void ShowDialog(int type);
    /// Leaves the stack as it is.
    void HideDialog(DialogType type);

    void Push(const engine::Ref<BaseDialog>& dialog, int tab = -1);
    /// Hides the top of the stack; false when there is none.
    bool Pop();
    void CloseAll();
    /// Destroys the kept dialog of a kind.
    void Remove(DialogType type);

private:
    engine::Ref<BaseDialog> Kept(DialogType type) const;
    void Dismiss(const engine::Ref<BaseDialog>& dialog, bool animation);

    std::map<DialogType, engine::Ref<BaseDialog>> _dialogMap;
    std::vector<engine::Ref<BaseDialog>> _showingDialogs;
};
