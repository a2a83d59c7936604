#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <thread>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSet.h"
#include "engine/random/SlotRandom.h"

namespace zentorra {
namespace {

class RandomSetTest : public ::testing::Test {
protected:
    void SetUp() override { RandomSet::Seed(12345); }
};

TEST(SubtractiveRandomTest, SeedZeroGivesTheKnownSequence) {
    SubtractiveRandom random(0);
    const std::int32_t expected[] = {1559595546, 1755192844, 1649316166, 1198642031, 442452829};
    for (const std::int32_t value : expected) EXPECT_EQ(random.next31(), value);
}

TEST(SubtractiveRandomTest, LargeSeedsWrapAsTheClassicCodeDoes) {
    // Seeding goes below the 32-bit range for these seeds and wraps back; the largest seed then
    // follows seed 0 for its first draws, as the classic code's does.
    struct Case {
        std::int32_t seed;
        std::int32_t draws[4];
    };
    const Case cases[] = {
        {2147483647, {1559595546, 1755192844, 1649316172, 1198642031}},
        {INT32_MIN, {1559595546, 1755192844, 1649316172, 1198642031}},
        {1000000000, {1965755388, 874852998, 527432995, 308392674}},
        {-5, {726643700, 610783965, 564707973, 1342984399}},
        {5, {726643700, 610783965, 564707973, 1342984399}},
        {161803398, {1639093931, 386245568, 1693263304, 12808401}},
    };
    for (const Case& c : cases) {
        SubtractiveRandom random(c.seed);
        for (const std::int32_t draw : c.draws) EXPECT_EQ(random.next31(), draw) << c.seed;
    }
}

// The classic generator written out once more as a reference, past the first round of 55
// draws, from seeds small, large and negative.
class OneByOneSubtractive {
public:
    explicit OneByOneSubtractive(std::int32_t seed) {
        const std::int32_t t = seed == INT32_MIN ? kBig : (seed < 0 ? -seed : seed);
        std::int32_t mj = Sub(161803398, t);
        table_[55] = mj;
        std::int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            const int ii = (21 * i) % 55;
            table_[ii] = mk;
            mk = Sub(mj, mk);
            if (mk < 0) mk = Add(mk, kBig);
            mj = table_[ii];
        }
        for (int k = 1; k < 5; ++k) {
            for (int i = 1; i < 56; ++i) {
                table_[i] = Sub(table_[i], table_[1 + (i + 30) % 55]);
                if (table_[i] < 0) table_[i] = Add(table_[i], kBig);
            }
        }
    }
    std::int32_t next31() {
        if (++a_ >= 56) a_ = 1;
        if (++b_ >= 56) b_ = 1;
        std::int32_t r = Sub(table_[a_], table_[b_]);
        if (r == kBig) --r;
        if (r < 0) r = Add(r, kBig);
        table_[a_] = r;
        return r;
    }

private:
    static constexpr std::int32_t kBig = 2147483647;
    static std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                         static_cast<std::uint32_t>(b));
    }
    static std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    }
    std::int32_t table_[56] = {};
    int a_ = 0;
    int b_ = 21;
};

TEST(SubtractiveRandomTest, ManyRoundsFollowTheClassicSequence) {
    for (const std::int32_t seed : {0, 1, 5, -5, 161803398, 1000000000, INT32_MAX, INT32_MIN}) {
        SubtractiveRandom random(seed);
        OneByOneSubtractive reference(seed);
        for (int draw = 0; draw < 10 * 55 + 7; ++draw) {
            ASSERT_EQ(random.next31(), reference.next31()) << "seed " << seed << " draw " << draw;
        }
        // A copy goes on from where its original stands.
        SubtractiveRandom copy = random;
        ASSERT_EQ(copy.next31(), reference.next31()) << seed;
        ASSERT_EQ(copy.nextDouble(), reference.next31() * (1.0 / 2147483647)) << seed;
    }
}

