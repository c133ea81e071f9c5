/*
 * Fills the tray and keeps the pieces, their slots and the shared rotate buttons in step. Each new
 * set goes through Deal, which clears the tray, rolls for gems, creates the pieces and puts them
 * in their slots; AppearBlock then lets them take touches once they have grown. Removing the last
 * playable piece leads back to RandomBlocks and so to the next set. Pieces leave the tray through
 * Discard, which frees their button before they are destroyed. The rules read the game's state
 * through GameController::instance, which must exist by then.
 */
#include "blockpuzzle/rules/block_list.h"

#include <algorithm>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_random_data.h"
#include "blockpuzzle/rules/board.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/ui/controls.h"
#include "events/journey/play/journey_logic_controller.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

using namespace blockpuzzle;

namespace {

constexpr float APPEAR_SECONDS = 0.3f, APPEAR_STAGGER = 0.08f;
/// Rotation switched on during a game lays the tray out again a little higher than a deal or the camera's fitting puts
/// the buttons, which take that place again with the next set.
constexpr float BELOW_A_DEALT_SET = 0.26f, BELOW_A_SET_LAID_OUT_AGAIN = 0.2f;

GameController& Controller() {
    return *GameController::instance;
}

bool CanRotate() {
    return GameData::GetSharedGamedata().isCanRotate;
}

bool IsAtRotateLesson() {
    return Controller().isTutorial && TutorialController::Instance->IsAtRotateStep();
}

/// The deal helps at the start of a classic game, and throughout a journey level when that is switched on.
bool WantsSupport() {
    // The score test applies in a journey too, and a score equal to the limit still gets help.
    return Controller().pointsScored <= GameConfig::GetScoreMaxEasy() ||
           (GameController::IsJourneyMode() && GameConfig::IsSupportGenBlockJourney());
}

/// The lowest-numbered shape of the pool that fits the board, or else any. Every shape tried uses up a colour.
BlockData FirstFittingPiece() {
    BlockRandomData& data = BlockRandomData::getSharedInstance();
    // GetListShape has to come before GetCountShapeRandom: building the classic pool settles the
    // weights that the count adds up. Taking the smaller of the two numbers keeps the index inside
    // the pool.
    const int poolSize = static_cast<int>(data.GetListShape().size());
    for (int index = 0, end = std::min(poolSize, data.GetCountShapeRandom()); index < end; ++index) {
        const BlockRandomData::Draw drawn = BlockRandomData::GetShapeFromIndex(index);
        if (Controller().boardMono->CheckMatrixCanFillInBoard(drawn.shape)) return {drawn.shape, drawn.shapeIndex};
    }
    const BlockRandomData::Draw drawn = BlockRandomData::GetRandomShape();
    return {drawn.shape, drawn.shapeIndex};
}

}  // namespace

void BlockList::Awake() {
    constexpr float CONTAINER_Y = -1.05f;

    for (int slot = 0; slot < numRandomBlocks; ++slot)
        BlockContainer(slot)->SetLocalPosition({SlotX(slot), CONTAINER_Y});
    HideRotateButton();
}

void BlockList::Start() {
    PlaceRotateButtons(BELOW_A_DEALT_SET);
    // The buttons are placed in world coordinates, so they have to be worked out again when the
    // camera changes.
    EventDispatch::AddEvent(
        this, [this] { PlaceRotateButtons(BELOW_A_DEALT_SET); }, EventDispatch::UpdateCamera);
    EventDispatch::AddEvent(
        this, [this] { CanRotate() ? AddRotateButton() : RemoveRotateButton(); }, EventDispatch::UpdateGamMode);
}

float BlockList::SlotX(int slot) const {
    const float width = _refs.rect->Size().x;
    // Splits the width into equal columns and returns the middle of one, measured from the tray's
    // centre. A width of 9 gives -3, 0 and 3.
    return width / numRandomBlocks * (slot + 0.5f) - width / 2;
}

float BlockList::PieceScale() const {
    constexpr float CELLS_HIGH = 6.5f, ENLARGEMENT = 1.1f;
    // At the plain ratio, 6.5 tiles would fill the tray's height; the result is then made a tenth
    // larger. A tray 13 high with tiles 2 high gives 13 / 13 * 1.1 = 1.1.
    return _refs.rect->Size().y / (Board::tileHeight * CELLS_HIGH) * ENLARGEMENT;
}

std::vector<engine::Ref<Block>> BlockList::Pieces() const {
    std::vector<engine::Ref<Block>> pieces = listBlocks;
    // Hidden pieces stay in listBlocks to stand for empty slots, so an index into this result need
    // not match one into listBlocks.
    std::erase_if(pieces, [](const engine::Ref<Block>& piece) { return !piece || !piece->IsActive(); });
    return pieces;
}

