/*
 * Applies the booster that the manager holds, then returns to picking. Add plays a sequence of
 * tiles, and the end of that sequence makes the transition; Hint and anything else make it within
 * OnBegin. A lesson stage kept in the user's profile links the two boosters: a Hint that finds no
 * pair leads the player towards Add, and pressing Add moves the stage on. Delayed steps read the
 * stage again before they act, because it may have changed while they waited.
 */
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "numberpair/flow/states/game_states.h"
#include "toolkit/audio/sound_manager.h"

namespace AddLesson = numberpair::AddLesson;

namespace {

// Gives a reference, so assigning to Lesson() writes straight into the profile.
int& Lesson() {
    return UserProfileData::Ins().checkBooster;
}

bool HasYetToPressAdd() {
    return Lesson() == AddLesson::IDLE || Lesson() == AddLesson::TIP_SHOWN;
}

}  // namespace

void FSMUseBooster::OnBegin(IGameState*) {
    // Taking the booster also clears it. Entering again without a new choice falls to the default
    // case and goes back to picking.
    const Booster booster = std::exchange(_manager->CurrentBooster, Booster::None);
    HUD().ShowBoosterGuide(booster);
    switch (booster) {
        case Booster::Add: UseAdd(); break;
        case Booster::Hint: UseHint(); break;
        default: _manager->DoTransition(Zq_GameState::ChooseNumber);
    }
}

void FSMUseBooster::UseAdd() {
    View().ReleaseAllChosenTile();
    // Touches stay blocked until FinishAdd, at the end of the whole sequence.
    numberpair::BlockTouches(true);
    SoundManager::Play("ButtonClick");
    tween::DelayedCall(_manager->Round(), 0.1f, [] { SoundManager::Play("NumberAdd"); });

    // The lesson moves on before anything plays, so a nudge that is still waiting finds that Add
    // has been pressed and gives up.
    PutLessonAway();
    PlayAdd();
    HUD().UpdateBoosterNumbers();

    if (!Logic().FindHint().found && IsLearningBoosters()) ShowHandAdd(Booster::Hint);
}

void FSMUseBooster::PutLessonAway() {
    if (Lesson() == AddLesson::IDLE) Lesson() = AddLesson::ADD_PRESSED;
    // One call takes one step at most: IDLE has just become ADD_PRESSED, which does not match
    // here.
    if (Lesson() == AddLesson::TIP_SHOWN) Lesson() = AddLesson::TIP_FOLLOWED;
    // Lets CheckHandHint show its tip again at the next dead end. The lines below undo what that
    // tip did to the text box and the Hint button.
    UserProfileData::Ins().canShowTip = true;

    HUD().TextBoxHint()->Hide();
    HUD().GetBoosterButton(Booster::Hint)->SetEnabled(true);
    HUD().SetOutOfHint(false);
    HUD().AutoHintAddBooster()->OnTouchAddButton();

    const engine::Ref<ui::Image> hand = HUD().HandHint();
    const tween::Sequence farewell = HUD().NewHandSequence();
    hand->SetScale(0.7f);
    // The hand swells from 0.7 to 1.2 and then shrinks away, 0.8 seconds in all.
    farewell.Append(tween::Scale(hand, 1.2f, 0.3f)).Append(tween::Scale(hand, 0, 0.5f)).OnComplete([hand] {
        hand->SetAlpha(0);
        hand->SetActive(false);
    });
}

void FSMUseBooster::PlayAdd() {
    const GameMode mode = _manager->CurrenGameMode;
    const bool bringsTiles = mode == GameMode::Block || mode == GameMode::Gem;
    // A cleared board is not filled, so the sequence then runs with no added cells.
    const numberpair::Cells added = Logic().IsClearStage() ? numberpair::Cells() : Logic().Fill(bringsTiles);
    // Listed before the new tiles are appended, so the first scan passes over the old ones alone.
    const numberpair::Tiles standing =
        View().DynamicBoard().ToList([](const numberpair::TileRef& tile) { return tile && tile->obj->isActive(); });
    GlobalInfo::UseAdd();

    const tween::Sequence add(_manager->Round());
    add.Append(View().DOScan(standing));
    add.Append(View().Append(added, true));
    // fillItem is read while the sequence is being built, not when it plays, so this has to stay
    // after the call to Append.
    add.Append(View().DOScan(View().fillItem()));
    add.OnComplete([this] { FinishAdd(); });
}

