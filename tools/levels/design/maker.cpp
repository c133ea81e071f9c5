/*
 * Makes a journey's levels from a plan, one for each figure that it names. The level's number
 * settles a recipe: the difficulty, the kinds of gem and the spots for vases and rocks. The items
 * are then put on a copy of the figure's tiles while the target is counted from them. The opening
 * pieces and the matrices are taken from that board, so they have to come after the items.
 */
#include "levels/design/maker.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "levels/bot/level_game.h"

using namespace blockpuzzle;

namespace levels {
namespace {

constexpr int HARDEST = 100;

/// What a level asks for. Vases and rocks are counted in spots, most of which are a mirrored pair.
struct Recipe {
    int number = 1;
    int difficulty = 0;
    int gemKinds = 1;
    int vaseSpots = 0, rockSpots = 0;
    /// The level that brings the first rocks has them cracked already.
    bool areRocksCracked = false;
};

/// The value for a difficulty, on the straight line from the easiest level's to the hardest's.
int Scaled(int easiest, int hardest, int difficulty) {
    // Adding half of the divisor rounds to the nearest value: from 1 to 4, difficulty 16 gives 1,
    // 17 gives 2 and 50 gives 3. This holds for values that rise with the difficulty.
    return easiest + ((hardest - easiest) * difficulty + HARDEST / 2) / HARDEST;
}

/// A steady climb, with a breather after every fifth level.
int DifficultyOf(const Plan& plan, int number) {
    constexpr int BREATHER_EVERY = 5, BREATHER = 8;

    // At least one step, so that a plan of a single figure does not divide by zero.
    const int steps = std::max<int>(std::ssize(plan.figures) - 1, 1);
    const int climb = plan.from + (plan.to - plan.from) * (number - 1) / steps;
    // In a climb from 10 to 60 over 21 levels, level 6 stands at 10 + 50 * 5 / 20 = 22 and drops
    // to 14 as a breather. The clamp keeps a breather near the start from falling below 0.
    return std::clamp(number % BREATHER_EVERY == 1 && number > 1 ? climb - BREATHER : climb, 0, HARDEST);
}

enum class Obstacles { None, Vases, Rocks, Both };

/// Once rocks have come, they take turns with vases, and the finale has both.
Obstacles ObstaclesOf(const Plan& plan, int number) {
    constexpr std::array TURNS = {Obstacles::Rocks, Obstacles::Both, Obstacles::Vases};

    // A zero means that the item does not come at all. Without vases there are no rocks either,
    // since rocks are looked at only once vases have come.
    if (plan.vasesFrom == 0 || number < plan.vasesFrom) return Obstacles::None;
    if (plan.rocksFrom == 0 || number < plan.rocksFrom) return Obstacles::Vases;
    // With rocks from level 12, levels 12, 13 and 14 have rocks, both and vases, and level 15
    // starts over.
    return number == std::ssize(plan.figures) ? Obstacles::Both : TURNS.at((number - plan.rocksFrom) % TURNS.size());
}

Recipe RecipeOf(const Plan& plan, int number) {
    constexpr int TWO_KINDS_FROM = 8, THREE_KINDS_FROM = 45, MOST_SPOTS = 4;

    Recipe recipe{.number = number, .difficulty = DifficultyOf(plan, number)};
    const int spots = Scaled(1, MOST_SPOTS, recipe.difficulty);
    switch (ObstaclesOf(plan, number)) {
        case Obstacles::None: break;
        case Obstacles::Vases: recipe.vaseSpots = spots; break;
        case Obstacles::Rocks: recipe.rockSpots = spots; break;
        case Obstacles::Both:
            // Three spots make one of rocks and two of vases. A single spot becomes one of each,
            // so the level then uses two.
            recipe.rockSpots = std::max(spots / 2, 1);
            recipe.vaseSpots = std::max(spots - recipe.rockSpots, 1);
            break;
    }
    recipe.areRocksCracked = number == plan.rocksFrom;

    // A level that brings a new item keeps its gems simple, and only every other one has three kinds.
    const bool bringsNewItem = number == plan.vasesFrom || number == plan.rocksFrom;
    if (!bringsNewItem && recipe.difficulty >= TWO_KINDS_FROM) {
        // At difficulty 50, level 10 has three kinds and level 11 has two.
        recipe.gemKinds = recipe.difficulty >= THREE_KINDS_FROM && number % 2 == 0 ? 3 : 2;
    }
    return recipe;
}

/// Puts an item on a spot and on its mirror image, and answers how many that makes.
int Put(BoardContent& board, Vec2i spot, const TileData& item) {
    board[spot] = board[Mirrored(spot)] = item;
    // A spot in the centre column is its own mirror image, so it makes one item. Targets add up
    // these answers and so count items, not spots.
    return spot == Mirrored(spot) ? 1 : 2;
}

/// The kinds take turns on the figure's spots. The deal has to bring whatever the target asks for beyond them.
std::vector<KeyValueClass> PlaceGems(BoardContent& board, const Figure& figure, const Recipe& recipe, int kindsInSet) {
    constexpr int MOST_DEALT = 22;

    std::vector<KeyValueClass> target;
    for (int kind = 0; kind < std::min(recipe.gemKinds, kindsInSet); ++kind) {
        // The first kind moves on by one with each level: in a set of four, level 5 with two kinds
        // has 0 and 1, and level 6 has 1 and 2.
        target.push_back({(recipe.number - 1 + kind) % kindsInSet, 0});
    }
    for (size_t turn = 0; const Vec2i spot : figure.gemSpots) {
        KeyValueClass& gem = target.at(turn++ % target.size());
        gem.value += Put(board, spot, {TileType::Gem, gem.key});
    }
    // Each further gem goes to the kind with the lowest count, the first one on a tie. Difficulty
    // 50 adds 11, so counts of 4 and 2 become 9 and 8.
    for (int dealt = Scaled(0, MOST_DEALT, recipe.difficulty); dealt > 0; --dealt) {
        ++std::ranges::min_element(target, {}, &KeyValueClass::value)->value;
    }
    // At difficulty 2 or less nothing is added, so a kind that got no spot would still ask for
    // nothing.
    std::erase_if(target, [](const KeyValueClass& gem) { return gem.value == 0; });
    return target;
}

std::vector<KeyValueClass> PlaceRocks(BoardContent& board, std::span<const Vec2i> spots, const Recipe& recipe,
                                      int kindsInSet) {
    // The target bar has room for five counters, so only a level without vases has two kinds of rock.
    const int kinds = std::min({recipe.vaseSpots > 0 ? 1 : 2, kindsInSet, static_cast<int>(spots.size())});
    std::vector<KeyValueClass> target;
    // Starts one kind further on than the gems do: in sets of seven, level 3 has gems from kind 2
    // and rocks from kind 3. Without spots there are no kinds, and the loop below has nothing to
    // do.
    for (int kind = 0; kind < kinds; ++kind) target.push_back({(recipe.number + kind) % kindsInSet, 0});

    for (size_t turn = 0; const Vec2i spot : spots) {
        KeyValueClass& treasure = target.at(turn++ % target.size());
        TileData rock(TileType::Rock, treasure.key);
        rock.VaseStatus = recipe.areRocksCracked ? CRACKED : INTACT;
        treasure.value += Put(board, spot, rock);
    }
    return target;
}

JourneyLevelTarget PlaceItems(BoardContent& board, const Figure& figure, const Recipe& recipe,
                              const GemCollector& gemSet) {
    const std::span<const Vec2i> spots = figure.obstacleSpots;
    // Vases take their spots from the front of the list and rocks from its back. This check keeps
    // the two from meeting: of seven spots, two for vases and one for rocks are the first two and
    // the last.
    if (recipe.vaseSpots + recipe.rockSpots > std::ssize(spots)) throw engine::Error("too few spots for its items");

    JourneyLevelTarget target;
    target.GemTargetList = PlaceGems(board, figure, recipe, gemSet.GemCount());
    for (const Vec2i spot : spots.first(recipe.vaseSpots)) target.VaseTarget += Put(board, spot, {TileType::Vase, 0});
    target.RockTargetList = PlaceRocks(board, spots.last(recipe.rockSpots), recipe, gemSet.RockCount());
    return target;
}

/// Three different pieces that fit unturned, one after another: each time the bot's pick of a handful.
std::vector<int> ChooseOpening(const BoardContent& board, const JourneyLevelTarget& target, uint64_t seed) {
    constexpr int HANDFUL = 10, FEWEST_CELLS = 3;

    const Field start{OccupiedCells(board)};
    std::vector<ShapeId> unused;
    for (ShapeId shape = 0; shape < SHAPE_COUNT; ++shape) {
        const Footprint& piece = FootprintOf(shape);
        // Leaves out pieces of one or two cells, and those that do not fit on the starting layout.
        if (piece.cells.Count() >= FEWEST_CELLS && FitsAnywhere(start, piece)) unused.push_back(shape);
    }

    const Items items = journey::ItemsOn(board, journey::GoalsOf(target));
    engine::Random random(seed);
    Field field = start;
    std::vector<int> numbers;
    while (numbers.size() < journey::OPENING_PIECES) {
        unused = Shuffled(unused, random);
        // The field changes with each piece dropped, so the shapes are tried again every round.
        std::erase_if(unused, [&](ShapeId shape) { return !FitsAnywhere(field, FootprintOf(shape)); });
        std::vector<Shape> handful;
        // The handful is the front of `unused` in the same order, so the piece that the move names
        // is an index into both. Fewer than ten shapes may be left.
        for (int index = 0; index < std::min<int>(HANDFUL, unused.size()); ++index) {
            handful.push_back(ShapeOf(unused[index]));
        }

        const std::optional<Move> move = PickMove(field, handful, false, items);
        if (!move) throw engine::Error("no room for three opening pieces");
        const ShapeId picked = unused[move->piece];
        Drop(field, FootprintOf(picked), move->topLeft);
        // Whatever the drop cleared, these cells count as occupied again, so that the next piece
        // is not fitted onto them.
        field.occupied |= items.whole;
        // Back to numbers from 1, as a level's opening holds them.
        numbers.push_back(picked + 1);
        // Takes out the picked shape and whatever counts as the same piece, which keeps the three
        // different.
        std::erase_if(unused, [&](ShapeId shape) { return IsSamePiece(picked, shape, true); });
    }
    return numbers;
}

/// Score, Gem and Block take turns.
void SetNumberPairGoal(LevelData& level, const Recipe& recipe) {
    constexpr std::array MODES = {GameMode::Score, GameMode::Gem, GameMode::Block};
    constexpr int POINTS_STEP = 10;
    static const std::vector<std::vector<int>> GEM_GOALS = {{2},       {2, 1}, {1, 1, 1}, {2, 2},
                                                            {2, 2, 1}, {3, 3}, {2, 2, 2}, {3, 3, 2}};

    // Level 1 has Score, level 2 Gem, level 3 Block, and level 4 Score again.
    level.Mode = MODES.at((recipe.number - 1) % MODES.size());
    // Scaling before multiplying keeps the goals at multiples of ten: difficulty 50 gives 10 * 20
    // = 200 points.
    if (level.Mode == GameMode::Score) level.targetScore = POINTS_STEP * Scaled(10, 30, recipe.difficulty);
    if (level.Mode == GameMode::Block) level.targetBlockScore = POINTS_STEP * Scaled(8, 20, recipe.difficulty);
    if (level.Mode == GameMode::Gem) {
        // The goals are listed from easy to hard, and the difficulty picks the index: 50 gives 4,
        // which is {2, 2, 1}. None has more than the three kinds that the checks allow.
        level.gemAmount = GEM_GOALS.at(Scaled(0, static_cast<int>(GEM_GOALS.size()) - 1, recipe.difficulty));
    }
}

// Writes one line for each row, with commas between the cells. An empty cell is a 0, and so is a
// tile of colour 0 in the colour matrix.
template <class ValueOf>
std::string MatrixText(const BoardContent& board, ValueOf valueOf) {
    std::vector<std::string> lines;
    for (int y = 0; y < board.Height(); ++y) {
        std::vector<int> values;
        for (int x = 0; x < board.Width(); ++x) values.push_back(board(x, y) ? valueOf(*board(x, y)) : 0);
        lines.push_back(fmt::format("{}", fmt::join(values, ",")));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

LevelData MakeLevel(const Plan& plan, int number, const Figure& figure, const GemCollector& gemSet) {
    const Recipe recipe = RecipeOf(plan, number);
    // A copy, because the plan may name the same figure again.
    BoardContent board = figure.tiles;

    LevelData level;
    level.Target = PlaceItems(board, figure, recipe, gemSet);
    level.FirstBlockSpawn = ChooseOpening(board, level.Target, number);
    // The first condition also keeps the remainder from being taken by zero when the plan has no
    // badges.
    level.hasBadge = plan.badgeEvery > 0 && number % plan.badgeEvery == 0;
    level.MapMatrix = MatrixText(board, [](const TileData& cell) { return static_cast<int>(cell.tileType); });
    level.ColorMatrix = MatrixText(board, [](const TileData& cell) {
        // A rock's kind and state share one number: kind 2 in state s is written as 2 + s *
        // ROCK_STATE_STEP.
        return cell.shapeColorName + (cell.tileType == TileType::Rock ? cell.VaseStatus * journey::ROCK_STATE_STEP : 0);
    });
    SetNumberPairGoal(level, recipe);
    return level;
}

}  // namespace

std::vector<LevelData> MakeLevels(const Plan& plan, const Figures& figures, const GemCollector& gemSet) {
    std::vector<LevelData> made;
    for (const std::string& name : plan.figures) {
        const int number = static_cast<int>(made.size()) + 1;
        try {
            if (!figures.contains(name)) throw engine::Error("there is no such figure");
            made.push_back(MakeLevel(plan, number, figures.at(name), gemSet));
        } catch (const engine::Error& error) {
            // The first level that cannot be made ends the whole run, so a caller gets all of the
            // plan's levels or none.
            throw engine::Error(fmt::format("{}, level {} (\"{}\"): {}", plan.name, number, name, error.what()));
        }
    }
    return made;
}

}  // namespace levels