engine::Ref<Block> BlockList::GetBlockFromIndex(int index) const {
    return index >= 0 && index < std::ssize(listBlocks) ? listBlocks[index] : nullptr;
}

engine::Ref<Block> BlockList::GetBiggestBlockObj() const {
    const std::vector<engine::Ref<Block>> pieces = Pieces();
    // Of several pieces with equally many cells, the first one dealt wins.
    const auto biggest = std::ranges::max_element(pieces, {}, [](const auto& piece) { return piece->getPointScore(); });
    return biggest != pieces.end() ? *biggest : nullptr;
}

void BlockList::RandomBlocks(const std::vector<BlockData>& listBlockData, bool forceAddGem) {
    EngineLog::LogI("BlockList RandomBlocks {}", listBlocks.size());
    // A tray with a playable piece left is not touched, so RemoveBlock can call this after every
    // drop. To force a new set, empty the tray first, as ReplaceBlockToContinue does.
    if (!Pieces().empty()) return;
    if (!listBlockData.empty()) Deal(listBlockData, forceAddGem ? GemRoll::AllButSingleCells : GemRoll::None);
    // A given set that holds only empty slots would leave nothing to play.
    if (Pieces().empty()) Deal(GenerateSet(Controller().boardMono->GetField()), GemRoll::All);
}

void BlockList::LoadBlockListData(const std::vector<BlockData>& listBlockData,
                                  const std::optional<std::vector<int>>& listBlockIndex) {
    if (!listBlockIndex) TrackingUtils::CountGenBlock();
    if (listBlockIndex && Pieces().empty()) Deal(listBlockData, GemRoll::None, *listBlockIndex);
    // After a restored tray this returns at once, because there are pieces to play. If the saved
    // data held none, it goes on to generate a set. Only a load without slots lets the given
    // pieces roll for gems; restored ones keep what they had.
    RandomBlocks(listBlockData, !listBlockIndex);
}

std::vector<BlockData> BlockList::GenerateSet(const Field& board) const {
    TrackingUtils::CountGenBlock();
    const bool wantsSupport = WantsSupport();
    if (wantsSupport) EngineLog::LogI("GetArrayMatrixSupport v2");
    EngineLog::LogI("isSupportGenBlock {}", toolkit::BoolText(wantsSupport));

    // The namespace is spelled out because, inside this class, plain Deal means the method.
    const blockpuzzle::Deal deal{board, BlockRandomData::getSharedInstance().GetListShape(), CanRotate(),
                                 engine::GameRandom()};
    std::vector<BlockData> set;
    for (const ShapeId shape : DealSet(deal, wantsSupport)) {
        set.emplace_back(ShapeOf(shape), BlockRandomData::GetRandIndexColorData());
    }
    return set;
}

void BlockList::Deal(std::vector<BlockData> set, GemRoll gemRoll, const std::vector<int>& slots) {
    DiscardAll();
    PlaceRotateButtons(BELOW_A_DEALT_SET);
    // Entries beyond the number of slots are ignored. The set is taken by value because a gem roll
    // writes into its matrices.
    for (int position = 0; position < std::min<int>(set.size(), numRandomBlocks); ++position) {
        BlockData& data = set[position];
        // The roll must come before CreatePiece, since the tiles are built from the gem mark and
        // kind in the data. With AllButSingleCells, a one-cell piece is passed over.
        const bool rollsGem = gemRoll == GemRoll::All || (gemRoll != GemRoll::None && !CheckBlockOne(data.matrix));
        if (rollsGem && GameController::IsJourneyMode()) RollGemFor(data);

        // A position without a saved slot uses its own number: with slots {2}, the first piece
        // goes to slot 2 and the second to slot 1. listBlocks keeps the order of dealing, so its
        // index is not the slot.
        const int slot = position < std::ssize(slots) ? slots[position] : position;
        listBlocks.push_back(CreatePiece(data));
        PutInSlot(listBlocks.back(), slot, APPEAR_SECONDS, position * APPEAR_STAGGER);
    }
}

void BlockList::RollGemFor(BlockData& data) {
    data.GemType = RandomSpawnGem();
    if (data.GemType == NO_GEM) return;
    AttachGemToBlock(data.matrix);
    // Each gem is reported to the board right away, before the next piece of the set rolls.
    Controller().boardMono->AddGemAppeared(data.GemType, 1);
}

int BlockList::RandomSpawnGem() {
    // The roll is taken before the target is looked at, so a missing target does not change how
    // far this call moves the random sequence.
    const int roll = engine::GameRandom().Range(0, 100);
    const auto& target = UserProfileData::Ins().CurrentJourneyTarget;
    if (!target) return NO_GEM;

    // GemFull must be refreshed before the loop reads it, or a kind could be judged by an older
    // state of the board.
    CheckGemOnBoard();
    std::vector<GemNeed> needs;
    for (const KeyValueClass& gem : target->GemTargetList) {
        needs.push_back({.kind = gem.key,
                         .isCovered = std::ranges::count(GemFull, gem.key) > 0,
                         .isCollected = JourneyLevelTarget::CheckGemFullTarget(gem.key)});
    }
    return GemForRoll(needs, {GameConfig::GetGemSpawnRatioMiss(), GameConfig::GetGemSpawnRatioFull()}, roll);
}

