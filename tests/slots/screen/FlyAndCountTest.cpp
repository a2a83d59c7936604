// Flights to a target and the count-up labels, on a fake clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/Spawner.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// Counts the arrivals it is told of, by message and by notification.
class Arrivals : public engine::Behaviour {
public:
    static constexpr NotificationName kLanded{"StarLanded"};
    int messages = 0;
    int notifications = 0;

protected:
    // The two counters have different reach: the message is answered only for the object this
    // component sits on, while the notification is heard from a poster on another object. That
    // lets a test tell the two kinds of report apart.
    void Awake() override {
        Answers(FlyToTarget::kDestinationReached, &Arrivals::Reached);
        ObserveNotification(*this, kLanded, &Arrivals::Posted);
    }

private:
    void Reached() { ++messages; }
    void Posted() { ++notifications; }
};

class Flights : public testing::AppFixture {
protected:
    // Echo is a global log setting, so the destructor turns it back on; otherwise the tests that
    // run later in the same process would stay silent.
    Flights() { engine::log::SetEcho(false); }
    ~Flights() override { engine::log::SetEcho(true); }

    // The object is moved before the component is added, so FlyToTarget never sees it anywhere but
    // at its starting position.
    static FlyToTarget& Flyer(Vec3 at) {
        GameObject& object = GameObject::Create("Star");
        Transform::Of(object).SetPosition(at);
        return object.AddComponent<FlyToTarget>();
    }
    static Vec3 At(const FlyToTarget& flyer) {
        return Transform::Of(flyer.gameObject()).position();
    }
    static Transform& Point(const char* name, Vec3 at) {
        Transform& point = Transform::Of(GameObject::Create(name));
        point.SetPosition(at);
        return point;
    }
    // Time moves in steps of 0.05 s. Waits for an arrival therefore run at least 0.05 s past the
    // nominal end, so that a flight finishing one step late has still landed when it is checked.
    void Run(double seconds) { world.RunFor(seconds, 0.05); }
};

// Compares each axis with a small tolerance, since positions come from float interpolation and
// need not match to the last bit.
void ExpectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
    EXPECT_NEAR(actual.z, expected.z, 1e-3F);
}

// A spawner's switch makes one flyer from the template, at the path's first point, flying.
TEST_F(Flights, ASpawnerLaunchesOneFlyerAlongItsPathEachTimeItsSwitchIsSet) {
    engine::RegisterTemplate("prefabs/Tests/SpawnedStar",
                             [](GameObject& root) { root.AddComponent<FlyToTarget>().time = 1; });
    GameObject& holder = GameObject::Create("Holder");
    auto& spawner = GameObject::Create("Spawner").AddComponent<Spawner>();
    spawner.flyerTemplate = "prefabs/Tests/SpawnedStar";
    spawner.parent = &holder;
    spawner.path = {{-100, 0, 0}, {0, 80, 0}, {300, 50, 0}};
    Run(0.2);
    EXPECT_TRUE(holder.Children().empty()) << "nothing until the switch is set";
    spawner.spawnNow = true;
    // One frame is enough for the spawner to see the switch, clear it and launch. Because it
    // clears the switch itself, the 1.1 s that follow add no second child.
    world.StepFrames(1);
    EXPECT_FALSE(spawner.spawnNow);
    ASSERT_EQ(holder.Children().size(), 1u);
    FlyToTarget& flyer = *holder.Children()[0]->GetComponent<FlyToTarget>();
    EXPECT_TRUE(flyer.IsFlying());
    Run(1.1);
    ExpectAt(At(flyer), {300, 50, 0});
    EXPECT_EQ(holder.Children().size(), 1u) << "one set, one flyer";

    // A direct call launches without the switch or a frame, and returns the flyer already placed
    // at the path's first point.
    FlyToTarget* next = spawner.Spawn();
    ASSERT_NE(next, nullptr);
    ExpectAt(At(*next), {-100, 0, 0});
    EXPECT_EQ(holder.Children().size(), 2u);
}

