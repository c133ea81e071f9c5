#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "numberpair/board/model/zq_board_item_data.h"
#include "shell/dialogs/base_dialog.h"

class PanelChangeLanguage;
class ToogleCustom;
class ZqGameBoardUI;

/// The home scene's settings. Over a number-pair game it saves the game and holds its board still.
class DialogSetting : public BaseDialog {
public:
    struct SwitchRow {
        engine::Ref<ui::Button> button;
        engine::Ref<ToogleCustom> toggle;
        engine::Ref<ui::Image> image;
        render::Sprite on, off;
    };

    struct Refs {
        SwitchRow sound, vibrate;
        engine::Ref<ui::Button> btnClose, btnChangeLanguage, btnTutorial, btnHelpCenter;
        engine::Ref<ui::Label> txtVersion, txtCurrentLanguage;
        engine::Ref<PanelChangeLanguage> pnlChangeLanguage;
    };

    DialogSetting(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    /// The board to hold. When there is none, the dialog looks for that of the running game.
    engine::Ref<ZqGameBoardUI> board;
    /// Raised when the dialog closes, also by its tutorial row, and then emptied.
    engine::Signal<> OnHide;

    /// Shows the number-pair tutorial over the current page.
    void PlayTutorial();
    void UpdateLanguageButton(std::string_view displayingLanguage);

    void Init() override;
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;

private:
    void HoldBoard();
    void ReleaseBoard();
    void ShowSwitches();

    void OnClose();
    void OnSound();
    void OnVibrate();
    void OnTutorial();
    void OnHelp();
    void OnLanguage();

    Refs _refs;
    /// The hint that the board showed when the dialog opened.
    numberpair::Cells _hintHighlightedTiles;
};