void BlockList::CheckGemOnBoard() {
    Controller().boardMono->CheckGemFullOnBoard();
}

void BlockList::AttachGemToBlock(Shape& matrix) {
    MarkGemCell(matrix, engine::GameRandom());
}

engine::Ref<Block> BlockList::CreatePiece(const BlockData& data) {
    const auto piece = engine::Instantiate<Block>(_refs.blockTemplate, this);
    piece->RandomBlock(data.matrix, data.blockColor, data.GemType);
    // A piece with no cells is hidden, which makes Pieces skip it while it still holds its
    // position in listBlocks.
    piece->SetActive(piece->getPointScore() > 0);
    return piece;
}

engine::Ref<Block> BlockList::CreateBlockTutorial(const BlockData& blockData, bool blur) const {
    // The piece is not added to listBlocks, so DiscardAll never reaches it.
    const auto piece = engine::Instantiate<Block>(_refs.blockTemplate);
    piece->RandomBlock(blockData.matrix, blockData.blockColor, NO_GEM);
    piece->DisableTouch();
    if (blur) piece->Blur();
    return piece;
}

void BlockList::PutInSlot(const engine::Ref<Block>& block, int slot, float duration, float delay) {
    // The order matters: BindRotateButton picks its button by block->slot, and AppearBlock grows
    // the piece to the originScale that InitScale stores.
    block->slot = slot;
    block->posInBlockList = ToWorld({SlotX(slot), 0});
    block->InitScale(Vec2(PieceScale()));
    if (CanRotate() && block->IsActive()) BindRotateButton(block);
    AppearBlock(block, block->posInBlockList, duration, delay);
}

void BlockList::AppearBlock(const engine::Ref<Block>& block, Vec2 goal, float duration, float delay) {
    constexpr float TUTORIAL_PAUSE = 0.1f;

    block->DisableTouch();
    block->SetScale(0);
    block->SetPosition(goal);
    tween::Scale(block, block->originScale, duration).Delay(delay).Ease(Ease::OutBack);
    if (IsAtRotateLesson()) return;  // the piece is to be turned, not moved

    // Touches wait until the piece is fully grown. The third piece of a deal waits 0.16 + 0.3 =
    // 0.46 seconds, or 0.56 in the tutorial. During the rotate lesson this point is not reached,
    // and the piece stays untouchable.
    const float wait = delay + duration + (Controller().isTutorial ? TUTORIAL_PAUSE : 0);
    tween::DelayedCall(block, wait, [block] { block->EnableTouch(); });
}

void BlockList::RemoveBlock(const engine::Ref<Block>& block) {
    std::erase(listBlocks, block);
    Discard(block);

    const auto& level = Controller().JourneyLogicController;
    // No new set is dealt once the journey level is passed. Otherwise RandomBlocks itself checks
    // whether any pieces are left.
    if (!level || !level->isPassCurrentLevel) RandomBlocks();
}

void BlockList::ReplaceBlockToContinue() {
    DiscardAll();
    // Starting a new colour deck drops what was left of the old one, so the revive set takes its
    // colours from a fresh deal.
    BlockRandomData::CreateRandIndexColorData();
    const BlockData single(ShapeOf(SINGLE_CELL), BlockRandomData::GetRandIndexColorData());
    // Both searches start at the same index and see the same board, so each piece fits the board
    // as it is now, not as it would be after the other is placed. The flag lets the two fitted
    // pieces roll for a journey gem, but not the single cell.
    RandomBlocks({single, FirstFittingPiece(), FirstFittingPiece()}, true);
}

void BlockList::ReplaceBlockWithSmallBlock(const engine::Ref<Block>& block) {
    constexpr float GROW_SECONDS = 1;

    const auto place = std::ranges::find(listBlocks, block);
    if (!block || place == listBlocks.end()) return;

    const BlockRandomData::Draw drawn = BlockRandomData::GetRandomShape();
    // The new piece takes over the old one's position in listBlocks. The old one must be discarded
    // before PutInSlot: both use the same button, and a later release would hide it from the new
    // piece.
    const engine::Ref<Block> replaced = std::exchange(*place, CreatePiece({drawn.shape, drawn.shapeIndex}));
    Discard(replaced);
    PutInSlot(*place, replaced->slot, GROW_SECONDS, 0);
}

