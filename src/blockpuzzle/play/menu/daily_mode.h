#pragma once

#include <string_view>
#include <vector>

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/base/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The older menu's daily mode: its button, its gifts, and the panels before and after a game.

namespace blockpuzzle {

/// Drops a message in from above its parent's top edge, takes it away again three seconds later, and calls back.
void SlideMessage(const engine::Ref<ui::Rect>& message, engine::Action gone);

}  // namespace blockpuzzle

/// Locked at first; once unlocked it can be played once a day, and counts down to the next time.
class DailyModeButton : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> button;
        engine::Ref<ui::Image> icon;
        engine::Ref<ui::Label> textDailyCountDown;
        engine::Ref<engine::Node> halo;
        render::Sprite spriteLocked;
    };

    static constexpr std::string_view keyTime = "dailly_mode_time_next", keyUnlocked = "daily_mode_unlocked";

    explicit DailyModeButton(Refs refs) : _refs(std::move(refs)) {}

    /// Announces it, the first time.
    static void UnlockDailyMode();
    void ButtonDailyMode();

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartCountDown();
    engine::Routine CountDown();
    /// Tells whether there is still time to wait.
    bool UpdateDailyModeCountDown();

    Refs _refs;
    engine::DateTime timeToPlayDailyAgain;
    engine::RoutineHandle _countDown;
};

/// The menu's gift. It notes when it was first offered.
class ButtonGift : public engine::Component {
public:
    static constexpr std::string_view keyTime = "gift_time_next";

    explicit ButtonGift(engine::Ref<engine::Node> imageWatchVideo) : _imageWatchVideo(std::move(imageWatchVideo)) {}

    void ReceiveGift() { _imageWatchVideo->SetActive(false); }

    void Start() override;

private:
    engine::Ref<engine::Node> _imageWatchVideo;
};

/// Explains the daily mode.
class CanvasGameOverDailyModeIntro : public CanvasGame {
public:
    using CanvasGame::CanvasGame;
};

/// A lost daily game.
class CanvasGameOverDailyMode : public CanvasGame {
public:
    static inline bool isTimeUp = false;

    CanvasGameOverDailyMode(engine::Ref<engine::Node> panelMain, engine::Ref<ui::Label> textMessage)
        : CanvasGame(std::move(panelMain)), _textMessage(std::move(textMessage)) {}

    void ButtonOK();

    void Start() override;

private:
    engine::Ref<ui::Label> _textMessage;
};

/// A won daily game: the player picks one of the gifts.
class CanvasGameOverWonDailyMode : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain;
        engine::Ref<ui::Label> textNumHatCurrent;
        std::vector<engine::Ref<ui::Image>> giftButtons;
    };

    explicit CanvasGameOverWonDailyMode(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    int oldNumHat = 0;

    /// Only the first choice counts.
    void ButtonClickReward(int index);
    void UpdateNumHatCurrent();
    void ButtonOK();

    void Start() override;

private:
    Refs _refs;
    engine::Ref<ui::Image> selectedButton;
};

/// Two pages about magic hats.
class CanvasMagicHatTutorial : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, textContent1, textContent2;
        engine::Ref<ui::Label> textPage;
    };

    explicit CanvasMagicHatTutorial(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    void ButtonNextPage();

private:
    Refs _refs;
    int page = 1;
};

/// Tells how many magic hats were received.
class CanvasAddMagicHat : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain;
        /// The message is optional.
        engine::Ref<ui::Label> textMessage, textNumHat;
    };

    static inline int numHatsRewarded = 0;

    explicit CanvasAddMagicHat(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    void ShowTextNumHat();
    void DestroyMe() { DestroyObject(); }

    void Start() override;

private:
    void DidShowPanelMain() override { ShowTextNumHat(); }

    Refs _refs;
};