TEST_F(Flights, ASpawnerWhoseTemplateMakesNoFlyerLeavesNothing) {
    engine::RegisterTemplate("prefabs/Tests/NotAFlyer", [](GameObject&) {});
    auto& spawner = GameObject::Create("Spawner").AddComponent<Spawner>();
    spawner.path = {{0, 0, 0}, {10, 0, 0}};
    engine::log::Capture log;
    // The first template builds an object with no FlyToTarget on it, the second was never
    // registered. Neither may leave a child behind; with no parent set, the spawner's own object
    // is where one would be looked for.
    for (const char* name : {"prefabs/Tests/NotAFlyer", "prefabs/Tests/Missing"}) {
        SCOPED_TRACE(name);
        spawner.flyerTemplate = name;
        spawner.spawnNow = true;
        world.StepFrames(2);
        EXPECT_TRUE(spawner.gameObject().Children().empty());
    }
    EXPECT_TRUE(log.Contains("Spawner: \"prefabs/Tests/NotAFlyer\" makes no flying object"));
}

TEST_F(Flights, TwoPointsFlyStraightAndEndExactlyOnTheSecondAfterDelayAndTime) {
    FlyToTarget& star = Flyer({0, 0, 0});
    auto& receiver = GameObject::Create("Bar").AddComponent<Arrivals>();
    star.time = 1;
    star.flyDelay = 0.5F;
    star.Fly({{0, 0, 0}, {200, 100, 0}}, &receiver.gameObject());
    // With a delay of 0.5 s and a flight of 1 s, the star has not moved at 0.5 s, is halfway at
    // (100, 50) at 1.0 s, and has arrived by 1.55 s. The receiver hears of it only at the end.
    Run(0.5);
    ExpectAt(At(star), {0, 0, 0});
    Run(0.5);
    ExpectAt(At(star), {100, 50, 0});
    EXPECT_EQ(receiver.messages, 0);
    Run(0.55);
    ExpectAt(At(star), {200, 100, 0});
    EXPECT_EQ(receiver.messages, 1);
    EXPECT_FALSE(star.IsFlying());

    // A later flight without a receiver still reports to the one given before.
    star.Fly({{200, 100, 0}, {0, 0, 0}});
    Run(2.1);
    EXPECT_EQ(receiver.messages, 2);
}

