// The win boxes over a machine's reels: their reel-by-reel entry in the line colours, the lines
// they record, the line cycle lighting and dimming them, holds, hides, lightning paths and the
// stars and sparks that fly from the cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "slots/SlotTestSupport.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/WinBoxes.h"
#include "slots/screen/WinMessages.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Vec3;

// Every test here starts from a freshly built machine scene. The boxes come from that scene's
// singleton, so the scene has to be built before boxes_ is read. The log echo is off for the
// length of a test and the destructor turns it back on.
class WinBoxesTest : public testing::AppFixture {
protected:
    WinBoxesTest() {
        engine::log::SetEcho(false);
        testing::BuildTessel1Scene(world);
        // The machine screen's own boxes, made once its reels exist.
        boxes_ = WinBoxes::Instance();
    }
    ~WinBoxesTest() override { engine::log::SetEcho(true); }

    // The lookup's result is dereferenced unchecked, so this is for reels 0 to 4 and rows 0 to 2;
    // a cell outside the grid gives null and needs the raw call.
    WinBoxHighlighter& Box(int reel, int row) { return *boxes_->GetWinBoxHighlighter(reel, row); }
    // Reads the alpha the sprite has at this moment, so a test that expects a finished tint has to
    // run the clock past it first.
    static float Alpha(const WinBoxHighlighter& box) {
        return box.gameObject().GetComponent<engine::ui::UISprite>()->alpha();
    }
    static LinesManager& Lines() { return *LinesManager::Instance(); }
    // Steps of 0.01 s are finer than the gaps between the reels' entries, so a check can fall
    // between two neighbouring reels.
    void Run(double seconds) { world.RunFor(seconds, 0.01); }

    // Points at the scene's component; the fixture neither makes nor deletes it.
    WinBoxes* boxes_ = nullptr;
};

TEST_F(WinBoxesTest, TheGridHasABoxPerCellScaledForTheRowsAndStartsHidden) {
    ASSERT_EQ(boxes_->reelWinBoxes.size(), 5U);
    ASSERT_EQ(boxes_->reelWinBoxes[0].size(), 3U);
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_FALSE(Box(reel, row).showing);
            EXPECT_FALSE(Box(reel, row).topSymbol->ActiveSelf());
        }
    }
    // Reels count from 0, so 5 is the first index past the grid. The lookup answers null for it.
    EXPECT_EQ(boxes_->GetWinBoxHighlighter(5, 0), nullptr);
}

// Each box frames its own cell: centred on the cell the reels draw, as wide as the cell and
// 8 taller, never reaching the next row (150 apart).
TEST_F(WinBoxesTest, EachBoxFramesTheCellTheReelsDrawAndNoMore) {
    struct Case {
        int reel, row;
        float left, top, right, bottom;
    };
    // y grows upwards, so top is the larger number. Row 0 runs from 224 down to 76, which is 148
    // high round a centre of 150; row 1 starts at 74, which leaves a gap of 2 between the boxes.
    // The width is 140, from -70 to 70 on the middle reel.
    const Case cases[] = {
        {0, 0, -415.6F, 224, -275.6F, 76},
        {2, 0, -70, 224, 70, 76},
        {4, 0, 275.6F, 224, 415.6F, 76},
        {0, 1, -415.6F, 74, -275.6F, -74},
        {2, 1, -70, 74, 70, -74},
        {4, 1, 275.6F, 74, 415.6F, -74},
        {0, 2, -415.6F, -76, -275.6F, -224},
        {2, 2, -70, -76, 70, -224},
        {4, 2, 275.6F, -76, 415.6F, -224},
    };
    ReelsManager& reels = *ReelsManager::Instance();
    for (const Case& each : cases) {
        const engine::ui::Transform& box =
            engine::ui::Transform::Of(Box(each.reel, each.row).gameObject());
        // World points are in the root's units; the rectangles in the reel area's pixels.
        const Vec3 placed = box.position();
        // The symbol object the reels really draw is the reference, so a box that drifted from its
        // cell fails here even if its rectangle still matched the table.
        const Vec3 cell =
            engine::ui::Transform::Of(reels.GetSymbolObject(each.reel, each.row)->gameObject())
                .position();
        // A box's local scale is its size in pixels and its local position is its centre, so an
        // edge lies half the scale away: on reel 0 the centre is -345.6 and the width 140, giving
        // a left edge of -415.6.
        const Vec3 at = box.localPosition();
        const Vec3 size = box.localScale();
        SCOPED_TRACE(::testing::Message() << "cell " << each.reel << "," << each.row);
        EXPECT_NEAR(placed.x, cell.x, 1e-4F);
        EXPECT_NEAR(placed.y, cell.y, 1e-4F);
        EXPECT_NEAR(at.x - size.x / 2, each.left, 0.5F);
        EXPECT_NEAR(at.y + size.y / 2, each.top, 0.5F);
        EXPECT_NEAR(at.x + size.x / 2, each.right, 0.5F);
        EXPECT_NEAR(at.y - size.y / 2, each.bottom, 0.5F);
    }
}