void BlockList::Reset(const Field& board) {
    DiscardAll();
    // The set is generated for the board passed in, not for the one the controller holds at this
    // moment.
    Deal(GenerateSet(board), GemRoll::All);
}

void BlockList::Clear() {
    EngineLog::LogI("BlockList Clear ");
    DiscardAll();
}

void BlockList::DiscardAll() {
    // The list is emptied before the first piece goes, so it never holds a piece that is already
    // destroyed.
    for (const engine::Ref<Block>& block : std::exchange(listBlocks, {})) Discard(block);
}

void BlockList::Discard(const engine::Ref<Block>& block) {
    if (!block) return;
    // The buttons belong to the tray and outlive the pieces, so the click handler has to be taken
    // off before the piece is destroyed.
    UnbindRotateButton(block);
    block->DisableTouch();
    block->DestroyObject();
}

void BlockList::ResetScale() {
    constexpr float SECONDS = 0.05f;

    for (const engine::Ref<Block>& piece : Pieces()) tween::Scale(piece, piece->originScale, SECONDS);
}

void BlockList::RotateBlock(const engine::Ref<Block>& block) {
    GameController& controller = Controller();
    // A press is ignored while a piece is dragged or play is halted. isRunningEffect then stays
    // set until RotateBlockReal runs at the end of the turn.
    if (controller.objectToDrag || !controller.CanPlay()) return;

    TrackingUtils::CountRotate();
    controller.isRunningEffect = true;
    SoundManager::Play(SoundManager::SOUND_BUTTON_ROTATE);
    controller.DisableBlockHint();
    block->RotateBlock();

    if (controller.isTutorial) {
        TutorialController::Instance->Advance();
        HideRotateButton();
    }
}

void BlockList::RotateBlockReal() {
    Controller().isRunningEffect = false;
}

void BlockList::BindRotateButton(const engine::Ref<Block>& block) {
    constexpr float LESSON_PAUSE = 0.5f;

    // Releases any earlier connection, as two handlers on a button would turn the piece twice for
    // one click.
    UnbindRotateButton(block);
    const engine::Ref<ui::Button> button = _refs.buttonRotates.at(block->slot);
    block->rotateButton = button;
    button->clicked.Connect(block, [this, block] { RotateBlock(block); });
    // Outside the tutorial the button always shows. In the tutorial it shows only at the rotate
    // step, and then only for a piece that looks different when turned.
    button->SetActive(!Controller().isTutorial || (IsAtRotateLesson() && block->CheckBlockCanRotate()));

    // At the rotate lesson the button is visible but does not respond for the first half second.
    button->SetInteractable(!IsAtRotateLesson());
    if (!IsAtRotateLesson()) return;
    tween::DelayedCall(block, LESSON_PAUSE, [button, slot = block->slot] {
        EngineLog::LogI("rotateButton.interactable {}", slot);
        button->SetInteractable(true);
    });
}

void BlockList::UnbindRotateButton(const engine::Ref<Block>& block) {
    // Clearing the reference first makes a second call harmless: it finds no button and returns.
    const engine::Ref<ui::Button> button = std::exchange(block->rotateButton, {});
    if (!button) return;
    button->clicked.Disconnect(block);
    button->SetActive(false);
}

void BlockList::AddRotateButton() {
    // All buttons are released before any is given out. If the first piece moved from slot 2 to 0
    // and the second from 0 to 1, the second would otherwise let go of button 0 and hide it from
    // the first.
    RemoveRotateButton();
    PlaceRotateButtons(BELOW_A_SET_LAID_OUT_AGAIN);
    // Slots are renumbered by list order: two pieces left in slots 0 and 2 move to 0 and 1. Hidden
    // pieces are counted too and take up a slot.
    for (int slot = 0; slot < std::ssize(listBlocks); ++slot) {
        PutInSlot(listBlocks[slot], slot, APPEAR_SECONDS, slot * APPEAR_STAGGER);
    }
}

void BlockList::RemoveRotateButton() {
    for (const engine::Ref<Block>& piece : Pieces()) UnbindRotateButton(piece);
}

void BlockList::HideRotateButton() {
    for (int index = 0; index < numRandomBlocks; ++index) HideIndexRotateButton(index);
}

void BlockList::HideIndexRotateButton(int index) {
    if (index >= 0 && index < numRandomBlocks) _refs.buttonRotates[index]->SetActive(false);
}

void BlockList::PlaceRotateButtons(float belowTheTray) {
    for (int slot = 0; slot < numRandomBlocks; ++slot) {
        // Measured from the tray's centre: with a height of 4 and a distance of 0.26, the buttons
        // sit at -2.26 before the conversion to world coordinates.
        _refs.buttonRotates[slot]->SetPosition(ToWorld({SlotX(slot), -_refs.rect->Size().y / 2 - belowTheTray}));
    }
}
