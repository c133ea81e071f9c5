/*
 * Plays the block puzzle with a simulated finger: it reads the board and the tray straight from
 * the game's objects, but makes its moves through taps and drags at points of the screen.
 * PlayOneMove first waits in GetToPlay until a move is possible, while TryMove gives up at once
 * when none is. Both end in MakeMove, which follows the tutorial's lesson or chooses a move, turns
 * the piece by its button and lets Place drag it to its cell. Where the game does not allow a
 * step, Thwarted is thrown.
 */
#include <algorithm>

#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/logic/move_picker.h"
#include "blockpuzzle/rules/tile.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/level_rules.h"
#include "services/ads/ads_manager.h"

namespace app::block_player {
namespace {

using namespace blockpuzzle;

constexpr double PATIENCE_SECONDS = 60, GLANCE_SECONDS = 0.1;

// Asked for anew at each use instead of being kept, so a game that has ended in the meantime shows
// up as Thwarted and not as a stale reference.
GameController& Game() {
    if (!IsInPlay()) throw Thwarted("the block puzzle is not in play");
    return *GameController::instance;
}

// The camera's view leads from the screen to the world, so its inverse leads back.
Vec2 OnScreen(Vec2 world) {
    return render::Camera::MainView().Inverse() * world;
}

// A capital is an intact vase or rock, a small letter one that is no longer intact. A gem has the
// same sign in either state.
char Letter(const engine::Ref<Tile>& tile) {
    if (!tile) return '.';
    const bool isIntact = tile->BreakStatus == INTACT;
    switch (tile->tileType) {
        case TileType::Gem: return '*';
        case TileType::Vase: return isIntact ? 'V' : 'v';
        case TileType::Rock: return isIntact ? 'R' : 'r';
        default: return '#';
    }
}

// Rows are joined by a slash: a piece of 2 by 2 whose first row lacks its second cell reads
// "#./##".
std::string Picture(const Block& piece) {
    std::string picture;
    for (int y = 0; y < piece.matrix.Height(); ++y) {
        if (y > 0) picture += '/';
        for (int x = 0; x < piece.matrix.Width(); ++x) picture += Letter(piece.matrix(x, y));
    }
    return picture;
}

// Goes by the piece's own slot number and not by its position in the list, which need not agree
// once a slot is empty. An empty reference means that no piece has this slot.
engine::Ref<Block> PieceIn(int slot) {
    for (const engine::Ref<Block>& piece : Game().BlockList->Pieces()) {
        if (piece->slot == slot) return piece;
    }
    return {};
}

/// Nothing of the interface, such as a panel or a dialog, is in front of this point of the world.
bool IsBare(Vec2 world) {
    return !ui::TargetAt(OnScreen(world));
}

// The order matters: an empty reference must fail before it is followed. The last test looks at
// the piece's place in the tray, the point where Place puts the finger down.
bool CanLift(const engine::Ref<Block>& piece) {
    return piece && piece->IsTouchable() && Game().TakesTouches() && IsBare(piece->posInBlockList);
}

bool CanTurn(const engine::Ref<Block>& piece) {
    return piece && piece->rotateButton && IsWithinReach(*piece->rotateButton) && Game().CanPlay();
}

void Turn(Hands& hands, const engine::Ref<Block>& piece) {
    if (!CanTurn(piece)) throw Thwarted("the piece cannot be turned");
    hands.Tap(OnScreen(piece->rotateButton->Position()));
    // MakeMove may tap again or drag the piece right after this, so the effect has to end first.
    hands.WaitUntil([] { return !Game().isRunningEffect; });
}

// In a normal game the whole tray must be ready, since the move may fall on any piece in it; an
// empty tray is ruled out separately because all_of would accept it. In the tutorial one piece
// that can be lifted or turned is enough, and its end step needs no piece, just a touch.
bool CanMove() {
    const std::vector<engine::Ref<Block>> pieces = Game().BlockList->Pieces();
    if (!Game().isTutorial) return !pieces.empty() && std::ranges::all_of(pieces, CanLift);
    if (TutorialController::Instance->CheckEndStepTutorial()) return Game().TakesTouches();
    return std::ranges::any_of(pieces, CanLift) || std::ranges::any_of(pieces, CanTurn);
}

/// Waits out effects and presses whatever leads on, until a move can be made.
void GetToPlay(Hands& hands) {
    for (double waited = 0; waited < PATIENCE_SECONDS; waited += GLANCE_SECONDS) {
        // IsInPlay comes before Game(), which would throw between two games instead of letting
        // PressOn lead on to the next.
        if (AdsManager::isShowingAds || !IsInPlay() || !Game().CanPlay()) {
            PressOn(hands);
        } else if (CanMove()) {
            return;
        }
        hands.Wait(GLANCE_SECONDS);
    }
    throw engine::Error("the block puzzle never came back to play");
}

void FollowLesson(Hands& hands) {
    const Lesson& lesson = TutorialController::Instance->CurrentLesson();
    if (lesson.kind == Lesson::Kind::End) return hands.Tap(screen::Size() / 2.0f);

    const engine::Ref<Block> piece = Game().BlockList->Pieces().at(0);
    if (lesson.kind == Lesson::Kind::Rotate) return Turn(hands, piece);
    // The target is the middle of the piece, while Place wants its top left cell. For a piece 3
    // wide and 1 high with the target (4, 4), half of (2, 0) is taken off, which gives (3, 4).
    Place(hands, piece->slot, lesson.target - Vec2(piece->getMatrixSize() - 1) / 2.0f);
}

// Empty outside the journey, and also when its target or progress is not set, since both are
// dereferenced below.
Items JourneyItems(const Board& board) {
    const UserProfileData& profile = UserProfileData::Ins();
    if (!GameController::IsJourneyMode() || !profile.CurrentJourneyTarget || !profile.TargetProgress) return {};
    return journey::ItemsOn(board.GetContent(),
                            journey::GoalsOf(*profile.CurrentJourneyTarget, *profile.TargetProgress));
}

// Tries the pieces as they lie, with no turns. Every fitting cell is one entry, so a piece with 10
// places is drawn five times as often as one with 2. Nothing is returned when no piece fits
// unturned.
std::optional<Move> AnyMove(const Field& field, const std::vector<Shape>& pieces, engine::Random& whim) {
    std::vector<Move> moves;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        for (const Vec2i cell : FittingPlaces(field, Footprint::Of(pieces[piece])).List())
            moves.push_back({piece, 0, cell});
    }
    if (moves.empty()) return std::nullopt;
    return moves[whim.Range(0, static_cast<int>(moves.size()))];
}

void MakeMove(Hands& hands, engine::Random* whim) {
    if (Game().isTutorial) return FollowLesson(hands);

    const std::vector<engine::Ref<Block>> pieces = Game().BlockList->Pieces();
    std::vector<Shape> shapes;
    // The shapes keep the order of the pieces, so the index in the chosen move is good for both
    // lists.
    for (const engine::Ref<Block>& piece : pieces) shapes.push_back(piece->renderMatrix);

    const Board& board = *Game().boardMono;
    const bool canRotate = GameData::GetSharedGamedata().isCanRotate;
    std::optional<Move> move = whim ? AnyMove(board.GetField(), shapes, *whim) : std::nullopt;
    // Reached without a whim, and also when the whim found no place; here turned pieces can count
    // too, if the game allows turning.
    if (!move) move = PickMove(board.GetField(), shapes, canRotate, JourneyItems(board));
    if (!move) throw engine::Error("nothing fits, and yet the game goes on");

    const engine::Ref<Block> piece = pieces[move->piece];
    const int slot = piece->slot;
    for (int turn = 0; turn < move->turns; ++turn) Turn(hands, piece);
    Place(hands, slot, move->topLeft);
}

}  // namespace