TEST_F(WinBoxesTest, HidingTheWinningLinesHidesTheirBoxes) {
    for (int reel = 0; reel < 5; ++reel) boxes_->AddWinBox(reel, 1, 1, true);
    Lines().AddFlashingLine(1);
    // Half a second outlasts the last reel's entry at 0.2 s, so the hide below meets boxes on
    // screen and not boxes still waiting.
    Run(0.5);
    ASSERT_TRUE(Box(4, 1).showing);
    // The hide goes through the lines manager and not through the boxes, which proves that the one
    // passes it on to the other. No frame runs before the checks, so the boxes must go at once.
    Lines().HideWinningLines();
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_FALSE(Box(reel, 1).showing) << "reel " << reel;
        EXPECT_FALSE(Box(reel, 1).topSymbol->ActiveSelf()) << "reel " << reel;
    }
    EXPECT_FALSE(boxes_->darkened);
}

TEST_F(WinBoxesTest, LineBoxesEnterReelByReelInTheirLinesColourAndScattersAtOnce) {
    for (int reel = 0; reel < 5; ++reel) boxes_->AddWinBox(reel, 1, 1, true);
    boxes_->AddWinBox(4, 2, 0, true);
    world.StepFrames(1);
    EXPECT_TRUE(Box(4, 2).showing) << "a scatter box does not wait";
    EXPECT_TRUE(Box(0, 1).showing);
    EXPECT_FALSE(Box(1, 1).showing);
    // The entries are 0.05 s apart: reel 2 comes at 0.1 s and reel 3 at 0.15 s. This stops the
    // clock between the two.
    Run(0.11);
    EXPECT_TRUE(Box(2, 1).showing);
    EXPECT_FALSE(Box(3, 1).showing);
    Run(0.1);
    EXPECT_TRUE(Box(4, 1).showing) << "reel 4 at 0.2 s";
    // Gives reel 2's box further time after its entry, so the colour compared is the one it
    // settles on.
    Run(0.1);
    const auto colour = Lines().GetLineColor(1);
    const auto sprite = Box(2, 1).gameObject().GetComponent<engine::ui::UISprite>()->color();
    EXPECT_FLOAT_EQ(sprite.r, colour.r);
    EXPECT_FLOAT_EQ(sprite.g, colour.g);
    EXPECT_FLOAT_EQ(sprite.a, colour.a);
    EXPECT_TRUE(boxes_->darkened);
}

