/*
 * Pins down how the collection, matrix and pool helpers behave at their edges: empty lists, absent
 * values, ties, NaN, wrapping and indices out of range. The tests of shuffling work on the game's
 * shared random generator and compare its whole state, so that they catch a draw too many as well
 * as a wrong result. The other tests call the helpers on small literal values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/console_capture.h"
#include "toolkit/collections/collection_ext.h"
#include "toolkit/collections/matrix.h"
#include "toolkit/pool/object_ref.h"
#include "toolkit/pool/pooling.h"

namespace {

using Ints = std::vector<int>;
using Matrix = std::vector<Ints>;

TEST(Shuffle, DrawsInTheOrderThatSeededBoardsRelyOn) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Ints backward{1, 2, 3}, forward{1, 2, 3}, expectedBackward{1, 2, 3}, expectedForward{1, 2, 3};
        // Seeded like the game's generator below, it makes the same draws by hand. They must stand
        // in the order of the calls under test, since each draw moves the generator on.
        engine::Random twin(seed);
        // The backward shuffle settles the last place first: index 2 swaps with one of 0 to 2,
        // then index 1 with 0 or 1. The upper bound of Range is exclusive.
        std::swap(expectedBackward[twin.Range(0, 3)], expectedBackward[2]);
        std::swap(expectedBackward[twin.Range(0, 2)], expectedBackward[1]);
        // The forward one settles the first place first: index 0 swaps with one of 0 to 2, then
        // index 1 with itself or 2.
        std::swap(expectedForward[0], expectedForward[twin.Range(0, 3)]);
        std::swap(expectedForward[1], expectedForward[twin.Range(1, 3)]);
        // Of the numbers 0 to 4, leaving out 1 and 3 leaves these three, and a single draw chooses
        // among them.
        const int expectedPick = Ints{0, 2, 4}[twin.Range(0, 3)];

        engine::GameRandom().Seed(seed);
        Utils::Shuffle(backward);
        ListExt::Shuffle(forward);

        EXPECT_EQ(backward, expectedBackward);
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(Utils::Random({1, 3}, 5), expectedPick);
        // Equal generators show that the helpers made no more and no fewer draws than the twin.
        EXPECT_EQ(engine::GameRandom(), twin);
    }
}

TEST(Shuffle, APickWithNoChoiceCostsNoDraw) {
    // A copy of the state, compared after the calls that have nothing to choose. An extra draw in
    // one of them would change every later result of a seeded game.
    const engine::Random before = engine::GameRandom();
    Ints one{7};

    Utilities::ShuffleArray(one);
    EXPECT_EQ(Utils::Random({0, 1}, 2), -1);
    EXPECT_EQ(ListExt::Random(one, {}), 7);
    EXPECT_EQ(ListExt::Random(one, Ints{8}), 0);
    EXPECT_EQ(ListExt::Random(Ints{4, 4, 4}, Ints{4}), 0) << "everything is excepted";
    // Asking for 5 out of 3 gives the whole list in its own order, unshuffled.
    EXPECT_EQ(ListExt::Random(Ints{3, 1, 2}, 5), (Ints{3, 1, 2}));
    EXPECT_EQ(ListExt::PopRandom(one), 7);
    EXPECT_EQ(engine::GameRandom(), before);

    // From here on there are draws, so these checks have to follow the comparison.
    EXPECT_EQ(ListExt::Random(Ints{1, 2}, Ints{1}), 2);
    const Ints two = ListExt::Random(Ints{1, 2, 3}, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

TEST(ListExt, TakesOutExactlyTheElementAskedFor) {
    Ints list{5, 0, 3, 5};
    EXPECT_EQ(ListExt::Pop(list), 5);
    // Nothing matches, so the empty value 0 comes back and the list stays as it was.
    EXPECT_EQ(ListExt::Remove(list, [](int value) { return value > 9; }), 0);
    EXPECT_EQ(list, (Ints{5, 0, 3}));
    // Gives what was taken out, in order, and leaves only the 0. The Shift below takes that 0 as a
    // real element, which empties the list for the two calls that must throw.
    EXPECT_EQ(ListExt::RemoveAll(list, [](int value) { return value > 0; }), (Ints{5, 3}));
    EXPECT_EQ(ListExt::Shift(list), 0);
    EXPECT_THROW(ListExt::Pop(list), engine::Error);
    EXPECT_THROW(ListExtension::Swap(list, 0, 0), engine::Error);
}

TEST(ListExt, WalksWrapOrStopAtTheEnd) {
    const Ints list{1, 2, 3, 4};
    const auto doubled = [](int value) { return value * 2; };

    // Three from index 2 are 3 and 4, then 1 from the front. The next call asks for 10 but gets
    // one round at most, and a start at the list's size gives nothing even when wrapping.
    EXPECT_EQ(ListExt::SubList(list, 2, 3, true), (Ints{3, 4, 1}));
    EXPECT_EQ(ListExt::SubList(list, 1, 10, true), (Ints{2, 3, 4, 1}));
    EXPECT_EQ(ListExt::SubList(list, 2), (Ints{3, 4}));
    EXPECT_EQ(ListExt::SubList(list, 4, 2, true), Ints());
    EXPECT_EQ(ListExt::Next(list, 4, true), 1);
    EXPECT_EQ(ListExt::Next(list, 4, false), 0);
    // An absent value counts as standing before the start, so the first element follows it.
    EXPECT_EQ(ListExt::Next(list, 9, false), 1);
    // With a projection, both the value sought and the result are projected: 8 stands for the last
    // element, 4. At the end without wrapping it stays at 8, where the plain form above gives 0;
    // with wrapping it goes on to 1, projected to 2.
    EXPECT_EQ(ListExt::Next(list, 8, doubled, false), 8);
    EXPECT_EQ(ListExt::Next(list, 8, doubled, true), 2);
    EXPECT_EQ(ListExt::FindAll(
                  list, [](int value) { return value > 1; }, 2),
              (Ints{2, 3}));
    // Asking for more than there is pads the result with the empty value.
    EXPECT_EQ(ICollectionExtension::First(list, 5), (Ints{1, 2, 3, 4, 0}));

    std::list<int> linked{4, 5};
    EXPECT_EQ(ListExt::Map(Mirel::Utils::Nodes(linked), [](auto node) { return *node; }), (Ints{4, 5}));
}

TEST(ListExt, OrdersWithoutOverflowAndLetsTheFirstOfEqualsWin) {
    using Entry = std::pair<int, char>;
    const std::vector<Entry> entries{{3, 'a'}, {7, 'b'}, {7, 'c'}};
    // Two entries share the largest key, 7, and the earlier one wins. With 9 as the floor no entry
    // is large enough, so an empty one comes back.
    EXPECT_EQ(ListExt::MaxBy(entries, &Entry::first, 0).second, 'b');
    EXPECT_EQ(ListExt::MaxBy(entries, &Entry::first, 9), Entry());
    // Here the later of two equal keys wins, unlike in MaxBy; ToListMap keeps both in their order.
    EXPECT_EQ(ListExt::ToMap(entries, &Entry::first, &Entry::second).at(7), 'c');
    EXPECT_EQ(ListExt::ToListMap(entries, &Entry::first, &Entry::second).at(7), (std::vector{'b', 'c'}));
    // Min and Max treat NaN differently: it wins in Min even when it comes last, and loses in Max
    // even when it comes first.
    EXPECT_TRUE(std::isnan(ICollectionExtension::Min(std::vector{1.0f, NAN})));
    EXPECT_EQ(ICollectionExtension::Max(std::vector{NAN, 1.0f}), 1);

    // A comparison by subtraction would overflow on INT_MAX and INT_MIN and sort them wrongly.
    Ints extremes{INT_MAX, INT_MIN, 1};
    ListExt::SortAsc(extremes, std::identity());
    EXPECT_EQ(extremes, (Ints{INT_MIN, 1, INT_MAX}));
}

TEST(Matrix, TurnsClockwiseOnlyWhenSquare) {
    ConsoleCapture console;
    Matrix square{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}, wide{{1, 2, 3}, {4, 5, 6}};

    // The first row of the result is the first column read from the bottom up: 13, 9, 5, 1.
    EXPECT_EQ(Utils::RotateMatrix(square), (Matrix{{13, 9, 5, 1}, {14, 10, 6, 2}, {15, 11, 7, 3}, {16, 12, 8, 4}}));
    EXPECT_EQ(Utils::RotateMatrix(wide), (Matrix{{1, 2, 3}, {4, 5, 6}}));
    // Counted over both calls, so it also shows that the square one logged nothing.
    EXPECT_EQ(console.Count("[RotateMatrix] Input is invalid"), 1);
    EXPECT_EQ(Mirel::Utils::ArrConvert1DTo2D(Mirel::Utils::ArrConvert2DTo1D(1, 2, 3, 5), 3, 5), std::pair(1, 2));
}

TEST(ObjectRef, FallsBackToTheDefaultIndexThenToTheEmptyValue) {
    const ColorRef colors({Color::White(), Color::Black()});
    int index = 0;

    EXPECT_EQ(colors.Item(-1, 1), Color::Black());
    EXPECT_EQ(colors.Item(5, 2), Color::Clear());
    // Leaving out index 0 leaves only 1, so the result is certain despite the draw, and `index`
    // reports the choice. With both left out it becomes -1.
    EXPECT_EQ(colors.Random(index, {0}), Color::Black());
    EXPECT_EQ(index, 1);
    EXPECT_EQ(colors.Random(index, {0, 1}), Color::Clear());
    EXPECT_EQ(index, -1);
}

TEST(Pooling, ReusesInTheOrderHandedBackAndNeverQueuesTwice) {
    using Wrapper = ItemWrapper<engine::Tracked>;
    engine::Tracked wrapped;
    int released = 0;
    Pooling<Wrapper> pool([&] { return Wrapper::Make(1, &wrapped); });
    Wrapper::SetReleaseFunc(1, [&](engine::Ref<engine::Tracked>) { ++released; });

    // The two are made in the order written, so `first` has the lowest id, INT_MIN.
    const auto first = pool.GetFreeObject(), second = pool.GetFreeObject();
    EXPECT_EQ(first->GetId(), INT_MIN);
    second->GetBackPool();
    second->GetBackPool();
    pool.GetBackAll();
    pool.GetBackAll();

    // Four calls hand back two objects, and each is released once: `second` by its own first call,
    // `first` by the first GetBackAll.
    EXPECT_EQ(released, 2);
    // `second` went back before `first`, so it comes out first. The third call finds the queue
    // empty and makes a new object, whose id shows that only two were made before it.
    EXPECT_EQ(pool.GetFreeObject(), second);
    EXPECT_EQ(pool.GetFreeObject(), first);
    EXPECT_EQ(pool.GetFreeObject()->GetId(), INT_MIN + 2);
}

}  // namespace