TEST_F(Flights, APathFromScenePointsMirrorsItsEndsAndASingleDestinationFliesStraight) {
    FlyToTarget& star = Flyer({10, 0, 0});
    Transform& a = Point("A", {50, 80, 0});
    Transform& b = Point("B", {100, 20, 0});
    star.SetFlyPath({&a, &b});
    // The star's own position (10, 0) is put in as the start, and each end gets one more point,
    // its neighbour mirrored through it. Before the start: 2 * (10, 0) - (50, 80) = (-30, -80).
    // After the end: 2 * (100, 20) - (50, 80) = (150, -40). The flight itself runs between the
    // inner points, from index 1 to the one before last.
    const std::vector<Vec3> expected = {
        {-30, -80, 0}, {10, 0, 0}, {50, 80, 0}, {100, 20, 0}, {150, -40, 0}};
    ASSERT_EQ(star.targets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectAt(star.targets[i], expected[i]);

    // A new path replaces the old one entirely. One destination gives just start and end, with no
    // mirrored points, which is the two-point form that flies straight.
    star.SetFlyPath({&b});
    ASSERT_EQ(star.targets.size(), 2U);
    ExpectAt(star.targets[0], {10, 0, 0});
    ExpectAt(star.targets[1], {100, 20, 0});
    star.time = 1;
    star.Fly(star.targets);
    Run(1.05);
    ExpectAt(At(star), {100, 20, 0});
}

TEST_F(Flights, RandomOffsetsMoveOnlyTheInnerDestinations) {
    FlyToTarget& star = Flyer({0, 0, 0});
    star.randomizePathPoint = {30, 30, 0};
    Transform& a = Point("A", {50, 80, 0});
    Transform& b = Point("B", {100, 20, 0});
    star.SetFlyPath({&a, &b});
    ASSERT_EQ(star.targets.size(), 5U);
    // Index 2 is the first destination, after the mirrored point and the start. The offset only
    // adds, from 0 up to 30 on each axis, so x lies in 50 to 80 and y in 80 to 110. The last
    // destination stays exact, or the star would miss its target.
    const Vec3 moved = star.targets[2];
    EXPECT_GE(moved.x, 50);
    EXPECT_LE(moved.x, 80);
    EXPECT_GE(moved.y, 80);
    EXPECT_LE(moved.y, 110);
    ExpectAt(star.targets[3], {100, 20, 0});
}

TEST_F(Flights, FlyingOnEnableWaitsTwiceTheDelayAndReplaysTheSamePath) {
    FlyToTarget& star = Flyer({0, 0, 0});
    GameObject& object = star.gameObject();
    // Switched off while the fields are set, because the flight begins on enabling and must find
    // the path, the delay and the time already in place.
    object.SetActive(false);
    star.flyOnEnable = true;
    star.flyDelay = 0.5F;
    star.time = 1;
    star.transformPath = {&Point("Target", {100, 0, 0})};
    object.SetActive(true);
    // Twice the 0.5 s delay is 1 s of waiting: at 0.95 s the star still stands at its start, at
    // 1.55 s it is under way, and by 2.55 s the 1 s flight is over.
    Run(0.95);
    ExpectAt(At(star), {0, 0, 0});
    Run(0.6);
    EXPECT_GT(At(star).x, 1);
    Run(1);
    ExpectAt(At(star), {100, 0, 0});

    // Enabling again puts the star back at the start of the stored path at once. Were the path
    // built anew, it would begin at (100, 0, 0), where the last flight ended.
    object.SetActive(false);
    object.SetActive(true);
    ExpectAt(At(star), {0, 0, 0});
    ASSERT_EQ(star.targets.size(), 2U) << "the path is built once";
}

TEST_F(Flights, ArrivalTellsTheObjectPostsItsNotificationAndTurnsTransparent) {
    auto& listener = GameObject::Create("Listener").AddComponent<Arrivals>();
    GameObject& object = GameObject::Create("Spark");
    // Inactive while it is put together, so that the sprite, the counter and the flyer are all
    // present and the alpha option is set before the object is first enabled.
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    auto& own = object.AddComponent<Arrivals>();
    auto& spark = object.AddComponent<FlyToTarget>();
    spark.setAlphaToZeroOnComplete = true;
    object.SetActive(true);
    world.StepFrames(1);
    spark.time = 0.5F;
    spark.Fly({{0, 0, 0}, {10, 0, 0}});
    Run(0.6);
    EXPECT_EQ(own.messages, 1);
    EXPECT_EQ(listener.notifications, 0) << "no name, no notification";
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);

    // The name is given only for the second flight, so the first shows that an empty name posts
    // nothing while the object's own message still goes out.
    spark.postNotificationOnReached = std::string(Arrivals::kLanded.Text());
    object.SetActive(false);
    // Enabling the object again is what brings the sprite back from alpha 0 to 1; without it the
    // second flight would be invisible.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    spark.Fly({{0, 0, 0}, {10, 0, 0}});
    Run(0.6);
    EXPECT_EQ(listener.notifications, 1);
}

TEST_F(Flights, APathOfFewerThanTwoPointsArrivesAtOnce) {
    for (const std::vector<Vec3>& path : {std::vector<Vec3>{}, std::vector<Vec3>{{40, 40, 0}}}) {
        FlyToTarget& star = Flyer({0, 0, 0});
        auto& own = star.gameObject().AddComponent<Arrivals>();
        // The arrival is reported inside Fly itself, so no time is run before the checks. A single
        // point still moves the star there; an empty path has no point to move to.
        star.Fly(path);
        EXPECT_EQ(own.messages, 1) << path.size() << " points";
        if (!path.empty()) ExpectAt(At(star), path.front());
    }
}