TEST_F(WinBoxesTest, ACellOnThreeLinesRecordsThreeAndTheCycleLightsAndDimsIt) {
    const auto present = [this] {
        for (int line : {2, 5, 9}) boxes_->AddWinBox(0, 0, line, true);
        boxes_->AddWinBox(1, 1, 7, true);
        Run(0.1);
    };
    present();
    // The lines are kept in the order they were added. This is checked before the loop, which
    // hides and presents the win anew.
    EXPECT_EQ(Box(0, 0).lineConnections, (std::vector<int>{2, 5, 9}));
    // One line on screen at a time, each long enough for the 0.25 s tint. Hiding the winning
    // lines hides their boxes too, so each turn presents the win again.
    for (const auto& [line, alpha] :
         {std::pair{2, 1.0F}, std::pair{5, 1.0F}, std::pair{7, 0.5F}, std::pair{2, 1.0F}}) {
        Lines().HideWinningLines();
        present();
        Lines().AddFlashingLine(line);
        Run(0.6);
        // Guards the alphas below: were another line flashing by now, they would be judged against
        // the wrong line.
        ASSERT_EQ(Lines().GetCurrentFlashingLine(), line);
        EXPECT_FLOAT_EQ(Alpha(Box(0, 0)), alpha) << "line " << line;
        // The top symbol follows the light: active on a box of the flashing line, inactive on a
        // dimmed one.
        EXPECT_EQ(Box(0, 0).topSymbol->ActiveSelf(), alpha == 1.0F) << "line " << line;
        EXPECT_FLOAT_EQ(Alpha(Box(1, 1)), line == 7 ? 1.0F : 0.5F) << "line " << line;
    }
    EXPECT_TRUE(Box(0, 0).showing);
}

TEST_F(WinBoxesTest, AHideDropsBoxesStillWaitingAndForgetsTheColour) {
    boxes_->AddWinBox(4, 0, 1, true);
    // Reel 4's box is due at 0.2 s, so at 0.05 s it is still waiting. The 0.3 s after the hide
    // carries the clock well past its due time, when a wait that had not been cancelled would show
    // it.
    Run(0.05);
    boxes_->HideAll();
    Run(0.3);
    EXPECT_FALSE(Box(4, 0).showing) << "the last spin's box never shows on the next";
    EXPECT_FALSE(boxes_->darkened);

    boxes_->AddWinBox(0, 0, 1, true);
    Run(0.1);
    // The second half starts from a box that its line has lit and tinted, so there is a colour to
    // forget.
    Lines().AddFlashingLine(1);
    Run(0.5);
    boxes_->HideAll();
    EXPECT_FLOAT_EQ(Alpha(Box(0, 0)), 0);
    // The box stores a colour of its own beside the sprite's. Both alphas must be 0 after a hide,
    // since a leftover in the stored one would carry over to the next time the box is lit.
    EXPECT_FLOAT_EQ(Box(0, 0).color.a, 0) << "a box lit again by line 1 lights in full";
}

TEST_F(WinBoxesTest, AHeldCellKeepsItsTopSymbolThroughAHideAndStartsItsEffectOnce) {
    boxes_->LockSymbol(2, 2, true);
    WinBoxHighlighter& held = Box(2, 2);
    EXPECT_TRUE(held.topSymbol->ActiveSelf());
    // Copied before the marker overwrites it, for the comparison with the machine's symbol at the
    // end.
    const std::string shown = held.lastItem;
    // A start effect writes the symbol's name into lastItem, so a marker that survives the second
    // hold shows that no effect ran.
    held.lastItem = "marker";
    boxes_->LockSymbol(2, 2, true);
    EXPECT_EQ(held.lastItem, "marker") << "a second hold plays no start effect";
    // A hide ends the box's showing state but passes over the top symbol while the hold lasts.
    boxes_->HideAll();
    EXPECT_TRUE(held.topSymbol->ActiveSelf());
    EXPECT_FALSE(held.showing);
    // Letting go is tested together with a hide: after both, the top symbol has to be gone.
    boxes_->LockSymbol(2, 2, false);
    boxes_->HideAll();
    EXPECT_FALSE(held.topSymbol->ActiveSelf());
    EXPECT_EQ(shown, SlotsEngine::Instance()->machine()->GetSymbol(2, 2));
}

