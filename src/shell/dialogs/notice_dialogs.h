#pragma once

// The small dialogs that tell the player something and hold no state of the game.

#include <string>
#include <string_view>

#include "shell/dialogs/base_dialog.h"

/// Says that journeys need a connection.
class DialogNoInternet : public BaseDialog {
public:
    DialogNoInternet(const Frame& frame, engine::Ref<ui::Button> btnClose) : BaseDialog(frame), _btnClose(btnClose) {}

    void Awake() override { HideOnClick(_btnClose); }

private:
    engine::Ref<ui::Button> _btnClose;
};

/// Explains the platform's tracking prompt before it comes.
class DialogATT : public BaseDialog {
public:
    DialogATT(const Frame& frame, engine::Ref<ui::Button> btnClose) : BaseDialog(frame), _btnClose(btnClose) {}

    engine::Action OnHide;

    void Hide(bool animation = true) override;
    void Awake() override { HideOnClick(_btnClose); }

private:
    engine::Ref<ui::Button> _btnClose;
};

/// Asks for a store rating. Once it has been answered either way, or while a journey popup is up, it does not show.
class DialogRateUs : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> btnRateUs, btnNo;
    };

    DialogRateUs(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    void Init() override;
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;

    void OnEnable() override { _isOpenUrl = false; }
    void OnDisable() override { _isOpenUrl = false; }

private:
    /// Only the first press of a showing counts.
    bool TakeAnswer();
    void OnRate();

    Refs _refs;
    bool _isOpenUrl = false;
};

/// Tells of content downloads. They run by themselves, so its download button has nothing to start.
class DialogConfirmDownloadData : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> downloadButton, hideButton;
    };

    DialogConfirmDownloadData(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    /// "1536" gives "1.50 KB". What is not a number counts as 0.
    static std::string ConvertBytesToLargestUnit(std::string_view bytes);
    void Download() {}

    void Awake() override;

private:
    Refs _refs;
};

/// Stands for a download under way, until the player hides it.
class DialogDownloadData : public BaseDialog {
public:
    DialogDownloadData(const Frame& frame, engine::Ref<ui::Button> btnHide) : BaseDialog(frame), _btnHide(btnHide) {}

    void RegisterEvents() { HideOnClick(_btnHide); }

    void Awake() override { RegisterEvents(); }

private:
    engine::Ref<ui::Button> _btnHide;
};