// Draws taken several at a time in place are the draws one by one would give, and a take that
// would reach past the unread words of the table takes nothing.
TEST(SubtractiveRandomTest, DrawsTakenInPlaceFollowTheClassicSequence) {
    for (const int count : {1, 5, 7, 54}) {
        SubtractiveRandom random(3);
        OneByOneSubtractive reference(3);
        int taken = 0;
        int refused = 0;
        for (int take = 0; take < 40; ++take) {
            const std::int32_t* draws = random.TakeUnread(count);
            if (draws == nullptr) {
                ++refused;
                // Nothing was drawn: the next draw one by one is still the next in the sequence.
                ASSERT_EQ(random.next31(), reference.next31()) << count << " take " << take;
                continue;
            }
            for (int i = 0; i < count; ++i, ++taken) {
                ASSERT_EQ(draws[i], reference.next31()) << count << " draw " << taken;
            }
        }
        EXPECT_GT(taken, 0) << count;
        EXPECT_GT(refused, 0) << count;  // each count reaches the end of the table in 40 takes
    }
}

TEST(SubtractiveRandomTest, RangesScaleTheUnitDraw) {
    SubtractiveRandom ranged(77);
    SubtractiveRandom unit(77);
    for (int i = 0; i < 1000; ++i) {
        const double sample = unit.nextDouble();
        const auto expected = static_cast<std::int32_t>(
            -2'000'000'000 + static_cast<std::int64_t>(sample * 4'000'000'000.0));
        EXPECT_EQ(ranged.next(-2'000'000'000, 2'000'000'000), expected);
    }
}

TEST(SlotRandomTest, SourcesAreSeededApartAndPerThread) {
    SlotRandom::SeedAll(5);
    const std::int32_t shared = SlotRandom::Shared().next31();
    const std::int32_t machine = SlotRandom::Machine().next31();
    const std::int32_t rngGod = SlotRandom::RngGod().next31();
    EXPECT_NE(shared, machine);
    EXPECT_NE(machine, rngGod);
    SlotRandom::SeedAll(5);
    EXPECT_EQ(SlotRandom::Shared().next31(), shared) << "the same seed, the same stream";
    SlotRandom::SeedAll(5, 1);
    EXPECT_NE(SlotRandom::Shared().next31(), shared) << "another stream";

    SlotRandom::SeedAll(5);
    std::int32_t inThread = 0;
    std::thread worker([&] {
        SlotRandom::SeedAll(5);
        SlotRandom::Shared().next31();
        inThread = SlotRandom::Shared().next31();
    });
    worker.join();
    EXPECT_EQ(SlotRandom::Shared().next31(), shared) << "another thread draws from its own";
    EXPECT_NE(inThread, 0);
    EXPECT_NE(SlotRandom::DeriveSeed(1, 0, SlotRandom::Source::Shared),
              SlotRandom::DeriveSeed(1, 0, SlotRandom::Source::Machine));
}

TEST(SlotRandomTest, TheUnitDrawIsSeededWithTheOthersAndTheEngineSourceNeverMovesIt) {
    // Particles and shakes draw from the engine's source on every frame; a seeded outcome must
    // not depend on how many frames drew before it.
    SlotRandom::SeedAll(9);
    const float first = SlotRandom::UnitValue();
    const float second = SlotRandom::UnitValue();
    SlotRandom::SeedAll(9);
    for (int i = 0; i < 100; ++i) engine::Random::value();
    EXPECT_EQ(SlotRandom::UnitValue(), first);
    EXPECT_EQ(SlotRandom::UnitValue(), second);
    SlotRandom::SeedAll(10);
    EXPECT_NE(SlotRandom::UnitValue(), first) << "another seed, another draw";
    for (int i = 0; i < 1000; ++i) {
        const float draw = SlotRandom::UnitValue();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LE(draw, 1.0f);
    }
}