// The path is drawn at random, from 4 to 9 points between the ends, so the test holds it to bounds
// and not to fixed values.
TEST_F(WinBoxesTest, ALightningPathEndsOnBothEndsAndJittersWithinATenthAtTheMiddle) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{500, 200, 0};
    // The straight distance, about 538.5. The jitter allowed is a share of it.
    const float distance = std::sqrt(500.0F * 500 + 200 * 200);
    // Twenty draws give the random count and offsets a chance to reach their extremes.
    for (int draw = 0; draw < 20; ++draw) {
        const auto path = WinBoxes::CreateLightningPath(a, b, 4, 9);
        // Both ends are doubled, which adds 4 points: 4 inner points make 8 and 9 make 13.
        ASSERT_GE(path.size(), 8U);
        ASSERT_LE(path.size(), 13U);
        EXPECT_EQ(path[0].x, a.x);
        EXPECT_EQ(path[1].x, a.x) << "doubled, so the spline meets the cell";
        EXPECT_EQ(path[path.size() - 2].x, b.x) << "doubled, so the spline meets the target";
        EXPECT_EQ(path.back().y, b.y);
        // Takes the two doubled ends off again, leaving the number of inner points this draw
        // chose.
        const int k = static_cast<int>(path.size()) - 4;
        for (int i = 1; i <= k; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(k + 1);
            // The allowance is 0 at the ends and a tenth of the distance halfway. With 4 inner
            // points the first has t = 0.2, so the factor is 1 - 0.6 = 0.4 and the limit about
            // 21.5: x may lie from 78.5 to 121.5 round the straight line's 100. The last term
            // takes up rounding.
            const float limit = (1 - std::abs(2 * t - 1)) * distance * 0.1F + 1e-3F;
            // Inner point i stands at index i + 1, because the doubled start fills indices 0 and
            // 1.
            EXPECT_LE(std::abs(path[static_cast<std::size_t>(i + 1)].x - 500 * t), limit);
        }
    }
    // Without inner points there is no spline to steady, so the ends are not doubled and the path
    // is just the two of them.
    EXPECT_EQ(WinBoxes::CreateLightningPath(a, b, 0, 0).size(), 2U);
    // This helper adds each end once: two inner points make 4, none make 2.
    EXPECT_EQ(WinBoxes::StartAndEndPath(a, b, {{1, 1, 0}, {2, 2, 0}}).size(), 4U);
    EXPECT_EQ(WinBoxes::StartAndEndPath(a, b, {}).size(), 2U);
}

using testing::ArrivalReceiver;

// Where its flyer stands when it lands (the flyer goes in the same frame).
class LandingRecorder : public engine::Behaviour {
public:
    // Points at a variable of the test, which must outlive the flyer. Null means the landing is
    // not recorded.
    Vec3* landed = nullptr;

protected:
    void Awake() override {
        // The flyer tells its own object when it arrives, so the recorder has to be added to the
        // flyer itself and not to the receiver.
        Answers(FlyToTarget::kDestinationReached, &LandingRecorder::DestinationReached);
    }

private:
    void DestinationReached() {
        if (landed != nullptr) *landed = engine::ui::Transform::Of(gameObject()).position();
    }
};

// The tests count flyers against a number taken beforehand and read new ones from the end of this
// list, so they rely on the newest standing last.
std::vector<FlyToTarget*> Flyers() {
    return engine::FindObjectsOfType<FlyToTarget>();
}

