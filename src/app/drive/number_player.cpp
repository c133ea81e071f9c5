/*
 * Reads the number-pair game's own state to decide on a move, then makes it by touches on the
 * screen. TryMove makes at most one move, and only while CanPick holds: a tutorial step, a hinted
 * pair, or the Add booster when there is no pair. PlayOneMove repeats it, pressing on past
 * whatever covers the board. Positions of tiles and buttons are in the world and go through
 * OnScreen before each touch.
 */
#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/input/rect_ex.h"

namespace app::number_player {
namespace {

using numberpair::Manager;

constexpr double PATIENCE_SECONDS = 60, GLANCE_SECONDS = 0.1;

// Callers get a page or an exception, never null. The check is made anew on each call, since any
// frame in between may have ended the game.
GameRef& Page() {
    if (!IsInPlay()) throw Thwarted("the number-pair game is not in play");
    return *numberpair::PageInPlay();
}

Vec2 OnScreen(Vec2 world) {
    return render::Camera::MainView().Inverse() * world;
}

engine::Box Window() {
    return Page().BoardUI()->View()->GetViewMask()->RequireComponent<RectEx>()->GetRect();
}

// The order of the tests matters: a block is '#' whatever its value, and a cleared cell loses its
// gem. An active 7 gives '7', and a gem of 3 gives 'c', as 'a' - 1 + 3.
char Letter(const ZqBoardItemData& cell) {
    if (cell.IsBlock()) return '#';
    if (!cell.active) return cell.value > 0 ? '.' : '_';
    return static_cast<char>((cell.IsGem() ? 'a' - 1 : '0') + cell.value);
}

int Score() {
    UserInfo& counters = numberpair::Counters();
    switch (Manager().CurrenGameMode) {
        case GameMode::Classic: return counters.ClassicCurrentScore;
        case GameMode::Block: return counters.BlockModeCurrentScore;
        case GameMode::Score: return counters.CurrentScore();
        default: return 0;
    }
}

/// The game waits for a pick, and nothing covers the board.
bool CanPick() {
    if (!IsInPlay()) return false;
    const GameManager& game = Manager();
    if (!game.IsInState(Zq_GameState::ChooseNumber) || !game.EnableInput()) return false;
    if (game.IsRemovingLine || game.IsEndGame) return false;
    // The touch target in the middle of the board must be the board's own input. A dialog that
    // takes touches there makes this false even though the state still says that a number may be
    // chosen.
    const auto target = ui::TargetAt(OnScreen(Window().Center()));
    return target && target->GetComponent<CustomInput>();
}

/// Drags from beside the board, so that the finger comes down on no tile, and lets go at a standstill.
void DragBoard(Hands& hands, float distance) {
    constexpr float BESIDE = 0.1f;

    const engine::Box window = Window();
    const float reach = window.Height() * 0.45f;
    // Half the distance is kept within 45% of the window's height, so both ends stay inside. In a
    // window 10 high, a distance of 4 is dragged whole, while one of 20 is cut to 9.
    const Vec2 half(0, std::clamp(distance / 2, -reach, reach));
    hands.Down(OnScreen(Vec2(window.min.x - BESIDE, window.Center().y) - half));
    // The finger first comes in sideways at the starting height, so the whole vertical distance is
    // covered by the last move.
    for (const Vec2 point : {window.Center() - half, window.Center() - half, window.Center() + half}) {
        hands.Move(OnScreen(point));
    }
    hands.Wait(GLANCE_SECONDS);
    hands.Up();
}

void TapCell(Hands& hands, Vec2i cell) {
    constexpr int MOST_DRAGS = 100;

    const engine::Ref<ZqGameBoardUI> board = Page().BoardUI();
    const numberpair::TileRef tile = board->DynamicBoard().Get(cell.x, cell.y);
    if (!tile) throw Thwarted(fmt::format("the board has no cell {} {}", cell.x, cell.y));

    // One drag covers at most 90% of the window, so a distant line takes several. The tile's
    // position is read again for each drag and for the tap, because scrolling moves it.
    for (int drags = 0; !board->View()->IsLineViewPort(cell.y); ++drags) {
        if (drags == MOST_DRAGS) throw Thwarted(fmt::format("line {} cannot be scrolled into view", cell.y));
        DragBoard(hands, Window().Center().y - tile->obj->Position().y);
    }
    hands.Tap(OnScreen(tile->obj->Position()));
}

void WaitForStillBoard(Hands& hands) {
    const engine::Ref<WorldListView> list = Page().BoardUI()->View();
    float offset = 0;
    do {
        offset = list->ScrollOffset();
        // The board counts as still once a frame leaves its offset unchanged. That frame may also
        // take the list away, so it is tested before it is read again.
        hands.Frame();
    } while (list && list->ScrollOffset() != offset);
}

void TapBooster(Hands& hands, Booster booster) {
    hands.Tap(OnScreen(Page().InGameHUD->GetBoosterButton(booster)->Position()));
}

/// Does what the tutorial's step asks, if it is ready for that.
bool TryLesson(Hands& hands, const ZqTutorialController& tutorial) {
    if (!numberpair::InTutorial() || tutorial.CurrentTutorialIndex() < 0) return false;

    Vec2i first, second;
    tutorial.GetPairIndexes(first, second);
    // A negative x means that the step asks for no pair, and the boosters are tried instead. A
    // pair is tapped only once the board highlights it; until then the answer is false and the
    // caller may try again later.
    if (first.x >= 0) {
        if (Page().BoardUI()->hintHighlightTiles().empty()) return false;
        Pair(hands, first, second);
        return true;
    }
    for (const Booster booster : {Booster::Hint, Booster::Add}) {
        const engine::Ref<ui::Button> button = Page().InGameHUD->GetBoosterButton(booster);
        if (!IsWithinReach(*button) || button->Scale().x < 1) continue;
        TapBooster(hands, booster);
        return true;
    }
    return false;
}

}  // namespace

bool IsInPlay() {
    const engine::Ref<GameRef> page = numberpair::PageInPlay();
    return page && page->InGameHUD && page->InGameHUD->IsActiveInHierarchy();
}

std::string State() {
    const UserInfo& counters = numberpair::Counters();
    std::string text =
        fmt::format("score {}\nstage {}\nadds {}\nhints {}\n", Score(),
                    UserProfileData::Ins().GetStage(Manager().CurrenGameMode), counters.NumAdds, counters.NumHints);

    // A cleared number is '.', an empty cell '_', a Block tile '#', and the numbers on gems are 'a' to 'i'.
    for (const numberpair::Cells& line : Page().BoardLogic.Board().Lines()) {
        // Lines with nothing but empty cells are left out, while a line of cleared numbers is
        // kept.
        if (std::ranges::all_of(line, [](const auto& cell) { return Letter(cell) == '_'; })) continue;
        std::ranges::transform(line, std::back_inserter(text), Letter);
        text += '\n';
    }
    return text;
}

void Pair(Hands& hands, Vec2i first, Vec2i second) {
    if (!hands.WaitUntil(CanPick)) throw Thwarted("the number board takes no picks");
    // TapCell works out places from where the tiles are now, so a board still scrolling would
    // carry them from under the finger.
    WaitForStillBoard(hands);
    TapCell(hands, first);
    TapCell(hands, second);
}

bool TryMove(Hands& hands, engine::Random* whim) {
    constexpr float SQUANDERING = 0.2f;

    if (!CanPick()) return false;
    // While there is a tutorial controller the lesson alone decides, and no hinted pair is played
    // in its place.
    if (const auto tutorial = Manager().TutorialController) return TryLesson(hands, *tutorial);

    // The whim is drawn only if there is an Add to waste. About one such move in five then skips a
    // pair that may well exist and goes on to the Add button.
    const bool squanders = whim && numberpair::Counters().NumAdds > 0 && whim->Value() < SQUANDERING;
    if (const numberpair::Hint hint = Page().BoardLogic.FindHint(); hint.found && !squanders) {
        Pair(hands, hint.from.Position(), hint.to.Position());
        return true;
    }
    // With no pair and no Add, either the next stage or the end of the game is on its way.
    if (numberpair::Counters().NumAdds <= 0 || Page().BoardLogic.IsClearStage()) return false;
    if (!IsWithinReach(*Page().InGameHUD->GetBoosterButton(Booster::Add))) return false;
    TapBooster(hands, Booster::Add);
    return true;
}

void PlayOneMove(Hands& hands) {
    // Only the glances count towards the limit, about 600 of them; the time that moves and presses
    // take comes on top.
    for (double waited = 0; waited < PATIENCE_SECONDS; waited += GLANCE_SECONDS) {
        // The last dialog of a daily challenge, or of a journey, leads home.
        if (!IsInPlay()) return;
        if (TryMove(hands)) return;
        // Ways on are pressed only while the board takes no pick, so a move that is merely not
        // ready yet gets another glance instead.
        if (!CanPick()) PressOn(hands);
        hands.Wait(GLANCE_SECONDS);
    }
    throw engine::Error("the number-pair game never came back to play");
}

}  // namespace app::number_player