TEST(SubtractiveRandomTest, DrawsStayInTheirRanges) {
    SubtractiveRandom random(-7);
    for (int i = 0; i < 10000; ++i) {
        const auto wide = random.next(-2'000'000'000, 2'000'000'000);
        EXPECT_GE(wide, -2'000'000'000);
        EXPECT_LT(wide, 2'000'000'000);
        const auto narrow = random.next(3, 7);
        EXPECT_GE(narrow, 3);
        EXPECT_LT(narrow, 7);
        const double unit = random.nextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
    }
    EXPECT_EQ(random.next(5, 5), 5);
}

TEST_F(RandomSetTest, WithoutReplacementEachIdComesOnceUntilReset) {
    RandomSet bag;
    bag.addIntRange(0, 4);
    for (int round = 0; round < 2; ++round) {
        std::multiset<std::int32_t> drawn;
        for (int i = 0; i < 5; ++i) drawn.insert(bag.roll());
        EXPECT_EQ(drawn, (std::multiset<std::int32_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(bag.count(), 0);
        EXPECT_EQ(bag.roll(), 0);
        EXPECT_EQ(bag.totalItemWeight(), 0);
        EXPECT_EQ(bag.totalUsedWeight(), 5);
        bag.reset();
        EXPECT_EQ(bag.count(), 5);
        EXPECT_EQ(bag.totalItemWeight(), 5);
    }
}

TEST_F(RandomSetTest, WeightsDecideTheOdds) {
    struct Case {
        bool unweighted;
        double expectedRatio;  // draws of 9 per draw of 7
    };
    for (const Case c : {Case{false, 3.0}, Case{true, 1.0}}) {
        RandomSet bag;
        bag.replacement = true;
        bag.add(7, 1);
        bag.add(9, 3);
        std::map<std::int32_t, int> counts;
        for (int i = 0; i < 40000; ++i) ++counts[bag.roll(c.unweighted)];
        EXPECT_EQ(counts.size(), 2u);
        EXPECT_NEAR(static_cast<double>(counts[9]) / counts[7], c.expectedRatio, 0.1);
        EXPECT_EQ(bag.count(), 2) << "replacement never changes the bag";
    }
}

TEST_F(RandomSetTest, ZeroWeights) {
    RandomSet mixed;
    mixed.replacement = true;
    mixed.add(3, 0);
    mixed.add(4, 5);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(mixed.roll(), 4);

    RandomSet allZero;
    allZero.add(3, 0);
    allZero.add(4, 0);
    EXPECT_EQ(allZero.roll(), 0);
    EXPECT_EQ(allZero.count(), 2);

    RandomSet withZeroId;
    withZeroId.add(0, 0);
    withZeroId.add(1, 0);
    EXPECT_EQ(withZeroId.roll(), 0);
    EXPECT_EQ(withZeroId.count(), 2) << "nothing was drawn, so the id 0 stays in the bag";
}

TEST_F(RandomSetTest, UseMovesWeightBetweenTotals) {
    RandomSet bag;
    bag.add(1, 4);
    bag.add(2, 6);
    bag.use(42);
    EXPECT_EQ(bag.totalItemWeight(), 10);
    bag.use(2);
    EXPECT_EQ(bag.totalItemWeight(), 4);
    EXPECT_EQ(bag.totalUsedWeight(), 6);
    EXPECT_EQ(bag.roll(), 1);
    bag.clear();
    EXPECT_EQ(bag.count(), 0);
    EXPECT_EQ(bag.totalUsedWeight(), 0);
}

TEST_F(RandomSetTest, AddingAnIdTwiceIsRefused) {
    engine::log::Capture log;
    RandomSet bag;
    EXPECT_TRUE(bag.add(5, 2));
    EXPECT_FALSE(bag.add(5, 9));
    EXPECT_EQ(bag.totalItemWeight(), 2);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

TEST_F(RandomSetTest, IntRanges) {
    RandomSet empty;
    empty.addIntRange(3, 2);
    EXPECT_EQ(empty.count(), 0);
    RandomSet single;
    single.addIntRange(2, 2);
    EXPECT_EQ(single.roll(), 2);

    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomSet::singleInRange(5, 5), 5);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(RandomSet::singleInRange(0, 3));
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(RandomSet::singleInRange(9, 2), 9);
    const auto full = RandomSet::singleInRange(INT32_MIN, INT32_MAX);
    (void)full;  // must not overflow
}

}  // namespace
}  // namespace zentorra