TEST_F(Flights, AnArrivalPlaysTheDestinationGlowAndWithoutOneLogsIt) {
    GameObject& bare = GameObject::Create("Coin");
    engine::log::Capture log;
    // This part must come before the tagged object below exists, since the missing target is what
    // it checks. Play has to cope with finding nothing and only log it.
    bare.AddComponent<PlayCoinHighlight>().Play();
    EXPECT_TRUE(log.Contains("CoinDestinationParticle object not found"));
    EXPECT_TRUE(log.Contains("ain't no particle"));

    GameObject& credits = GameObject::Create("Credits");
    // The highlight finds the glow by this tag and not by a reference, so the tag on the target
    // and the one looked up must stay the same text.
    credits.SetTag("CoinDestinationParticle");
    auto& glow = credits.AddComponent<engine::ui::ParticleSystem>();
    GameObject& coin = GameObject::Create("Coin");
    // The highlight sits on the flying object itself, where the arrival message is delivered; that
    // message is what makes it play the glow, once per flight.
    coin.AddComponent<PlayCoinHighlight>();
    auto& flight = coin.AddComponent<FlyToTarget>();
    flight.time = 0.2F;
    flight.Fly({{0, 0, 0}, {5, 5, 0}});
    Run(0.3);
    EXPECT_EQ(glow.playCount(), 1);
}

// --- count-up labels ---

class Counts : public Flights {
protected:
    // The object is inactive while countUpOnEnable is turned off, because enabling it with the
    // flag still set would start a count the test did not ask for.
    CountUpLabel& Counter() {
        GameObject& object = GameObject::Create("Total");
        object.SetActive(false);
        auto& label = object.AddComponent<CountUpLabel>();
        label.countUpOnEnable = false;
        object.SetActive(true);
        return label;
    }
    static std::string Shown(CountUpLabel& label) { return label.uiLabel->text(); }
};

TEST_F(Counts, ACountRunsForItsDurationEndsExactlyAndRestartsFromTheValueShown) {
    CountUpLabel& total = Counter();
    total.countDuration = 2;
    total.prefixString = "WIN ";
    total.SetText(Decimal(1000));
    Run(1);
    EXPECT_TRUE(total.IsCounting());
    // During a count startValue follows the number on show, which is what lets a later SetText go
    // on from there. Halfway through 2 s towards 1000 it is near 500; the wide range leaves room
    // for frame steps.
    const Decimal halfway = total.startValue;
    EXPECT_GT(halfway, Decimal(400));
    EXPECT_LT(halfway, Decimal(600));

    total.SetText(Decimal(3000));  // from what is shown, over a whole count again
    // The new count takes the full 2 s again, whatever the first had left: still running at 1.95
    // s, done by 2.1 s.
    Run(1.95);
    EXPECT_TRUE(total.IsCounting());
    Run(0.15);
    EXPECT_FALSE(total.IsCounting());
    EXPECT_EQ(total.startValue, Decimal(3000));
    EXPECT_EQ(Shown(total), "WIN 3,000");
}

TEST_F(Counts, TargetsAtOrBelowTheStartAndCountsOfNoLengthShowTheTargetAfterTheDelay) {
    struct Case {
        const char* name;
        Decimal start;
        Decimal target;
        float duration;
    };
    // The count only goes upwards. From 500 to 200, or with a length of 0 or less, there is
    // nothing to step through, so the target appears in one go; the start delay is still kept, and
    // the start value is shown until it has passed.
    const Case cases[] = {
        {"below", Decimal(500), Decimal(200), 2},
        {"equal", Decimal(500), Decimal(500), 2},
        {"no length", Decimal(0), Decimal(750), 0},
        {"negative length", Decimal(0), Decimal(750), -1},
    };
    for (const Case& c : cases) {
        CountUpLabel& total = Counter();
        total.startDelay = 0.5F;
        total.countDuration = c.duration;
        total.SetText(c.target, c.start);
        EXPECT_EQ(Shown(total), c.start.Format("#,##0")) << c.name;
        // With a delay of 0.5 s the label is read at 0.45 s, still the start, and at 0.55 s,
        // already the target. A duration of 2 s must not hold it back in the first two cases.
        Run(0.45);
        EXPECT_EQ(Shown(total), c.start.Format("#,##0")) << c.name;
        Run(0.1);
        EXPECT_EQ(Shown(total), c.target.Format("#,##0")) << c.name;
        EXPECT_FALSE(total.IsCounting()) << c.name;
    }
}