TEST_F(WinBoxesTest, AStarFliesFromItsCellToTheTargetTellsTheReceiverAndIsGoneOnArrival) {
    const Vec3 target{300, 250, 0};
    // One receiver serves both rounds, the straight and the bent flight, so it ends with 2
    // arrivals.
    auto& receiver = world.Spawn<ArrivalReceiver>("Receiver");
    const std::size_t before = Flyers().size();
    for (const bool bend : {false, true}) {
        boxes_->CreateFlyingStarEffect(1, 2, target, "", &receiver.gameObject(), 0.6F, bend,
                                       engine::tween::Ease::InOutQuad);
        const std::vector<FlyToTarget*> flying = Flyers();
        ASSERT_EQ(flying.size(), before + 1);
        FlyToTarget& star = *flying.back();
        EXPECT_EQ(star.gameObject().Parent(), boxes_->FlyingStarParentObject())
            << "under the free-spin screen's flying-stars panel";
        const Vec3 cell = engine::ui::Transform::Of(Box(1, 2).gameObject()).position();
        // Read before a frame runs, while the star is still where it was made.
        const Vec3 start = engine::ui::Transform::Of(star.gameObject()).position();
        EXPECT_FLOAT_EQ(start.x, cell.x);
        EXPECT_FLOAT_EQ(start.y, cell.y);
        // A value that is not the target, so a landing that was never reported fails the
        // comparison below.
        Vec3 landed{-1, -1, -1};
        star.gameObject().AddComponent<LandingRecorder>().landed = &landed;
        // The flight takes 0.6 s; the tenth over lets the arrival and the removal happen.
        Run(0.7);
        EXPECT_FLOAT_EQ(landed.x, target.x) << "bend " << bend;
        EXPECT_FLOAT_EQ(landed.y, target.y) << "bend " << bend;
        EXPECT_EQ(Flyers().size(), before) << "removed by its template";
    }
    EXPECT_EQ(receiver.arrivals, 2);
}

TEST_F(WinBoxesTest, SparksFlyByLightningInTheirTimeRangeAndVerdaneSparksInFourTenths) {
    const Vec3 target{-400, 300, 0};
    struct Case {
        const char* name;
        bool verdane;
        double shortest;
        double longest;
    };
    // The power-up sparks draw their time from a range, while the Verdane sparks have one fixed
    // time, so both of its bounds are 0.4.
    for (const Case c : {Case{"power-up", false, 0.03, 0.16}, Case{"Verdane", true, 0.4, 0.4}}) {
        auto& receiver = world.Spawn<ArrivalReceiver>("Receiver");
        const std::size_t before = Flyers().size();
        if (c.verdane) {
            // This effect takes no receiver. One is spawned all the same, and its count must stay
            // at 0.
            boxes_->CreateFlyingVerdaneEffect(3, 0, target);
        } else {
            boxes_->CreateFlyingPowerUpEffect(3, 0, target, &receiver.gameObject());
        }
        const std::vector<FlyToTarget*> flying = Flyers();
        // One call sends three sparks, and the receiver is told once for each.
        ASSERT_EQ(flying.size(), before + 3) << c.name;
        for (std::size_t i = before; i < flying.size(); ++i) {
            EXPECT_GE(flying[i]->time, c.shortest - 1e-6) << c.name;
            EXPECT_LE(flying[i]->time, c.longest + 1e-6) << c.name;
            // 8 is 4 inner points plus the two doubled ends, the shortest lightning path with
            // inner points checked above.
            EXPECT_GE(flying[i]->targets.size(), 8U) << c.name << ": a lightning path";
            EXPECT_FLOAT_EQ(flying[i]->targets.back().x, target.x) << c.name;
        }
        Run(c.longest + 0.1);
        EXPECT_EQ(Flyers().size(), before) << c.name << ": every spark removed";
        EXPECT_EQ(receiver.arrivals, c.verdane ? 0 : 3) << c.name;
    }
}

