/*
 * Compares cells, tests whether two values match, and turns cells into JSON and back. Writer and
 * reader share one table of tile type names, so a saved name leads back to the same enum value.
 * Reading checks the value range and the gem suffix and throws on a bad cell; the list forms apply
 * the single ones in order, so one bad cell rejects the whole list.
 */
#include "numberpair/board/model/zq_board_item_data.h"

#include <array>
#include <string_view>

#include "engine/base/json.h"

using engine::Json;
using numberpair::TileType;

namespace {

// Indexed by the value of `TileType`, so the order must follow the enum, and a new type needs its
// name here or `at` throws on writing.
constexpr std::array<std::string_view, 3> TILE_TYPE_NAMES = {"Undefined", "Block", "Gem"};

// The position found is the enum value: "Gem" stands at 2. The name must match exactly.
TileType ParseTileType(const std::string& name) {
    const auto found = std::ranges::find(TILE_TYPE_NAMES, name);
    if (found == TILE_TYPE_NAMES.end()) throw engine::JsonError("no such tile type: " + name);
    return static_cast<TileType>(found - TILE_TYPE_NAMES.begin());
}

}  // namespace

bool ZqBoardItemData::Equals(const ZqBoardItemData& other) const {
    return CompareValue(other) && active == other.active && tileType == other.tileType &&
           tileTypeSuffix == other.tileTypeSuffix;
}

bool ZqBoardItemData::CompareValue(const ZqBoardItemData& other) const {
    return x == other.x && y == other.y && value == other.value;
}

// `type` is written on either outcome. Activity is not looked at: two empty cells, both -1, would
// come out as `SAME_VALUE`.
bool ZqBoardItemData::IsMatch(const ZqBoardItemData& other, NumberCombineResult& type) const {
    if (numberpair::ValidUnMatch(value, other.value)) {
        type = NumberCombineResult::WRONG_COMBINE;
        return false;
    }
    type = value == other.value ? NumberCombineResult::SAME_VALUE : NumberCombineResult::ADDITIONAL;
    return true;
}

Json ZqBoardItemData::ToJObject() const {
    return Json::Object{{"x", x},
                        {"y", y},
                        {"value", value},
                        {"active", active},
                        {"colorId", colorId},
                        {"tileType", TILE_TYPE_NAMES.at(static_cast<size_t>(tileType))},
                        {"tileTypeSuffix", tileTypeSuffix}};
}

Json ZqBoardItemData::ToJArray(const std::vector<ZqBoardItemData>& cells) {
    Json array = Json::Array();
    for (const ZqBoardItemData& cell : cells) array.Push(cell.ToJObject());
    return array;
}

ZqBoardItemData ZqBoardItemData::Parse(const Json& object) {
    const ZqBoardItemData cell{.x = object.At("x").AsInt(),
                               .y = object.At("y").AsInt(),
                               .value = object.At("value").AsInt(),
                               .active = object.At("active").AsBool(),
                               .colorId = object.At("colorId").AsInt(),
                               .tileType = ParseTileType(object.At("tileType").AsString()),
                               .tileTypeSuffix = object.At("tileTypeSuffix").AsInt()};

    // A number in play must be 1 to 9. Other cells may go down to -1, so 0 passes for a Block but
    // is refused for an active plain cell.
    const int lowestValue = cell.IsInPlay() ? 1 : numberpair::EMPTY_VALUE;
    if (cell.value < lowestValue || cell.value > numberpair::HIGHEST_NUMBER) {
        throw engine::JsonError("a cell cannot hold " + std::to_string(cell.value));
    }
    // Other tiles may carry a negative suffix, as `CreateDefault` gives them.
    if (cell.IsGem() && cell.tileTypeSuffix < 0) throw engine::JsonError("a Gem tile has no gem");
    return cell;
}

std::vector<ZqBoardItemData> ZqBoardItemData::Parse(const std::vector<Json>& array) {
    std::vector<ZqBoardItemData> cells;
    for (const Json& element : array) cells.push_back(Parse(element));
    return cells;
}
