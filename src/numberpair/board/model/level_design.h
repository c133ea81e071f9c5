// Hand-made opening boards for journey levels and daily challenges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LevelDesignCollection;

/// One cell of a design. Only `Number` decides anything; the rest describes it.
struct LevelCell {
    int PosX = 0;
    int PosY = 0;
    /// 1 for a Block or Gem tile, else 0.
    int CellType = 0;
    int Number = 0;
    int GemId = 0;
};

/// Two lists of cells in board order: the numbers, and the special tiles that lie over them.
/// A number of 0 is dealt at random. A negative special tile is a Block tile, or a gem: -1 the first kind, and so on.
struct LevelDesign {
    static constexpr std::string_view PATH_LEVEL_EDITOR_DESIGN = "Assets/_LevelDesign/LevelCustom/";

    std::string LevelName;
    std::vector<LevelCell> ListNumber1;
    std::vector<LevelCell> ListNumber2;
    /// The target score of a daily challenge, or empty.
    std::string RuleWin;

    /// The second list is the special tiles', unless the first holds a negative cell.
    const std::vector<LevelCell>& GetListLevelFixNumber() const { return IsSwapped() ? ListNumber2 : ListNumber1; }
    const std::vector<LevelCell>& GetListLevelFixGem() const { return IsSwapped() ? ListNumber1 : ListNumber2; }
    void ClearAll();

    static LevelDesignCollection CreateLevelCollection(std::string_view name);

private:
    bool IsSwapped() const;
};

struct LevelDesignCollection {
    std::vector<LevelDesign> ListLevelDesign;

    /// Reads a file of levels/number, or throws `engine::JsonError`.
    static LevelDesignCollection Parse(std::string_view text);

    /// Goes round and round the list. An empty collection gives an empty design, which is dealt at random.
    const LevelDesign& GetLevelDesign(int levelIdx) const;
    void Clear() { ListLevelDesign.clear(); }
};