TEST_F(WinBoxesTest, AStarsAmountShowsAfterItsFlightAndAgainAfterALaterSpark) {
    WinMessage& message = *FreeSpinUI::Instance()->additionalSpinsMessage;
    boxes_->CreateFlyingStarEffect(0, 0, {0, 200, 0}, "+5", nullptr, 0.5F, true,
                                   engine::tween::Ease::InOutQuad);
    // The flight lasts 0.5 s, so at 0.4 s the star is still in the air. The next run ends at 0.55
    // s plus the message's own delay.
    Run(0.4);
    EXPECT_NE(message.messageLabel->text(), "+5") << "not before the star lands";
    Run(0.15 + message.messageShowDelay);
    EXPECT_EQ(message.messageLabel->text(), "+5");
    // Emptied so that the "+5" read at the end can't be the one left from the star.
    message.messageLabel->SetText("");
    // Both ends of the range are set to 0.1 s, so the spark's random time becomes a known one.
    boxes_->flyTime = {0.1F, 0.1F};
    // A spark carries no text, so what shows after it is the amount kept from the star. The null
    // receiver means nobody is told of the arrival.
    boxes_->CreateFlyingPowerUpEffect(0, 0, {0, 200, 0}, nullptr);
    Run(0.15 + message.messageShowDelay);
    EXPECT_EQ(message.messageLabel->text(), "+5") << "kept until the next star";
}

// Any template flies: it pops where the cell is for the pop's time, swelling and settling back,
// then flies in its own time; a free spin's amount shows once it has landed.
TEST_F(WinBoxesTest, AGenericFlyerPopsAtItsCellThenFliesAndAFreeSpinsAmountShowsOnLanding) {
    const Vec3 target{-300, 280, 0};
    WinMessage& message = *FreeSpinUI::Instance()->additionalSpinsMessage;
    SlotsEngine::Instance()->machine()->spinType = SpinType::FREESPIN;
    for (const bool bend : {false, true}) {
        // Clears the "+3" of the round before, which would otherwise fail the check that nothing
        // shows before the landing.
        message.messageLabel->SetText("");
        auto& receiver = world.Spawn<ArrivalReceiver>("Receiver");
        const std::size_t before = Flyers().size();
        boxes_->CreateFlyingGenericEffect(boxes_->flyingStarPrefab, 2, 1, target, "+3",
                                          &receiver.gameObject(), bend, 0.4F,
                                          engine::tween::Ease::Linear);
        const std::vector<FlyToTarget*> flying = Flyers();
        ASSERT_EQ(flying.size(), before + 1);
        GameObject& flyer = flying.back()->gameObject();
        const Vec3 cell = engine::ui::Transform::Of(Box(2, 1).gameObject()).position();
        // Taken before the first frame, while the pop has not yet changed the scale.
        const Vec3 rest = engine::ui::Transform::Of(flyer).localScale();
        float largest = 0;
        // Covers the first 0.7 s of the pop in steps of 0.01 s, holding the flyer to its cell at
        // each one and keeping the largest scale seen.
        for (int step = 0; step < 70; ++step) {
            Run(0.01);
            largest = std::max(largest, engine::ui::Transform::Of(flyer).localScale().x);
            const Vec3 at = engine::ui::Transform::Of(flyer).position();
            ASSERT_FLOAT_EQ(at.x, cell.x) << "still popping at " << step;
            ASSERT_FLOAT_EQ(at.y, cell.y) << "still popping at " << step;
        }
        EXPECT_GT(largest, rest.x * 1.2F) << "it swells";
        Vec3 landed{-1, -1, -1};
        flyer.AddComponent<LandingRecorder>().landed = &landed;
        Run(0.1);  // the pop has ended: the flight is under way
        EXPECT_NEAR(engine::ui::Transform::Of(flyer).localScale().x, rest.x, 1e-3F);
        EXPECT_NE(message.messageLabel->text(), "+3") << "not before it lands";
        // The flight ends in this run and the template removes the flyer, so from here on its
        // place is read from the recorder and not from the object.
        Run(0.4 + message.messageShowDelay);
        EXPECT_FLOAT_EQ(landed.x, target.x) << "bend " << bend;
        EXPECT_FLOAT_EQ(landed.y, target.y) << "bend " << bend;
        EXPECT_EQ(receiver.arrivals, 1);
        EXPECT_EQ(Flyers().size(), before) << "removed by its template";
        EXPECT_EQ(message.messageLabel->text(), "+3");
    }
}

