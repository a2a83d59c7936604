/*
 * Drives whole spins on a headless machine screen and checks what the reels view does with them:
 * timing, order of notifications, sounds, win display, paylines and the rating prompt. A press
 * goes to ReelsManager, the engine works out the result, SpinTimeline notes each notification, and
 * RunSpin steps frames until the view is idle again. Results are forced and the view is seeded, so
 * runs repeat. The line tests reuse the same fixture but mostly call LinesManager directly, and
 * the last two tests need no scene at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ads/RatingsFlow.h"
#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Lifetime.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/net/Reachability.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "progression/features/FeatureLocker.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/LineMaker.h"
#include "slots/screen/LinesManager.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/ReelsOverrideScaleByLevelName.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/WinPresentation.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;
using State = ReelsManager::SpinState;

// Each notification of a spin with the game time at which it came.
class SpinTimeline : public engine::Behaviour {
public:
    struct Entry {
        std::string name;
        double time;
    };
    std::vector<Entry> entries;
    // Runs on the engine's spin start before the view sees it: the result can be shaped here.
    std::function<void()> shapeResult;

    // Two steps belong together: Answers ties a name to a method, AddObserver subscribes to the
    // notification. A further event needs an entry in both lists and a method that adds it.
    void Awake() override {
        Answers("OnSlotsEngine_SpinStarted", &SpinTimeline::EngineStarted);
        Answers("OnSpinStarted", &SpinTimeline::Started);
        Answers("OnSlotsEngine_Postspin", &SpinTimeline::Postspin);
        Answers("OnSlotsEngine_SpinEnded", &SpinTimeline::EngineEnded);
        Answers("OnSpinEnded", &SpinTimeline::Ended);
        for (const NotificationName name :
             {notification::OnSlotsEngine_SpinStarted, notification::OnSpinStarted,
              notification::OnSlotsEngine_Postspin, notification::OnSlotsEngine_SpinEnded,
              notification::OnSpinEnded}) {
            NotificationCenter::DefaultCenter()->AddObserver(Self(), name);
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries) names.push_back(entry.name);
        return names;
    }
    // Gives the time of the first entry with this name, or -1 when none has come, so ">= 0" means
    // "has happened". After a second spin it still gives the first spin's time.
    double TimeOf(const std::string& name) const {
        for (const Entry& entry : entries) {
            if (entry.name == name) return entry.time;
        }
        return -1;
    }

private:
    void Add(const char* name) { entries.push_back({name, engine::Time::time()}); }
    // The entry is added before the callback runs, so anything the callback posts lands behind it
    // in the list.
    void EngineStarted() {
        Add("OnSlotsEngine_SpinStarted");
        if (shapeResult) shapeResult();
    }
    void Started() { Add("OnSpinStarted"); }
    void Postspin() { Add("OnSlotsEngine_Postspin"); }
    void EngineEnded() { Add("OnSlotsEngine_SpinEnded"); }
    void Ended() { Add("OnSpinEnded"); }
};

class ReelsManagerTest : public testing::AppFixture {
protected:
    // The order counts: the scene is loaded first, the machine and its forced result are set
    // before the screen is built, and the hooks go in last, once the screen is up.
    ReelsManagerTest() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = "Tessel1";
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        slots().SetMachine(MachineType::Tessel1, 1);
        slots().debugForceFixed = true;
        // One symbol for each of the five reels. Tests rely on this giving a win, so those that
        // check payouts, coins or lines depend on it.
        slots().debugFixedResults = {"10", "10", "10", "10", "10"};
        // Observing before the view, so nested posts are seen in the order they are made.
        timeline = &world.Spawn<SpinTimeline>("Timeline");
        BuildSlotsGameScene();
        world.StepFrames(1);
        // A fixed seed makes the view's random draws, such as the choice of a spin loop, the same
        // in every run.
        manager().SeedView(7);
        // The screen's side of a win, as the reels view hands it over.
        MachineScreenHooks hooks;
        hooks.openBigWin = [] { return true; };  // a big-win window with coin stacks
        hooks.playCoinStacks = [this](const Decimal& amount, bool) {
            coinStackAmounts.push_back(amount);
        };
        hooks.addWinBox = [this](int reel, int row, int line, bool) {
            winBoxes.push_back({reel, row, line});
        };
        SetMachineScreenHooks(std::move(hooks));
    }

    // Both lists grow over all spins of a test. A test that cares about one moment clears them
    // first or spins once.
    std::vector<Decimal> coinStackAmounts;
    std::vector<std::array<int, 3>> winBoxes;

    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    ReelsManager& manager() { return *ReelsManager::Instance(); }

    // Times are absolute game times; -1 stays when the change was not seen, as for a locked reel
    // that never turns.
    struct ReelTimes {
        double stop = -1;
        double settle = -1;
    };
    // Steps until the view is idle again (at most 10 s), noting when each reel stops and settles.
    std::vector<ReelTimes> RunSpin(const std::function<void()>& eachFrame = {}) {
        std::vector<ReelTimes> times(manager().ReelCount());
        // Starting from spinning means a reel that is idle from the outset records no settle time,
        // because settling is noted just on the step from stopping to idle.
        std::vector<Reel::ReelState> last(times.size(), Reel::ReelState::spinning);
        world.RunUntil(
            [&] {
                for (std::size_t i = 0; i < times.size(); ++i) {
                    const Reel::ReelState now = manager().GetReel(i).State();
                    // A change seen now is dated with the time noted at the end of the previous
                    // look. The caller therefore sets previousTime before the press, or the first
                    // value is stale.
                    if (now == Reel::ReelState::stopping && last[i] != now)
                        times[i].stop = previousTime;
                    if (now == Reel::ReelState::idle && last[i] == Reel::ReelState::stopping) {
                        times[i].settle = previousTime;
                    }
                    last[i] = now;
                }
                previousTime = engine::Time::time();
                if (eachFrame) eachFrame();
                // The second condition holds for good after a test's first spin, so later calls
                // end on Idle alone. They must come after a press has already taken the view out
                // of Idle.
                return manager().GetSpinState() == State::Idle &&
                       timeline->TimeOf("OnSpinEnded") >= 0;
            },
            600);
        return times;
    }

    // Compares sprite names with the machine's symbols without a suffix, so a blurred sprite left
    // in a cell would fail too.
    void ExpectShownCellsEqualTheMachine() {
        for (int reel = 0; reel < machine().numberOfReels; ++reel) {
            for (int row = 0; row < machine().numberOfRows; ++row) {
                auto sprite = manager().GetSymbolObject(reel, row);
                ASSERT_TRUE(sprite);
                EXPECT_EQ(sprite->spriteName(), machine().GetSymbol(reel, row))
                    << "reel " << reel << " row " << row;
            }
        }
    }

    SpinTimeline* timeline = nullptr;
    // Shared between RunSpin and its callers: the test sets the starting time, RunSpin moves it on
    // at every look.
    double previousTime = 0;
};

TEST_F(ReelsManagerTest, ReelsStopInOrderSettleAndEndTheSpinAfterThePayout) {
    ASSERT_EQ(manager().ReelCount(), 5u);
    ExpectShownCellsEqualTheMachine();
    const double start = engine::Time::time();
    previousTime = start;
    manager().SpinButtonPressed();
    // Read without stepping a frame, so the press itself must change the state.
    EXPECT_EQ(manager().GetSpinState(), State::Windup);
    const auto times = RunSpin();

    constexpr double kFrame = engine::HeadlessWorld::kFrameTime;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Reel 0 stops 0.8 s after the press and each next one 0.3 s later, so reel 4 stops at 0.8
        // + 4 * 0.3 = 2.0 s. Settling takes another 0.54 s, which puts the last reel at rest at
        // 2.54 s. One and a half frames of slack cover the stepping.
        const double expectedStop = 0.8 + 0.3 * static_cast<double>(k);
        EXPECT_NEAR(times[k].stop - start, expectedStop, 1.5 * kFrame) << "reel " << k;
        EXPECT_NEAR(times[k].settle - times[k].stop, 0.54, 1.5 * kFrame) << "reel " << k;
    }
    EXPECT_EQ(timeline->Names(),
              (std::vector<std::string>{"OnSlotsEngine_SpinStarted", "OnSpinStarted",
                                        "OnSlotsEngine_Postspin", "OnSlotsEngine_SpinEnded",
                                        "OnSpinEnded"}));
    // The engine ends its spin first; the view holds its own end back by 0.2 s. Other tests count
    // on this gap.
    EXPECT_NEAR(timeline->TimeOf("OnSpinEnded") - timeline->TimeOf("OnSlotsEngine_SpinEnded"), 0.2,
                1.5 * kFrame);
    EXPECT_EQ(manager().GetSpinState(), State::Idle);
    EXPECT_GT(machine().finalCreditPayout, Decimal()) << "five 10s were forced";
    ExpectShownCellsEqualTheMachine();
    EXPECT_EQ(std::count(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                         std::string("reels.stop")),
              5);
    // The price comes from the bet level of the spin itself, which need not equal the level
    // selected now.
    const Decimal price = machine().PlayPriceForBetLevel(machine().spinBetLevel);
    // Being last in the list shows that the win sound comes after all five stops.
    EXPECT_EQ(manager().soundsPlayed.back(), machine().bigWin ? "bigWinSound" : "midWinSound")
        << "five 10s pay well over twice";
    ASSERT_EQ(coinStackAmounts.size(), 1u);
    EXPECT_EQ(coinStackAmounts[0],
              WinPresentation::CoinStackAmount(machine().finalCreditPayout, price));
    // Every cell of every paying line gets its box, with the line's 1-based number.
    std::size_t expected = 0;
    // A row below zero means that the line has no winning cell on that reel, so it gets no box. A
    // line that wins on three of five reels would add 3 to the count.
    for (std::size_t line = 0; line < machine().lineCreditValues.size(); ++line) {
        if (machine().lineCreditValues[line] <= Decimal()) continue;
        for (const int row : machine().lineWinningSymbols[line]) expected += row >= 0 ? 1 : 0;
    }
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(winBoxes.size(), expected);
    EXPECT_TRUE(std::all_of(winBoxes.begin(), winBoxes.end(),
                            [](const std::array<int, 3>& box) { return box[2] >= 1; }));
}

TEST_F(ReelsManagerTest, ASpinInTheFirstFrameShowsEveryRingUntilItsReelStops) {
    // The fixture's frame started the view; the rings' first hide is still a frame away.
    manager().SpinButtonPressed();
    // Half a second lies between the end of the wind-ups and the first stop at 0.8 s, so all five
    // reels are turning at this point.
    world.RunFor(0.5);
    for (std::size_t k = 0; k < manager().ReelCount(); ++k) {
        // Ring and strip take turns: while the ring is opaque the resting strip is hidden, and
        // after the stop it is the other way round.
        EXPECT_EQ(manager().GetReel(k).RingPanel().alpha(), 1.0f) << "reel " << k;
        EXPECT_FALSE(manager().GetReel(k).GetSymbolStrip(true).Shown()) << "reel " << k;
    }
    RunSpin();
    for (std::size_t k = 0; k < manager().ReelCount(); ++k) {
        EXPECT_EQ(manager().GetReel(k).RingPanel().alpha(), 0.0f) << "reel " << k;
        EXPECT_TRUE(manager().GetReel(k).GetSymbolStrip(true).Shown()) << "reel " << k;
    }
}

TEST_F(ReelsManagerTest, TheStoppedWindowDrawsExactlyTheMachinesVisibleSymbols) {
    manager().SpinButtonPressed();
    RunSpin();
    engine::render::DrawList frame;
    engine::ui::FillDrawList(frame);
    std::vector<std::string> drawn;
    for (const auto& command : frame.commands) {
        // The draw list mixes kinds of commands; get_if gives null for those that are not quads.
        // Quads without a sprite name are not symbols and are passed over.
        const auto* quad = std::get_if<engine::render::Quad>(&command);
        if (quad != nullptr && !quad->sprite.empty()) drawn.push_back(quad->sprite);
    }
    std::vector<std::string> expected;
    for (int reel = 0; reel < machine().numberOfReels; ++reel) {
        for (int row = 0; row < machine().numberOfRows; ++row) {
            expected.push_back(machine().GetSymbol(reel, row));
        }
    }
    // Sorting makes the draw order irrelevant but keeps duplicates, so a symbol drawn twice, or
    // one extra row, still breaks the comparison.
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected) << "no row outside the window, no ring, no old strip";
}

TEST_F(ReelsManagerTest, ANearHitAfterReel2HoldsTheReelsToItsRightAndStopsThemTogether) {
    // Set on the engine's spin start, which the timeline hears before the view, so the view
    // already plans its stops around the near hit.
    timeline->shapeResult = [this] { machine().nearHitAfterReel = 2; };
    const double start = engine::Time::time();
    previousTime = start;
    manager().SpinButtonPressed();
    bool waitingShown = false;
    const auto times = RunSpin([&] {
        // Reel 2 stops at 0.8 + 2 * 0.3 = 1.4 s and the waiting reels at 1.4 + 1.66 = 3.06 s, so
        // the stretch from 1.5 to 3.0 s lies wholly inside the wait. The flag is set anew on each
        // frame, so the last one in that stretch decides.
        if (engine::Time::time() - start > 1.5 && engine::Time::time() - start < 3.0) {
            waitingShown = manager().GetReel(3).NearHitEffectShown() &&
                           manager().GetReel(4).NearHitEffectShown();
        }
    });
    EXPECT_TRUE(waitingShown) << "the waiting reels show their border effect";
    constexpr double kFrame = engine::HeadlessWorld::kFrameTime;
    EXPECT_NEAR(times[2].stop - start, 1.4, 1.5 * kFrame);
    // Both reels share one stop time, where a plain spin would stop them 0.3 s apart.
    for (std::size_t k : {3u, 4u}) {
        EXPECT_NEAR(times[k].stop - times[2].stop, 1.66, 1.5 * kFrame) << "reel " << k;
    }
    EXPECT_EQ(std::count(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                         std::string("reels.spinLongerAnticipation")),
              3);
    ExpectShownCellsEqualTheMachine();
}

TEST_F(ReelsManagerTest, ALockedReelStaysStillAndShowsTheMachinesColumn) {
    timeline->shapeResult = [this] {
        // One flag per reel, and a nonzero flag locks it. The lock is set after the result is
        // drawn up but before the view starts its reels.
        machine().reelsLocked.assign(5, 0);
        machine().reelsLocked[1] = 1;
    };
    manager().SpinButtonPressed();
    world.StepFrames(2);
    EXPECT_EQ(manager().GetReel(1).State(), Reel::ReelState::idle);
    // The count leaves out the locked reel. If it were included, the view would wait for a settle
    // report that does not come.
    EXPECT_EQ(manager().ReelsSpinning(), 4);
    RunSpin();
    EXPECT_EQ(timeline->Names().back(), "OnSpinEnded");
    ExpectShownCellsEqualTheMachine();
}

TEST_F(ReelsManagerTest, ASpinWithEveryReelLockedIsHandedBackAtOnce) {
    timeline->shapeResult = [this] { machine().reelsLocked.assign(5, 1); };
    manager().SpinButtonPressed();
    // No frame has passed since the press: with nothing to wait for, the view hands the spin back
    // inside the same call.
    EXPECT_EQ(timeline->Names(),
              (std::vector<std::string>{"OnSlotsEngine_SpinStarted", "OnSpinStarted",
                                        "OnSlotsEngine_Postspin", "OnSlotsEngine_SpinEnded"}));
    EXPECT_EQ(manager().GetSpinState(), State::EndOfSpin) << "never stuck in Windup";
    // Just longer than the 0.2 s between the engine's end and the view's end of a spin.
    world.RunFor(0.25);
    EXPECT_EQ(manager().GetSpinState(), State::Idle);
    EXPECT_EQ(timeline->Names().back(), "OnSpinEnded");
}

TEST_F(ReelsManagerTest, AStoredPaidSpinStartsByItself0Point8SecondsAfterSetUp) {
    // The old screen must be gone before a second one is built, since the tests reach the manager
    // through a single instance. The timeline hangs on an object of its own and lives on.
    engine::Destroy(manager().gameObject().Root());  // the whole machine screen goes
    world.StepFrames(1);
    // The stored levels carry the machine's name in their keys and must be in place before
    // SetMachine is called.
    prefs().SetString("Tessel1_betLevel", "200");
    prefs().SetString("Tessel1_lineLevel", "30");
    ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
    ASSERT_EQ(machine().NextToken(), SpinType::NORMAL);
    // Read after SetMachine and compared as soon as the reels start, before a win could change the
    // balance.
    const Decimal balance = App::Player()->credits();
    BuildSlotsGameScene();
    world.StepFrames(1);  // set-up
    const double setUp = engine::Time::time();
    // The limit of 120 frames is 2 s; the start is due after 0.8 s, or 48 frames.
    world.RunUntil([] { return ReelsManager::Instance()->GetSpinState() != State::Idle; }, 120);
    EXPECT_NEAR(engine::Time::time() - setUp, 0.8, 1.5 / 60);
    EXPECT_EQ(App::Player()->credits(), balance) << "the stored spin was paid before";
    RunSpin();
    EXPECT_EQ(timeline->Names().back(), "OnSpinEnded");
}

TEST_F(ReelsManagerTest, TheWinIsPresentedAtThePriceOfTheSpinThatWon) {
    // The selected bet moves far up while the reels spin.
    timeline->shapeResult = [this] { slots().betLevelSelection = Decimal(1000000); };
    manager().SpinButtonPressed();
    RunSpin();
    const Decimal paid = machine().PlayPriceForBetLevel(machine().spinBetLevel);
    // A guard for the test itself: were both prices equal, the checks below could not tell which
    // one was used.
    ASSERT_NE(paid, machine().currentPlayPrice());
    ASSERT_EQ(coinStackAmounts.size(), 1u);
    EXPECT_EQ(coinStackAmounts[0],
              WinPresentation::CoinStackAmount(machine().finalCreditPayout, paid));
    EXPECT_NE(coinStackAmounts[0], WinPresentation::CoinStackAmount(machine().finalCreditPayout,
                                                                    machine().currentPlayPrice()))
        << "the case tells the two prices apart";
}

TEST_F(ReelsManagerTest, SpinDirectionsCycleFromTheSecondPatternAndAnEmptyListIsSkipped) {
    // Each pattern holds one direction per reel. The second one reverses reels 1 and 3 and leaves
    // the others as they were, so reel 1 tells the patterns apart and reel 0 serves as the
    // control.
    manager().spinDirectionsNormal = {{{1, 1, 1, 1, 1}}, {{1, -1, 1, -1, 1}}};
    manager().SpinButtonPressed();
    EXPECT_EQ(manager().GetReel(1).SpinDirection(), -1) << "the counter grows before use";
    EXPECT_GT(manager().GetReel(1).RotationStep(), 0.0f) << "a reversed reel turns the other way";
    EXPECT_LT(manager().GetReel(0).RotationStep(), 0.0f);
    RunSpin();
    ExpectShownCellsEqualTheMachine();

    manager().SpinButtonPressed();
    // Two patterns have been counted through, so the choice wraps round to index 0.
    EXPECT_EQ(manager().GetReel(1).SpinDirection(), 1) << "back to the first pattern";
    RunSpin();

    // With no pattern to choose from, the view must neither divide by the list's size nor reset
    // the reels; reel 1 keeps the 1 from the spin before.
    manager().spinDirectionsNormal.clear();
    manager().SpinButtonPressed();
    EXPECT_EQ(manager().GetReel(1).SpinDirection(), 1) << "the last directions stay";
    RunSpin();
    EXPECT_EQ(timeline->Names().back(), "OnSpinEnded");
}

TEST_F(ReelsManagerTest, APayingSpinShowsItsLastWinAndATriggerBoxesItsFreeSpinSymbols) {
    std::vector<Decimal> lastWins;
    std::vector<std::array<int, 4>> boxes;  // reel, row, line, full effect
    MachineScreenHooks hooks;
    hooks.updateLastWin = [&lastWins](const Decimal& amount) { lastWins.push_back(amount); };
    hooks.addWinBox = [&boxes](int reel, int row, int line, bool full) {
        boxes.push_back({reel, row, line, full ? 1 : 0});
    };
    SetMachineScreenHooks(std::move(hooks));
    // Asks for a free-spin trigger on top of the forced 10s, so the same spin both pays and
    // triggers.
    slots().debugForceFreespin = true;
    manager().SpinButtonPressed();
    // Stops at the post-spin notification, well before the view ends the spin, so the boxes found
    // here belong to the trigger.
    world.RunUntil([this] { return timeline->TimeOf("OnSlotsEngine_Postspin") >= 0; }, 600);
    slots().debugForceFreespin = false;
    ASSERT_TRUE(machine().freespinFeatureTriggered);
    std::size_t shown = 0;
    for (int reel = 0; reel < machine().numberOfReels; ++reel) {
        for (int row = 0; row < machine().numberOfRows; ++row) {
            if (machine().slotResults(reel, row) != "bo") continue;
            ++shown;
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::array<int, 4>{reel, row, 0, 0}),
                      boxes.end())
                << "reel " << reel << " row " << row;
        }
    }
    EXPECT_GE(shown, 3u);
    world.RunUntil([this] { return timeline->TimeOf("OnSpinEnded") >= 0; }, 600);
    ASSERT_GT(machine().finalCreditPayout, Decimal()) << "five 10s were forced";
    // Comparing the whole list also shows that the amount was handed over once and not counted up
    // or repeated.
    EXPECT_EQ(lastWins, std::vector<Decimal>{machine().lastWin});
    machine().ClearTokens();
}

TEST_F(ReelsManagerTest, EachSpinPlaysOneOfItsLoopsAndAnEmptyListNone) {
    // Counts sounds by the prefix "loop", so it covers both names used below, while stops and win
    // sounds stay out.
    const auto loops = [this] {
        return std::count_if(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                             [](const std::string& name) { return name.starts_with("loop"); });
    };
    manager().spinLoopsSounds.clear();
    manager().SpinButtonPressed();
    RunSpin();
    EXPECT_EQ(loops(), 0);
    manager().spinLoopsSounds = {"loopA", "loopB"};
    for (int spin = 1; spin <= 12; ++spin) {
        manager().SpinButtonPressed();
        // Checked right after the press: the loop is added at once, and one per spin makes the
        // count equal to the spin's number.
        EXPECT_EQ(loops(), spin);
        RunSpin();
    }
    const auto count = [this](const char* name) {
        return std::count(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                          std::string(name));
    };
    // With even draws, one of the two would be missing from 12 spins in 2 of 4096 runs. The seeded
    // view keeps the outcome the same each time.
    EXPECT_GT(count("loopA"), 0) << "drawn, not always the first";
    EXPECT_GT(count("loopB"), 0);
}

// What reaches the sound manager is the scene's bank: the loop while the reels turn, faded out
// once they have stopped, the stops rising from the first sound on every spin, then the win's.
TEST_F(ReelsManagerTest, ASpinsSoundsPlayThroughTheScenesBank) {
    // The recording holds every effect started so far in a growing list, and apart from that the
    // loops still sounding, keyed by voice.
    auto& heard = *engine::audio::SoundManager::Instance().recording();
    const auto clipsFrom = [&heard](std::size_t first) {
        std::vector<std::string> clips;
        for (std::size_t i = first; i < heard.effects().size(); ++i) {
            clips.push_back(heard.effects()[i].clip);
        }
        return clips;
    };
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // Marks where this spin's effects begin. The loop is the first of them, which is why this
        // index finds its voice below.
        const std::size_t first = heard.effects().size();
        bool loopedWhileTurning = false;
        bool fading = false;
        manager().SpinButtonPressed();
        RunSpin([&] {
            // A loop that is no longer in the table has ended, and there is nothing more to learn
            // from this frame.
            const auto loop = heard.loops().find(heard.effects()[first].voice);
            if (loop == heard.loops().end()) return;
            if (manager().GetSpinState() == State::Spin) loopedWhileTurning = true;
            // A value strictly between 0 and 1 proves a gradual fade; a loop cut off at once would
            // skip it.
            if (loop->second > 0 && loop->second < 1) fading = true;
        });
        const std::string win = machine().bigWin ? "win_big" : "win_mid";
        // The win's coin leaves its cell with the star's sound, as the win sound starts.
        EXPECT_EQ(clipsFrom(first), (std::vector<std::string>{
                                        "spin_loop", "reel_stop_1", "reel_stop_2", "reel_stop_3",
                                        "reel_stop_4", "reel_stop_5", "get_star", win}));
        EXPECT_TRUE(heard.effects()[first].loops);
        EXPECT_TRUE(loopedWhileTurning);
        EXPECT_TRUE(fading);
        world.RunFor(manager().spinLoopsfadeOutTime);  // the fade outlasts the spin's end
        EXPECT_TRUE(heard.loops().empty()) << "stopped at the end of its fade";
    }
}

TEST_F(ReelsManagerTest, AQuickStopCutsTheSpinLoopAtOnceAndLeavingTheMachineToo) {
    auto& heard = *engine::audio::SoundManager::Instance().recording();
    manager().SpinButtonPressed();
    world.RunFor(0.5);
    ASSERT_EQ(heard.loops().size(), 1u);
    // The second press turns the spin into a quick stop. The loop must be gone before the next
    // frame, without the usual fade.
    manager().SpinButtonPressed();
    EXPECT_TRUE(heard.loops().empty());
    RunSpin();
    manager().SpinButtonPressed();
    world.RunFor(0.5);
    ASSERT_EQ(heard.loops().size(), 1u);
    engine::Destroy(manager().gameObject());
    // Destroying takes effect with the next frame, and the loop has to end with the manager, since
    // no other object here would stop it.
    world.StepFrames(1);
    EXPECT_TRUE(heard.loops().empty());
}

TEST_F(ReelsManagerTest, AQuickStopStopsReelKAfterStopDelayTimesK) {
    previousTime = engine::Time::time();
    manager().SpinButtonPressed();
    world.RunFor(0.5);  // every wind-up has ended
    ASSERT_EQ(manager().GetSpinState(), State::Spin);
    const double press = engine::Time::time();
    manager().SpinButtonPressed();
    manager().SpinButtonPressed();  // a second press does nothing more
    // Times are measured from the second press, so the clock used by RunSpin is set back to it.
    previousTime = press;
    const auto times = RunSpin();
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Reel 0 rests 0.54 s after the press, reel 4 after 4 * 0.018 + 0.54 = 0.612 s. The 0.018
        // is the default stopDelay, so a changed default changes this line.
        EXPECT_NEAR(times[k].settle - press, 0.018 * static_cast<double>(k) + 0.54, 1.5 / 60)
            << "reel " << k;
    }
    EXPECT_EQ(timeline->Names().back(), "OnSpinEnded");
}

TEST_F(ReelsManagerTest, AStraySettledReportAfterTheHandBackPaysNothingTwice) {
    manager().SpinButtonPressed();
    RunSpin();
    const Decimal balance = App::Player()->credits();
    const auto count = timeline->entries.size();
    // Sends by hand the report a reel gives when it settles. The view is idle by now, so it must
    // not hand the spin back to the engine again.
    manager().ReelChangedSpinningState(false);
    world.RunFor(1.0);
    EXPECT_EQ(timeline->entries.size(), count);
    EXPECT_EQ(App::Player()->credits(), balance);
}

TEST_F(ReelsManagerTest, SymbolPositionsOutsideTheReelsGiveNoneAndALogLine) {
    engine::log::Capture log;
    // Row 7 and reel 9 lie outside the grid: the answer is empty, and each request leaves an error
    // line.
    EXPECT_FALSE(manager().GetSymbolPosition(0, 7).has_value());
    EXPECT_FALSE(manager().GetSymbolObject(9, 0));
    EXPECT_GE(log.Count(engine::log::Level::Error), 2u);
    // Reels -1 and 5 are allowed here: they mean a point beside the outer reel, moved outwards by
    // the third argument.
    const auto left = manager().GetSymbolPosition(-1, 1, 50);
    const auto first = manager().GetSymbolPosition(0, 1);
    const auto top = manager().GetSymbolPosition(0, 0);
    const auto bottom = manager().GetSymbolPosition(0, 2);
    const auto right = manager().GetSymbolPosition(5, 1, 50);
    const auto last = manager().GetSymbolPosition(4, 1);
    // All six must hold a value before any is read below.
    ASSERT_TRUE(left && first && top && bottom && right && last);
    const auto [windowLeft, windowRight] = manager().WindowEdges();
    // An offset of 50 goes far past the screen and is cut back to the window's edge, while 0.1
    // fits and is kept in full.
    EXPECT_NEAR(left->x, windowLeft, 1e-4) << "no further out than the window";
    EXPECT_NEAR(right->x, windowRight, 1e-4);
    EXPECT_NEAR(manager().GetSymbolPosition(-1, 1, 0.1f)->x, first->x - 0.1f, 1e-4);
    EXPECT_NEAR(manager().GetSymbolPosition(5, 1, 0.1f)->x, last->x + 0.1f, 1e-4);
    EXPECT_NEAR(first->x - windowLeft, windowRight - last->x, 1e-4);
    // Makes sure that the 0.1 used above really stays inside the window and is not cut itself.
    EXPECT_GT(first->x - windowLeft, 0.1f);
    EXPECT_NEAR(first->x, -last->x, 1e-4) << "the reels are centred";
    EXPECT_GT(top->y - first->y, 0.0f);
    EXPECT_NEAR(top->y - first->y, first->y - bottom->y, 1e-4) << "rows evenly spaced";
    EXPECT_NEAR(first->y, 0, 1e-4) << "the middle row at the centre";
}

TEST_F(ReelsManagerTest, TheForcedWinningLineShowsOverItsCellsAfterTheSpin) {
    manager().SpinButtonPressed();
    RunSpin();
    LinesManager& lines = *LinesManager::Instance();
    ASSERT_EQ(lines.LineCount(), static_cast<std::size_t>(machine().numberOfLines()));
    // Flashing lines are numbered from 1 and 0 means none, whereas LineShown and Line count from
    // 0. Hence the minus one in the lines that follow.
    const int flashing = lines.GetCurrentFlashingLine();
    ASSERT_GT(flashing, 0) << "five 10s won on a line";
    EXPECT_TRUE(lines.LineShown(flashing - 1));
    EXPECT_GT(machine().lineCreditValues[static_cast<std::size_t>(flashing - 1)], Decimal());
    const auto& points = lines.Line(0).points();
    ASSERT_EQ(points.size(), 7u) << "reels + 2 points";
    // Half a column, turned from grid units into the pixels in which line points are stored.
    const float halfColumn =
        manager().reelDisplayConfig.gridColumnWidth / 2 * ReelsManager::kUnitsPerCell;
    EXPECT_NEAR(points[0].x, points[1].x - halfColumn, 0.5)
        << "the line starts left of reel 0, at the window's edge";
    // 720 / 129 is 5.58, cut down to 5, which gives a width of 17.5.
    EXPECT_FLOAT_EQ(lines.Line(0).width(), 3.5f * 5) << "720 / 129 = 5";
    manager().SpinButtonPressed();
    EXPECT_FALSE(lines.LineShown(flashing - 1)) << "hidden at the next spin";
}

// A big win asks for a rating when the ratings flow may prompt: its window is queued behind the
// big-win window, and shows once that one closes.
class BigWinRatingsTest : public ReelsManagerTest {
protected:
    // Sets up the rating conditions other than the connection: the feature data is loaded, the
    // level is 10 and no rating is stored. Each test sets the connection itself. The monolith
    // templates are registered before the monolith is first asked for.
    BigWinRatingsTest() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        AddFeatureLocker(engine::GameObject::Create("FeatureLocker"),
                         "data/features/GameLobby.json");
        RegisterRatingsFlowWindow();
        App::Player()->level = 10;
        engine::Prefs::Current().SetInt(RatingsFlow::kHasRatedKey, 0);
    }
    // The window may not have been made yet, so a null flow counts as not shown, just like an
    // inactive one.
    bool RatingsShown() {
        RatingsFlow* flow = ConnectionlessPopupManager::GetWindow<RatingsFlow>();
        return flow != nullptr && flow->gameObject().ActiveSelf();
    }
    void SpinBigWin() {
        manager().SpinButtonPressed();
        RunSpin();
        ASSERT_TRUE(machine().bigWin) << "five 10s are a big win";
        // The prompt goes through the popup queue, so a few frames pass before its window can be
        // seen.
        world.StepFrames(3);
    }
};

// One row of the conditions under which a prompt is due; the name appears in failure messages.
struct RatingsCase {
    const char* name;
    bool online;
    int level;
    int hasRated;
    bool asks;
};

TEST_F(BigWinRatingsTest, ABigWinQueuesTheRatingsWindowOnlyWhenTheFlowMayPrompt) {
    // The first row meets every condition and each later row breaks a single one, so a failure
    // points at the condition that was ignored.
    const RatingsCase cases[] = {
        {"every condition holds", true, 10, 0, true},
        {"offline", false, 10, 0, false},
        {"below the feature level", true, 5, 0, false},
        {"already rated", true, 10, 1, false},
    };
    for (const RatingsCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Holds for one turn of the loop and is undone at its end, so the offline case does not
        // leak into the next.
        engine::net::ScopedReachability reachable(each.online);
        App::Player()->level = each.level;
        engine::Prefs::Current().SetInt(RatingsFlow::kHasRatedKey, each.hasRated);
        // The prompt leaves a mark in the preferences. Without deleting it, the first case would
        // decide the ones after it.
        engine::Prefs::Current().DeleteKey(RatingsFlow::kRatingPromptedKey);
        SpinBigWin();
        EXPECT_EQ(RatingsShown(), each.asks);
        // An open window would make the next case look as if it had asked. The frames after it let
        // the queue see that the window has closed.
        if (RatingsFlow* flow = ConnectionlessPopupManager::GetWindow<RatingsFlow>()) {
            flow->gameObject().SetActive(false);
        }
        world.StepFrames(3);
    }
}

TEST_F(BigWinRatingsTest, TheRatingsWindowWaitsForTheBigWinWindow) {
    engine::net::ScopedReachability reachable(true);
    engine::GameObject& bigWin =
        windows::AddChild(OtherWindowsManager::Instance()->gameObject(), "BigWin");
    windows::MakeWindowRoot(bigWin);
    MachineScreenHooks hooks;
    // Unlike the fixture's hook, this one really presents a window, so the rating prompt has
    // something to wait behind.
    hooks.openBigWin = [&bigWin] {
        ConnectionlessPopupManager::Instance()->Present(bigWin, 128, true);
        return false;
    };
    SetMachineScreenHooks(std::move(hooks));
    SpinBigWin();
    EXPECT_TRUE(bigWin.ActiveSelf());
    EXPECT_FALSE(RatingsShown());
    // Switching the window off is what closes it for the queue; the rating window follows within
    // three frames.
    bigWin.SetActive(false);
    world.StepFrames(3);
    EXPECT_TRUE(RatingsShown());
}

// The winning-line cycle on its own, over a machine's lines.
class LineCycleTest : public ReelsManagerTest {
protected:
    LinesManager& lines() { return *LinesManager::Instance(); }
    // Gives the numbers of the visible lines counted from 1 and in rising order, so results
    // compare directly with the numbers passed to AddFlashingLine.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(lines().LineCount()); ++i) {
            if (lines().LineShown(i)) shown.push_back(i + 1);
        }
        return shown;
    }
};

TEST_F(LineCycleTest, ThreeWinningLinesShowTogetherThenTakeTurns) {
    for (int line : {2, 5, 9}) lines().AddFlashingLine(line);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 5, 9}));
    std::vector<int> steps;
    for (int frame = 0; frame < 60 && steps.size() < 4; ++frame) {
        world.StepFrames(1);
        const auto shown = Shown();
        // Frames with several lines in view are passed over, and a line that stays is noted once.
        // What remains is the order in which the lines take their turns.
        if (shown.size() == 1 && (steps.empty() || steps.back() != shown[0])) {
            steps.push_back(shown[0]);
            EXPECT_EQ(lines().GetCurrentFlashingLine(), shown[0]);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 9, 2, 5}));
}

TEST_F(LineCycleTest, OneWinningLineIsShownAgainAndStays) {
    lines().AddFlashingLine(3);
    // Long enough for several turns of a cycle; with one line, each turn must come back to the
    // same line and not leave it hidden.
    world.RunFor(1.0);
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    EXPECT_EQ(lines().GetCurrentFlashingLine(), 3);
    lines().HideWinningLines();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(lines().GetCurrentFlashingLine(), 0);
}

TEST(ReelsScaleOverride, TheFirstEntryNamingTheMachineCaseAsideElse1) {
    ReelsOverrideScaleByLevelName scale;
    // Two entries differ in case alone. "Starlume" matches both, and the earlier one wins with
    // 1.25 instead of 2.
    scale.reelsScaleOverride = {{"Tessel4", 0.8f}, {"starlume", 1.25f}, {"STARLUME", 2}, {"", 3}};
    struct Case {
        const char* level;
        float factor;
    };
    for (const Case c : {Case{"Tessel4", 0.8f}, Case{"tessel4", 0.8f}, Case{"Starlume", 1.25f},
                         Case{"Tessel1", 1}, Case{"", 3}}) {
        EXPECT_FLOAT_EQ(scale.ScaleFor(c.level), c.factor) << c.level;
    }
    EXPECT_FLOAT_EQ(ReelsOverrideScaleByLevelName{}.ScaleFor("Tessel4"), 1) << "no entries";
}

TEST(LineWidth, ThicknessTimesWholeDivisionsOf129) {
    // The division drops its remainder: 1080 / 129 gives 8 and 8 * 3.5 = 28. Below 129 the result
    // is 0, so the line has no width.
    EXPECT_FLOAT_EQ(LineMaker::LineWidth(3.5f, 1080), 28);
    EXPECT_FLOAT_EQ(LineMaker::LineWidth(3.5f, 128), 0);
    EXPECT_FLOAT_EQ(LineMaker::LineWidth(3.5f, 129), 3.5f);
    EXPECT_FLOAT_EQ(LineMaker::LineWidth(3.5f, 720), 17.5f);
}

// Every payline through its cells' centres, its ends past the outer reels but inside the window,
// however far the ends are asked to reach (world units: 2 is two thirds of the screen's width).
TEST_F(LineCycleTest, EveryLineStaysInsideTheReelWindow) {
    // Symbol positions and window edges come in world units, line points in the lines' own space.
    // This converts the first into the second so the two can be compared.
    const engine::ui::Affine2 toLines =
        engine::ui::Transform::LocalToWorldOf(lines().gameObject()).Inverse();
    const auto local = [&](int reel, int row) {
        const auto at = manager().GetSymbolPosition(reel, row);
        return toLines.Apply(engine::ui::Vec2{at->x, at->y});
    };
    const auto [leftWorld, rightWorld] = manager().WindowEdges();
    const float left = toLines.Apply(engine::ui::Vec2{leftWorld, 0}).x;
    const float right = toLines.Apply(engine::ui::Vec2{rightWorld, 0}).x;
    const float halfColumn =
        manager().reelDisplayConfig.gridColumnWidth / 2 * ReelsManager::kUnitsPerCell;
    // Checks the premise of the cases below: from the outer cell's centre to the window's edge is
    // half a column.
    ASSERT_NEAR(local(0, 0).x - left, halfColumn, 0.5) << "the window is the reels' columns";
    struct Case {
        float extend;
        float endOffset;  // of an end from its outer cell's centre, in pixels
    };
    // Half a column is 0.48 / 2 = 0.24 world units, so reaching out by 0.1 gives 0.1 / 0.24 of its
    // pixel width. Reaching out by 2 or 50 is more than half a column and ends at the window's
    // edge.
    for (const Case c : {Case{0, 0}, Case{0.1f, 0.1f * halfColumn / 0.24f}, Case{2, halfColumn},
                         Case{50, halfColumn}}) {
        lines().extendLineDistance = c.extend;
        // The distance is read when the lines are built, so they are built again for each case.
        lines().Init();
        const int reels = machine().numberOfReels;
        for (int a = 0; a < machine().numberOfLines(); ++a) {
            const auto& rows = machine().lineStrings[static_cast<std::size_t>(a)];
            const auto& points = lines().Line(static_cast<std::size_t>(a)).points();
            ASSERT_EQ(points.size(), static_cast<std::size_t>(reels + 2));
            for (int reel = 0; reel < reels; ++reel) {
                const auto cell = local(reel, rows[static_cast<std::size_t>(reel)]);
                // Index 0 is the line's left end, so the point over a reel sits one further on.
                EXPECT_NEAR(points[static_cast<std::size_t>(reel) + 1].x, cell.x, 0.5);
                EXPECT_NEAR(points[static_cast<std::size_t>(reel) + 1].y, cell.y, 0.5);
            }
            const auto first = local(0, rows.front());
            const auto last = local(reels - 1, rows[static_cast<std::size_t>(reels) - 1]);
            EXPECT_NEAR(points.front().x, first.x - c.endOffset, 0.5) << "extend " << c.extend;
            EXPECT_NEAR(points.back().x, last.x + c.endOffset, 0.5) << "extend " << c.extend;
            // The ends run out level from the outer cells: they share the height of the first and
            // the last cell.
            EXPECT_NEAR(points.front().y, first.y, 0.5);
            EXPECT_NEAR(points.back().y, last.y, 0.5);
            for (const auto& point : points) {
                EXPECT_GE(point.x, left - 0.5f) << "line " << a + 1 << " extend " << c.extend;
                EXPECT_LE(point.x, right + 0.5f) << "line " << a + 1 << " extend " << c.extend;
            }
        }
    }
}

// A line fades by its own opacity over the fade time, stepped frame by frame, through the
// lines' see-through material.
TEST_F(LineCycleTest, ALineFadesInAndOutOverItsFadeTime) {
    // Maker, Line and ShowLine count from 0 and GetLineColor from 1, so 4 and 5 are the same line
    // here.
    LineMaker& maker = lines().Maker(4);
    // The alpha on screen is the product of three factors: the colour's own alpha, the common line
    // opacity and the running fade value.
    const float colourAlpha = lines().GetLineColor(5).a * lines().lineOpacity;
    ASSERT_FLOAT_EQ(maker.fadeDuration, 0.2f);
    lines().ShowLine(4);
    EXPECT_TRUE(lines().LineShown(4));
    EXPECT_FLOAT_EQ(lines().Line(4).color().a, 0) << "a fade in starts from nothing";
    struct Step {
        int frames;
        float alpha;
    };
    // The fade of 0.2 s is 12 frames. After 3 frames it stands at 3/12 = 0.25, after 6 at 0.5,
    // after 12 at 1, and six more frames do not push it past 1.
    for (const Step step : {Step{3, 0.25f}, Step{3, 0.5f}, Step{6, 1}, Step{6, 1}}) {
        world.StepFrames(step.frames);
        EXPECT_NEAR(maker.alphaValue(), step.alpha, 0.02f);
        EXPECT_NEAR(lines().Line(4).color().a, step.alpha * colourAlpha, 0.02f);
    }
    lines().ShowLine(4);
    EXPECT_NEAR(maker.alphaValue(), 1, 1e-4) << "showing a shown line does nothing";
    lines().HideLine(4);
    world.StepFrames(6);
    EXPECT_NEAR(maker.alphaValue(), 0.5f, 0.02f);
    EXPECT_TRUE(lines().LineShown(4)) << "still fading out";
    // Six frames were spent before, so these make 13, one more than the fade needs. Hiding happens
    // at the end of the fade and not at its start.
    world.StepFrames(7);
    EXPECT_FALSE(lines().LineShown(4)) << "hidden once faded";

    // Shown at once while fading out: the fade must not hide it when it would have ended.
    lines().ShowLine(4);
    world.StepFrames(12);
    lines().HideLine(4);
    // The fade out is broken off after 3 of its 12 frames. The 30 frames below run well past the
    // point where it would have hidden the line.
    world.StepFrames(3);
    maker.InstantLineActive(true);
    world.StepFrames(30);
    EXPECT_TRUE(lines().LineShown(4));
    EXPECT_NEAR(lines().Line(4).color().a, colourAlpha, 1e-4);
}

TEST_F(LineCycleTest, AShownLinesLightStartsAtItsFirstPointInItsColourAFrameLater) {
    LineMaker& maker = lines().Maker(2);
    auto& light = world.Spawn<engine::ui::ParticleSystem>("Line light");
    // As a child of the line maker, the light shares its space, so its local position can be
    // compared with the line's points.
    light.gameObject().SetParent(&maker.gameObject());
    maker.lineDotHighlight = &light;
    lines().ShowLine(2);
    EXPECT_EQ(light.playCount(), 0);
    world.StepFrames(2);
    EXPECT_EQ(light.playCount(), 1);
    const auto at = engine::ui::Transform::Of(light.gameObject()).localPosition();
    EXPECT_FLOAT_EQ(at.x, maker.points.front().x);
    EXPECT_FLOAT_EQ(at.y, maker.points.front().y);
    EXPECT_FLOAT_EQ(light.startColor.r, maker.color.r);
    maker.useEndPoint = true;
    // The light starts when the line goes from hidden to shown, so the line is hidden first to get
    // a second start.
    maker.InstantLineActive(false);
    maker.InstantLineActive(true);
    world.StepFrames(2);
    EXPECT_EQ(light.playCount(), 2);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(light.gameObject()).localPosition().x,
                    maker.points.back().x);
}

// The machine scene gives every line a light of its own, drawn over all the lines; it plays
// at the line's first point a frame after the line shows, and stays a unit nearer the camera
// however often the line shows.
TEST_F(LineCycleTest, TheScenesLinesPlayTheirOwnLightOverTheLinesAFrameAfterShowing) {
    const std::size_t count = lines().LineCount();
    ASSERT_GT(count, 8U);
    int topLine = 0;
    // The highest depth of all lines must be known before the first light is compared, hence a
    // pass of its own.
    for (std::size_t i = 0; i < count; ++i) topLine = std::max(topLine, lines().Line(i).depth());
    for (std::size_t i = 0; i < count; ++i) {
        const LineMaker& maker = lines().Maker(i);
        ASSERT_TRUE(maker.lineDotHighlight) << "line " << i + 1;
        EXPECT_EQ(maker.lineDotHighlight->gameObject().Parent(), &maker.gameObject());
        const auto* quads = maker.lineDotHighlight->GetComponent<engine::fx::ParticleQuads>();
        ASSERT_NE(quads, nullptr);
        EXPECT_GT(quads->depth(), topLine);
    }
    LineMaker& maker = lines().Maker(6);
    engine::ui::ParticleSystem& light = *maker.lineDotHighlight;
    for (int shown = 1; shown <= 3; ++shown) {
        // Showing a line that is already shown does nothing, so each round starts from a hidden
        // one.
        maker.InstantLineActive(false);
        lines().ShowLine(6);
        EXPECT_EQ(light.playCount(), shown - 1) << "not on the frame the line shows";
        world.StepFrames(2);
        EXPECT_EQ(light.playCount(), shown);
        const auto at = engine::ui::Transform::Of(light.gameObject()).localPosition();
        EXPECT_FLOAT_EQ(at.x, maker.points.front().x);
        EXPECT_FLOAT_EQ(at.y, maker.points.front().y);
        // Read in all three rounds: a position moved by -1 instead of set to -1 would stand at -2
        // in the second.
        EXPECT_FLOAT_EQ(at.z, -1);
        EXPECT_FLOAT_EQ(light.startColor.g, maker.color.g);
    }
    world.StepFrames(6);
    EXPECT_FALSE(light.particles().empty()) << "sparks to draw";
}

TEST_F(LineCycleTest, TheShownLinesNumberIsLabelledAndEmptiedWhenTheLinesHide) {
    auto& label = world.Spawn<engine::ui::UILabel>("Shown line");
    lines().currentShownLineLabel = &label;
    // AddFlashingLine takes the number counted from 1, and the label shows it unchanged.
    lines().AddFlashingLine(5);
    EXPECT_EQ(label.text(), "5");
    lines().HideWinningLines();
    EXPECT_EQ(label.text(), "");
}

TEST_F(LineCycleTest, APreviewedLineBoxesTheCellsAlongItAlone) {
    lines().showWinBoxesInLinePreview = true;
    lines().AddFlashingLine(2);
    // Drops whatever boxes were recorded up to now, so the comparison sees those of the preview
    // alone.
    winBoxes.clear();
    lines().ShowLine(6);
    std::vector<std::array<int, 3>> expected;
    const auto& rows = machine().lineStrings[6];
    for (int reel = 0; reel < machine().numberOfReels; ++reel) {
        expected.push_back({reel, rows[static_cast<std::size_t>(reel)], 0});
    }
    EXPECT_EQ(winBoxes, expected);
    EXPECT_FALSE(lines().LineShown(1)) << "the other lines hidden";
    EXPECT_TRUE(lines().LineShown(6));
    lines().cycleFadeInSpeed = 0;
    lines().ShowLine(3);
    EXPECT_FALSE(lines().LineShown(3)) << "no fade-in speed, nothing shown";
}

TEST_F(LineCycleTest, TheNeverSeenLinesOfFierySevensAreFullyTransparent) {
    // The type is changed on the live machine, and Init has to run again for the lines to take it
    // into account.
    machine().type = MachineType::FierySevens;
    lines().Init();
    lines().AddFlashingLine(1);
    world.RunFor(0.5);
    // The line counts as shown and still takes part in the cycle; it is invisible by its alpha
    // alone.
    ASSERT_TRUE(lines().LineShown(0));
    EXPECT_FLOAT_EQ(lines().Line(0).color().a, 0);
}

// The reels view fades its background and reels by alpha; the darkening layer, the paylines
// and the highlighters go with it at once.
TEST_F(LineCycleTest, FadingTheViewTakesItsDarkeningLayerAndPaylinesAlong) {
    auto& background = world.Spawn<engine::ui::UIPanel>("ReelsBG");
    auto& highlighters = world.Spawn<engine::ui::UIPanel>("Highlighters");
    auto& darken = world.Spawn<engine::ui::UISprite>("Darken");
    manager().reelsBGPanel = &background;
    manager().highlightersPanel = &highlighters;
    lines().darkenBG = &darken;
    // The reels' own window is the panel on the manager's object; the background is a separate
    // panel and must fade in step with it.
    const auto& window = *manager().GetComponent<engine::ui::UIPanel>();
    manager().Fade(false, 0.5f);
    // No frame has passed yet. These three go at once, while the two panels below take the full
    // half second.
    EXPECT_FALSE(darken.gameObject().ActiveSelf());
    EXPECT_FALSE(highlighters.gameObject().ActiveSelf());
    EXPECT_FALSE(lines().gameObject().ActiveSelf());
    // A fade of 0.5 s is 30 frames, so 15 stand at the middle. With the next 16 it makes 31, one
    // frame past the end.
    world.StepFrames(15);
    EXPECT_NEAR(background.alpha(), 0.5f, 0.04f);
    EXPECT_NEAR(window.alpha(), 0.5f, 0.04f);
    world.StepFrames(16);
    EXPECT_FLOAT_EQ(background.alpha(), 0);
    EXPECT_FLOAT_EQ(window.alpha(), 0);
    manager().Fade(true, 0.5f);
    EXPECT_TRUE(darken.gameObject().ActiveSelf());
    EXPECT_TRUE(lines().gameObject().ActiveSelf());
    world.StepFrames(31);
    EXPECT_FLOAT_EQ(background.alpha(), 1);
    EXPECT_FLOAT_EQ(window.alpha(), 1);
}

TEST_F(LineCycleTest, AnEmptyColourTableGivesWhiteAndOneErrorLine) {
    lines().lineColor.clear();
    engine::log::Capture log;
    const engine::ui::Color first = lines().GetLineColor(1);
    const engine::ui::Color second = lines().GetLineColor(2);
    EXPECT_FLOAT_EQ(first.r, 1);
    EXPECT_FLOAT_EQ(second.b, 1);
    // Two lookups, one line in the log: the complaint is made once and not for every line drawn.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

TEST(ReelWindUp, DurationsByStyleReelAndSpin) {
    ReelAnimationConfiguration config;
    struct Case {
        bool staggered;
        bool freeSpin;
        int reel;
        int reels;
        double seconds;
    };
    // Staggered wind-ups grow by 0.05 s per reel, so reel 4 of 5 takes 0.2 s, with or without free
    // spins. With seven reels the first two take none, and the last still ends at 0.2 s. The other
    // style gives 0.25 s, or 0.6 s in free spins.
    const Case cases[] = {
        {true, false, 0, 5, 0.0}, {true, false, 1, 5, 0.05},  {true, false, 4, 5, 0.2},
        {true, true, 4, 5, 0.2},  {true, false, 0, 7, 0.0},   {true, false, 1, 7, 0.0},
        {true, false, 6, 7, 0.2}, {false, false, 3, 5, 0.25}, {false, true, 3, 5, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Reel::WindUpDuration(c.staggered, c.freeSpin, config, c.reel, c.reels),
                    c.seconds, 1e-6)
            << "staggered " << c.staggered << " free " << c.freeSpin << " reel " << c.reel << "/"
            << c.reels;
    }
}

TEST(ReelsSpinStyle, AnOutOfRangeStyleGivesTheDefault) {
    engine::log::Capture log;
    // Index 2 is valid and logs nothing. The two bad ones, above and below the range, account for
    // the two error lines.
    EXPECT_EQ(ReelsManager::StyleFromIndex(2), ReelsManager::SpinStyle::Tumbler);
    EXPECT_EQ(ReelsManager::StyleFromIndex(7), ReelsManager::SpinStyle::Staggered);
    EXPECT_EQ(ReelsManager::StyleFromIndex(-1), ReelsManager::SpinStyle::Staggered);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2u);
}

}  // namespace
}  // namespace zentorra
