#pragma once

#include <array>
#include <optional>
#include <vector>

#include "blockpuzzle/rules/block_records.h"
#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"
#include "engine/scene/object.h"

class Block;

namespace ui {
class Button;
class Rect;
}  // namespace ui

/// The tray under the board: three slots, each with a rotate button. It deals a new set when the last piece is placed.
class BlockList : public engine::Component {
public:
    static constexpr int numRandomBlocks = blockpuzzle::TRAY_SLOTS;

    struct Refs {
        engine::Ref<ui::Rect> rect;  ///< in world units
        engine::Template blockTemplate;
        std::array<engine::Ref<ui::Button>, numRandomBlocks> buttonRotates;
        std::array<engine::Ref<engine::Node>, numRandomBlocks> blockContainers;
    };

    explicit BlockList(Refs refs) : _refs(std::move(refs)) {}

    /// In the order they were dealt. An empty slot of a given set is a hidden piece with no cells.
    std::vector<engine::Ref<Block>> listBlocks;
    /// The gem kinds whose target is covered by the gems collected and those on the board.
    std::vector<int> GemFull;

    /// Deals into an empty tray: the given pieces, or with none a generated set. `forceAddGem` lets given journey
    /// pieces roll for a gem.
    void RandomBlocks(const std::vector<BlockData>& listBlockData = {}, bool forceAddGem = false);
    /// Deals a saved tray into its slots or, with no slots, a level's first pieces.
    void LoadBlockListData(const std::vector<BlockData>& listBlockData,
                           const std::optional<std::vector<int>>& listBlockIndex = std::nullopt);
    /// Takes a dropped piece out, and refills the tray if it was the last.
    void RemoveBlock(const engine::Ref<Block>& block);
    /// The set of a revive: a single cell and two pieces that fit, if any does.
    void ReplaceBlockToContinue();
    /// Swaps one piece for a random one.
    void ReplaceBlockWithSmallBlock(const engine::Ref<Block>& block);
    /// `Clear`, then a new set for the board as it will stand.
    void Reset(const blockpuzzle::Field& board);
    void Clear();
    void ResetScale();

    /// None outside the list.
    engine::Ref<Block> GetBlockFromIndex(int index) const;
    engine::Ref<Block> GetBiggestBlockObj() const;
    /// The pieces that can be played.
    std::vector<engine::Ref<Block>> Pieces() const;
    engine::Ref<engine::Node> BlockContainer(int slot) const { return _refs.blockContainers.at(slot); }
    /// A loose piece that takes no touches, for the tutorial's hand. The caller owns it.
    engine::Ref<Block> CreateBlockTutorial(const BlockData& blockData, bool blur) const;

    /// The kind of gem for the next journey piece, or `NO_GEM`.
    int RandomSpawnGem();
    /// Brings `GemFull` up to date.
    static void CheckGemOnBoard();
    static void AttachGemToBlock(blockpuzzle::Shape& matrix);
    static bool CheckBlockOne(const blockpuzzle::Shape& matrix) { return matrix.Size() == Vec2i(1); }

    /// What a rotate button does.
    void RotateBlock(const engine::Ref<Block>& block);
    /// The end of a turn: touches count again.
    static void RotateBlockReal();
    /// Closes the pieces up and gives each its button.
    void AddRotateButton();
    void RemoveRotateButton();
    void HideRotateButton();
    void HideIndexRotateButton(int index);

    void Awake() override;
    void Start() override;

private:
    /// Which pieces of a set may get a journey gem.
    enum class GemRoll { None, AllButSingleCells, All };

    std::vector<BlockData> GenerateSet(const blockpuzzle::Field& board) const;
    /// With no slots, the pieces take them in order.
    void Deal(std::vector<BlockData> set, GemRoll gemRoll, const std::vector<int>& slots = {});
    void RollGemFor(BlockData& data);
    engine::Ref<Block> CreatePiece(const BlockData& data);
    void PutInSlot(const engine::Ref<Block>& block, int slot, float duration, float delay);
    void AppearBlock(const engine::Ref<Block>& block, Vec2 goal, float duration, float delay);
    void BindRotateButton(const engine::Ref<Block>& block);
    void UnbindRotateButton(const engine::Ref<Block>& block);
    void DiscardAll();
    void Discard(const engine::Ref<Block>& block);
    /// Under the slots, by so much in the tray's own units.
    void PlaceRotateButtons(float belowTheTray);
    /// In the tray's own units.
    float SlotX(int slot) const;
    float PieceScale() const;

    Refs _refs;
};