TEST_F(WinBoxesTest, AGenericFlyerThatCannotFlyStaysAtItsCell) {
    // A template with a sprite but no FlyToTarget: it can be shown and popped but has nothing to
    // fly with.
    engine::RegisterTemplate("prefabs/Test/Badge",
                             [](GameObject& root) { root.AddComponent<engine::ui::UISprite>(); });
    boxes_->CreateFlyingGenericEffect("prefabs/Test/Badge", 0, 0, {0, 300, 0}, "", nullptr, false,
                                      0.3F, engine::tween::Ease::Linear);
    // The made object carries the last part of the template's path as its name.
    GameObject* badge = boxes_->FlyingStarParentObject()->FindChild("Badge");
    ASSERT_NE(badge, nullptr);
    // Longer than the pop, which ends before 0.8 s, and the 0.3 s flight together, so a badge that
    // could move would have left its cell.
    Run(1.5);
    const Vec3 cell = engine::ui::Transform::Of(Box(0, 0).gameObject()).position();
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(*badge).position().x, cell.x);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(*badge).position().y, cell.y);
}

// A machine with mini-game symbols: ReelsOne.
class MiniGameStartTest : public testing::AppFixture {
protected:
    // The order matters. The scene brings up the app, and a frame is stepped before the slots
    // engine is dereferenced. The machine is chosen next, because the game scene is then built for
    // it, and a last frame lets the new components start.
    MiniGameStartTest() {
        engine::log::SetEcho(false);
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = "ReelsOne";
        world.StepFrames(1);
        SlotsEngine::Instance()->SetMachine(MachineType::ReelsOne, 1);
        BuildSlotsGameScene();
        world.StepFrames(1);
    }
    ~MiniGameStartTest() override { engine::log::SetEcho(true); }
};

TEST_F(MiniGameStartTest, AMiniGameSymbolsBoxSetsOffTheStartBurstAtItsCellAndNoOtherBoxDoes) {
    SlotMachine& machine = *SlotsEngine::Instance()->machine();
    WinBoxes& boxes = *WinBoxes::Instance();
    engine::ui::ParticleSystem& burst = *GameControlUI::Instance()->stairwayStartPos;
    // The plain symbol goes first, so a burst set off by just any box would already be counted
    // when the mini-game symbol comes.
    machine.SetSymbol(1, 0, "04");
    boxes.AddWinBox(1, 0, 0, true);
    world.StepFrames(1);
    EXPECT_EQ(burst.playCount(), 0);

    machine.SetSymbol(2, 2, SlotMachine::SYMBOL_MINIGAME);
    // Makes sure the machine took the symbol, since the burst is judged by what the machine holds
    // in the cell.
    ASSERT_EQ(machine.GetSymbol(2, 2), SlotMachine::SYMBOL_MINIGAME);
    boxes.AddWinBox(2, 2, 0, true);
    world.StepFrames(1);
    EXPECT_EQ(burst.playCount(), 1);
    EXPECT_GT(burst.particleCount(), 0);
    const auto& place = engine::ui::Transform::Of(burst.gameObject());
    const Vec3 cell = *ReelsManager::Instance()->GetSymbolPosition(2, 2, 2);
    EXPECT_NEAR(place.position().x, cell.x, 1e-4F);
    EXPECT_NEAR(place.position().y, cell.y, 1e-4F);
    // x and y follow the cell in world units, while the depth is a fixed local value of the
    // burst's own.
    EXPECT_FLOAT_EQ(place.localPosition().z, -193);
}

}  // namespace
}  // namespace zentorra