TEST_F(Counts, AnInactiveLabelRefusesWithAWarningAndInstantTextKeepsTheCount) {
    CountUpLabel& total = Counter();
    total.gameObject().SetActive(false);
    engine::log::Capture log;
    // The refused call must leave no count behind; the label is then enabled and given a fresh
    // one.
    total.SetText(Decimal(99));
    EXPECT_TRUE(log.Contains("inactive"));
    total.gameObject().SetActive(true);
    total.SetText(Decimal(1000));
    Run(0.5);
    // Only the text is replaced. The count goes on, so its next step writes over the instant text.
    total.SetTextInstant(Decimal(12345));
    EXPECT_EQ(Shown(total), "12,345");
    EXPECT_TRUE(total.IsCounting());
}

TEST_F(Counts, TheFormatLabelEasesToItsTargetAndTakesItAsItsStartAtOnce) {
    GameObject& object = GameObject::Create("Eased");
    object.SetActive(false);
    auto& eased = object.AddComponent<CountUpFormatLabel>();
    eased.countUpOnEnable = false;
    eased.formatString = "#,##0.00";
    eased.suffixString = " CR";
    object.SetActive(true);
    eased.countDuration = 1;
    eased.SetText(Decimal(2000), Decimal(0));
    // Unlike CountUpLabel, whose startValue moves with the count, this one takes the target as its
    // start as soon as it is set. A second SetText in mid-count would thus go on from 2000, not
    // from the number on show.
    EXPECT_EQ(eased.startValue, Decimal(2000));
    Run(1.05);
    EXPECT_EQ(eased.uiLabel->text(), "2,000.00 CR");
    // With true as the second argument the text changes in the same call, with the format string
    // applied but without the suffix: "5.00", not "5.00 CR".
    eased.SetText(Decimal(5), true);
    EXPECT_EQ(eased.uiLabel->text(), "5.00");
}

TEST_F(Counts, ACountingLabelStepsByOneUpOrDownAndStopsAtItsEnd) {
    struct Case {
        int start;
        int end;
        std::vector<std::string> shown;  // after the start, then after each 0.5 s
    };
    // The step's direction comes from comparing start and end. From 3 to 5 the reads give 3, 4, 5
    // and then 5 again, the last proving that it does not run past its end; from 7 to 7 it never
    // changes.
    const Case cases[] = {
        {3, 5, {"3", "4", "5", "5"}},
        {5, 3, {"5", "4", "3", "3"}},
        {7, 7, {"7", "7", "7", "7"}},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("Count");
        auto& text = object.AddComponent<engine::ui::UILabel>();
        auto& counting = object.AddComponent<CountingLabel>();
        counting.start = c.start;
        counting.end = c.end;
        counting.delay = 0.5F;
        counting.delayBetweenChange = 0.5F;
        // The fields are set after the component is added, and one frame then lets it write its
        // start value before the first read.
        world.StepFrames(1);
        for (const std::string& expected : c.shown) {
            EXPECT_EQ(text.text(), expected) << c.start << " to " << c.end;
            Run(0.5);
        }
        // The text alone could hide a repeating call that changes nothing any more, so this checks
        // that the call itself has been cancelled.
        EXPECT_FALSE(counting.IsInvoking("updateLabel")) << c.start << " to " << c.end;
    }
}

}  // namespace
}  // namespace zentorra
