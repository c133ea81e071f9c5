/*
 * Turns the JSON text of level designs into lists of cells and hands designs out by level number.
 * Parse reads each entry into a WrittenDesign, then ParseCells gives every number its place from
 * its line and its position in that line. A design's two lists may come in either order, which
 * IsSwapped settles from the sign of the numbers.
 */
#include "numberpair/board/model/level_design.h"

#include <sstream>

#include "engine/base/archive.h"
#include "numberpair/board/model/zq_board_item_data.h"

namespace {

/// A list of cells is written the way it looks: one text of nine numbers for each line.
std::vector<LevelCell> ParseCells(const std::vector<std::string>& lines) {
    std::vector<LevelCell> cells;
    for (int y = 0; y < std::ssize(lines); ++y) {
        std::istringstream line(lines[y]);
        for (int x = 0; x < numberpair::LINE_WIDTH; ++x) {
            int number = 0;
            if (!(line >> number) || number > numberpair::HIGHEST_NUMBER || number < -numberpair::HIGHEST_NUMBER) {
                throw engine::JsonError("not a line of a design: " + lines[y]);
            }
            // -3 becomes a special cell with CellType 1 and GemId 2, while 5 gets 0 for both.
            cells.push_back(
                {.PosX = x, .PosY = y, .CellType = number < 0, .Number = number, .GemId = std::max(-number - 1, 0)});
        }
    }
    return cells;
}

struct WrittenDesign {
    std::string name, target;
    std::vector<std::string> numbers, tiles;

    void Fields(engine::Archive& field) {
        field("name", name);
        field("target", target);
        field("numbers", numbers);
        field("tiles", tiles);
    }
};

}  // namespace

void LevelDesign::ClearAll() {
    ListNumber1.clear();
    ListNumber2.clear();
}

LevelDesignCollection LevelDesign::CreateLevelCollection(std::string_view) {
    return {};
}

bool LevelDesign::IsSwapped() const {
    return std::ranges::any_of(ListNumber1, [](const LevelCell& cell) { return cell.Number < 0; });
}

LevelDesignCollection LevelDesignCollection::Parse(std::string_view text) {
    LevelDesignCollection collection;
    for (const WrittenDesign& design : engine::FromJson<std::vector<WrittenDesign>>(engine::Json::Parse(text))) {
        collection.ListLevelDesign.push_back(
            {design.name, ParseCells(design.numbers), ParseCells(design.tiles), design.target});
    }
    return collection;
}

const LevelDesign& LevelDesignCollection::GetLevelDesign(int levelIdx) const {
    static const LevelDesign none;
    // Clamping comes before the remainder because the list's size is unsigned and would turn a
    // negative index into a huge one. With 5 designs, index 7 gives the design at 2.
    return ListLevelDesign.empty() ? none : ListLevelDesign[std::max(levelIdx, 0) % ListLevelDesign.size()];
}
