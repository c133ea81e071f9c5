/*
 * Supplies the shapes and colours that pieces are made of, from one shared instance. Each game
 * mode has its own pool of shapes, built from that mode's weights when it is first asked for and
 * then kept. Colours come from a deck that is used up from the front and dealt again when empty,
 * so every draw of a shape also moves the deck on by one.
 */
#include "blockpuzzle/rules/block_random_data.h"

#include <limits>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"
#include "data/game_config.h"
#include "toolkit/log/engine_log.h"

using namespace blockpuzzle;
using Mode = GameController::GameMode;

BlockRandomData& BlockRandomData::getSharedInstance() {
    static BlockRandomData sharedInstance;
    return sharedInstance;
}

void BlockRandomData::SetDataPriorityBlockRemote() {
    // Weights that cannot be parsed change nothing. Pools that already exist are not rebuilt here,
    // so new weights show only in a pool built afterwards.
    if (const auto remote = PriorityBlock::Parse(GameConfig::GetPriorityBlockData())) {
        priorityBlock = *remote;
    } else {
        EngineLog::LogW("The remote \"PriorityBlock\" cannot be dealt from; the current weights stay");
    }
}

const Pool& BlockRandomData::GetListShape() {
    static const Pool NO_POOL;

    switch (GameController::gameMode) {
        case Mode::Classic:
            if (!blockShapeListClassic) {
                const int score = GameController::instance ? GameController::instance->pointsScored : 0;
                // The settled weights are written back, so that GetCountShapeRandom adds up the
                // same numbers the pool was built from. The score matters only at this moment, and
                // counts as 0 when there is no controller.
                priorityBlock.classic.priority = priorityBlock.classic.Settled(score < GameConfig::GetScoreMaxEasy());
                blockShapeListClassic = BuildPool(priorityBlock.classic.priority);
            }
            return *blockShapeListClassic;
        case Mode::Journey:
            if (!blockShapeListJourney) blockShapeListJourney = BuildPool(priorityBlock.journey.priority);
            return *blockShapeListJourney;
        case Mode::None: break;
    }
    return NO_POOL;
}

int BlockRandomData::GetCountShapeRandom() const {
    if (GameController::gameMode == Mode::None) return 0;

    const bool isJourney = GameController::IsJourneyMode();
    int64_t count = 0;
    for (const auto& [key, weight] : isJourney ? priorityBlock.journey.priority : priorityBlock.classic.priority) {
        // Negative weights count as zero: 3, -2 and 4 give 7. The sum is kept in 64 bits and
        // capped at the end, so large weights cannot overflow the int.
        count += std::max(weight, 0);
    }
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

BlockRandomData::Draw BlockRandomData::GetShapeFromIndex(int index) {
    // The index is checked by at(), so callers have to stay within the pool, as FirstFittingPiece
    // does.
    return {ShapeOf(getSharedInstance().GetListShape().at(index)), GetRandIndexColorData()};
}

BlockRandomData::Draw BlockRandomData::GetRandomShape() {
    return {ShapeOf(DrawFrom(getSharedInstance().GetListShape(), engine::GameRandom())), GetRandIndexColorData()};
}

void BlockRandomData::CreateRandIndexColorData() {
    const int colorCount = static_cast<int>(ThemeModeController::listSpriteSquare.size());
    const std::vector<int> colors = DealColors(colorCount, engine::GameRandom());
    getSharedInstance().listShapeIndex.assign(colors.begin(), colors.end());
}

int BlockRandomData::GetRandIndexColorData() {
    std::deque<int>& deck = getSharedInstance().listShapeIndex;
    // The refill must come first, because reading the front of an empty deque is undefined.
    if (deck.empty()) CreateRandIndexColorData();
    const int color = deck.front();
    deck.pop_front();
    return color;
}

std::vector<int> BlockRandomData::ShuffleList(const std::vector<int>& list) {
    return Shuffled(list, engine::GameRandom());
}