void FSMUseBooster::FinishAdd() {
    numberpair::BlockTouches(false);
    _manager->DoTransition(Zq_GameState::ChooseNumber);
    if (!_manager->IsEndGame && Logic().IsLose()) _manager->CheckPopupLoseDialogue();
    _manager->CompleteTutorialStep();
}

void FSMUseBooster::UseHint() {
    View().ReleaseAllChosenTile();
    const numberpair::Hint hint = Logic().FindHint();
    if (hint.found && !_manager->showingHintConnector) View().DrawHintConnector(hint.from, hint.to, true);

    // MarkHint closes this gate. While it is closed, pressing Hint again scrolls to the marked
    // pair and does not run UseHintIE a second time.
    if (_manager->canGetNewHint()) {
        View().ReleaseAllNumberFrame();
        if (hint.found) {
            MarkHint(hint);
        } else {
            AnswerNoPair();
        }
    } else {
        // The pair that was paid for is still marked.
        SoundManager::Play("HintApply");
        const numberpair::Cells& marked = View().hintHighlightTiles();
        // front() needs a list that is not empty, and a full pair has two tiles.
        if (marked.size() == 2) View().View()->ScrollToLine(marked.front().y);
    }

    _manager->CompleteTutorialStep();
    _manager->DoTransition(Zq_GameState::ChooseNumber);
}

void FSMUseBooster::MarkHint(const numberpair::Hint& hint) {
    SoundManager::Play("HintApply");
    Game::instance->StartRoutine(GlobalInfo::UseHintIE());
    View().EnableHint(hint.from, hint.to);
    HUD().UpdateBoosterNumbers();
    _manager->SetCanGetNewHint(false);
}

void FSMUseBooster::AnswerNoPair() {
    if (IsLearningBoosters()) {
        CheckHandHint();
    } else {
        SoundManager::Play("SoundHintNone");
        HUD().AutoHintAddBooster()->OnTouchHintButton();
    }
}

void FSMUseBooster::CheckHandHint() {
    constexpr float NUDGE_DELAY = 0.2f;

    UserProfileData& profile = UserProfileData::Ins();
    // The tip shows once, then waits for an Add to allow it again. A cleared board gets none,
    // since PlayAdd would add nothing to it.
    if (profile.canShowTip && !Logic().IsClearStage()) {
        profile.canShowTip = false;
        Lesson() = AddLesson::TIP_SHOWN;
        HUD().TextBoxHint()->Show();
        HUD().GetBoosterButton(Booster::Hint)->SetEnabled(false);
    }

    // A tip shown just above counts here at once, and the nudge follows after 0.7 seconds: 0.5 of
    // fading and 0.2 of waiting. At ADD_PRESSED with no tip allowed, the last branch goes back to
    // IDLE, and the nudge comes with the next fruitless Hint.
    if (HasYetToPressAdd()) {
        DoFadeHandHint().AppendInterval(NUDGE_DELAY).OnComplete([this] { NudgeAddButton(); });
    } else if (Lesson() == AddLesson::TIP_FOLLOWED) {
        HUD().HandHint()->SetActive(false);
    } else {
        Lesson() = AddLesson::IDLE;
    }
}

void FSMUseBooster::NudgeAddButton() {
    // Add may have been pressed during the fade. The same test is made again once the button's
    // animation ends.
    if (!HasYetToPressAdd()) return;
    HUD().HandHint()->SetActive(true);
    SoundManager::Play("SoundHintNone");
    HUD().AutoHintAddBooster()->PlayAnimButtonAdd().OnKill(_manager->Round(), [this] {
        if (HasYetToPressAdd()) ShowHandAdd(Booster::Add);
    });
}

void FSMUseBooster::ShowHandAdd(Booster booster) {
    HUD().HideHandHint();
    HUD().ChangeHandHintPosition(booster);
    InGameHUD::ZqHandHintTutorial(HUD().HandHint());
    // Back at IDLE, the next fruitless Hint nudges again. A player who followed the tip keeps that
    // stage.
    if (Lesson() != AddLesson::TIP_FOLLOWED) Lesson() = AddLesson::IDLE;
}

tween::Sequence FSMUseBooster::DoFadeHandHint() {
    const tween::Sequence fade = HUD().NewHandSequence();
    return fade.Append(tween::Fade(HUD().HandHint(), 0, 0.5f));
}