bool IsInPlay() {
    return static_cast<bool>(GameController::instance);
}

std::string State() {
    const GameController& game = Game();
    std::string text = fmt::format("score {}\n", game.pointsScored);
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            // The centre tile is marked before its content is looked at, so it shows as O whatever
            // it holds.
            text += game.boardMono->CheckTileIsCenter(x, y) ? 'O' : Letter(game.boardMono->matrixFill(x, y));
        }
        text += '\n';
    }
    for (int slot = 0; slot < TRAY_SLOTS; ++slot) {
        const engine::Ref<Block> piece = PieceIn(slot);
        const std::string content = piece ? fmt::format("{} colour {}", Picture(*piece), piece->shapeIndex) : "empty";
        text += fmt::format("slot {}: {}\n", slot, content);
    }
    return text;
}

void Place(Hands& hands, int slot, Vec2i cell) {
    if (!hands.WaitUntil([&] { return IsInPlay() && CanLift(PieceIn(slot)); })) {
        throw Thwarted(fmt::format("slot {} has no piece that can be picked up", slot));
    }
    const engine::Ref<Block> piece = PieceIn(slot);
    const Vec2 grip = piece->posInBlockList;
    hands.Down(OnScreen(grip));
    // Something else may have taken the touch; without this test the moves below would drag the
    // wrong thing or nothing.
    if (Game().objectToDrag != piece) throw Thwarted(fmt::format("the piece in slot {} did not lift", slot));

    // The piece outruns the finger, so the finger goes only part of the way. It swings aside first, since a short
    // straight way would count as a tap.
    constexpr Vec2 SWING{0, 0.3f};
    const Board& board = *Game().boardMono;
    // Measured after the lift, from where the piece's top left tile is now to the middle of the
    // wanted cell.
    const Vec2 way = board.ToWorld(board.CellPosition(cell)) - piece->getTopLeftTileRect().Center();
    hands.Move(OnScreen(grip + SWING));
    // Counted from the grip and not from the swing, so the detour adds nothing to the way. With a
    // travel of 1.5, for example, a way of 3 would need the finger to go 2.
    hands.Move(OnScreen(grip + way / GameController::DRAG_TRAVEL));
    hands.Up();
}

void PlayOneMove(Hands& hands) {
    GetToPlay(hands);
    MakeMove(hands, nullptr);
}

// Unlike PlayOneMove it does not wait for the game to be ready: false means that no move was
// started, and the caller can do something else. IsInPlay is tested first because Game() would
// throw.
bool TryMove(Hands& hands, engine::Random* whim) {
    if (!IsInPlay() || AdsManager::isShowingAds || !Game().CanPlay() || !CanMove()) return false;
    MakeMove(hands, whim);
    return true;
}

}  // namespace app::block_player
