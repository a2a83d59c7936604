/*
 * Drives the chest-picking screen from its opening to its close and checks which values its chests
 * show, and when. A fixture machine hands over fixed prizes, spin counts and multipliers, and its
 * type alone decides which stages are played. Some tests open the arena directly; others spin the
 * engine and let FreeSpinUI open it, which holds the spin until the last pick has closed. The
 * world is stepped by hand, so the waits must follow the screen's order: touch, reveal, next stage
 * or close. The last tests repeat the flow with real machines and their drawn values.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "slots/SlotTestSupport.h"
#include "slots/machines/ChickenSlotMachine.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/machines/KnightSlotMachine.h"
#include "slots/machines/PyramidSlotMachine.h"
#include "slots/machines/ZarovoduSlotMachine.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/UIBattleArena.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowBuilder.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Chests = UIBattleArena::Chests;

// A machine with a pick's values drawn: six prizes, four spin counts, four multipliers.
class PickMachine : public testing::FixtureMachine,
                    public PrizePickMachine,
                    public BonusPrizeMachine {
public:
    // In each kind the won value differs from the others (1250, 12 spins, x3), so a chest's text
    // tells whether it holds the won one.
    Decimal prize{1250};
    std::array<Decimal, 5> otherPrizes{Decimal(100), Decimal(200), Decimal(300), Decimal(400),
                                       Decimal(500)};
    std::array<std::int32_t, 3> otherSpins{7, 8, 9};
    std::array<std::int32_t, 3> otherMults{2, 4, 5};
    bool bonusPrize = false;

    Decimal pickPrize() const override { return prize; }
    // The spans view the arrays of this object, so they are valid only while the machine lives and
    // show later changes to it.
    std::span<const Decimal> pickOtherPrizes() const override { return otherPrizes; }
    std::int32_t pickSpins() const override { return 12; }
    std::span<const std::int32_t> pickOtherSpins() const override { return otherSpins; }
    std::int32_t pickMultiplier() const override { return 3; }
    std::span<const std::int32_t> pickOtherMultipliers() const override { return otherMults; }
    bool bonusPrizeTriggered() const override { return bonusPrize; }
};

// A label's text is read whether or not the label is showing, so callers check separately that it
// is active.
std::vector<std::string> Texts(const Chests& chests) {
    std::vector<std::string> texts;
    for (const auto& chest : chests) texts.push_back(chest->numberLabel->text());
    return texts;
}

bool AllClosed(const Chests& chests) {
    for (const auto& chest : chests) {
        // A closed chest shows its sprite, hides its number, takes touches and has lost the grey
        // of an earlier reveal. The red channel stands for the colour: 1 is white, 0.5 is greyed.
        if (!chest->chestSprite->ActiveSelf() || chest->numberLabel->gameObject().ActiveSelf() ||
            !chest->buttonCollider->Enabled() || chest->numberLabel->color().r != 1) {
            return false;
        }
    }
    return true;
}

class BattleArena : public testing::MachineScreenFixture {
protected:
    // The templates are registered and the machine is set before BuildScreen, so the screen finds
    // both when it is built.
    BattleArena() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        queue = OtherWindowsManager::Instance();
        slots().SetMachine(SlotMachine::Make<PickMachine>(), 1);
        BuildScreen();
    }

    FreeSpinUI& ui() { return *FreeSpinUI::Instance(); }
    // Goes through the controller's own reference. Once a test has emptied that reference, arena()
    // and ArenaShown() must not be called any more.
    UIBattleArena& arena() { return *ui().battleArena; }
    // Works only while the fixture's PickMachine is in the engine. After SetMachine with a real
    // type the cast throws std::bad_cast.
    PickMachine& pick() { return dynamic_cast<PickMachine&>(machine()); }
    bool ArenaShown() { return arena().gameObject().ActiveSelf(); }
    // The type goes in before the arena is activated, so it is in place when the arena chooses its
    // stages. The frame afterwards lets the opening take effect before a test looks at the chests.
    void Open(MachineType type) {
        machine().type = type;
        arena().gameObject().SetActive(true);
        world.StepFrames(1);
    }
    // A touch on a chest through its button, as the player gives it.
    static void Touch(const Chests& chests, std::size_t index) {
        // The message reaches the chest without any hit test, so it says nothing about touch
        // areas. ATapOnAChestPicksThatChest covers the way through the pointer.
        chests[index]->gameObject().SendMessage("OnClick");
    }
    static void ExpectOthersGreyed(const Chests& chests, std::size_t picked) {
        for (std::size_t i = 0; i < chests.size(); ++i) {
            EXPECT_TRUE(chests[i]->numberLabel->gameObject().ActiveSelf()) << i;
            EXPECT_FALSE(chests[i]->chestSprite->ActiveSelf()) << i;
            // Both shades are exact as floats, so comparing them for equality is sound.
            EXPECT_EQ(chests[i]->numberLabel->color().r, i == picked ? 1.0F : 0.5F) << i;
        }
    }
    // The assertion leaves only this helper when saving fails; the calling test carries on with
    // its next step.
    void Picture(const std::string& name) { ASSERT_TRUE(testing::SavePicture(world, name)); }
    void ExpectAFeatureSpinPicksTheDrawnValues(MachineType type);
    // Added to the waits because time moves in whole frames: a wait of exactly the delay could end
    // just before the screen acts on it.
    static constexpr double kFrame = engine::HeadlessWorld::kFrameTime;

    OtherWindowsManager* queue = nullptr;
};

// The machines the pick and choose-a-bonus serve give their values to the screens.
TEST(MachineValuesForTheScreens, PyramidOffersItsPickAndFiveStarItsMultiplierAndStars) {
    // No spin is played. The values are written through the concrete class and read back through
    // the interfaces the screens use, which shows that the machine passes them on.
    const std::unique_ptr<SlotMachine> pyramid = SlotMachine::CreateMachine(MachineType::Pyramid);
    ASSERT_NE(pyramid, nullptr);
    auto& drawn = dynamic_cast<PyramidSlotMachine&>(*pyramid);
    drawn.freegamePrize = Decimal(1250);
    drawn.freegameOtherPrizes[4] = Decimal(75);
    drawn.freegameSpins = 12;
    drawn.freegameOtherMults = {2, 4, 5};
    const auto* pick = MachineValues<PrizePickMachine>(pyramid.get());
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->pickPrize(), Decimal(1250));
    ASSERT_EQ(pick->pickOtherPrizes().size(), 5U);
    // The last of the five entries is checked, so a span cut short would be noticed.
    EXPECT_EQ(pick->pickOtherPrizes()[4], Decimal(75));
    EXPECT_EQ(pick->pickSpins(), 12);
    EXPECT_EQ(pick->pickOtherMultipliers()[2], 5);

    const std::unique_ptr<SlotMachine> fiveStar = SlotMachine::CreateMachine(MachineType::FiveStar);
    ASSERT_NE(fiveStar, nullptr);
    auto& stars = dynamic_cast<FiveStarSlotMachine&>(*fiveStar);
    stars.setFreespinTotalMult(4);
    stars.setFreespinStarsLocked({true, false, false, true, false});
    const auto* run = MachineValues<RunMultiplierMachine>(fiveStar.get());
    ASSERT_NE(run, nullptr) << "choose-a-bonus finds the run's multiplier";
    EXPECT_EQ(run->freespinTotalMult(), 4);
    const auto* locks = MachineValues<StarProgressMachine>(fiveStar.get());
    ASSERT_NE(locks, nullptr);
    EXPECT_TRUE(locks->freespinStarsLocked()[3]);
}

TEST_F(BattleArena, ModesComeFromTheMachineType) {
    using Mode = UIBattleArena::E_MODE;
    const std::pair<MachineType, Mode> cases[] = {
        {MachineType::Knight, Mode::KNIGHTS},        {MachineType::Pyramid, Mode::PYRAMID},
        {MachineType::ZarovoduCity, Mode::ZAROVODU}, {MachineType::Chicken, Mode::CHICKEN},
        {MachineType::Starlume, Mode::KNIGHTS},      {MachineType::FiveStar, Mode::KNIGHTS},
        {MachineType::Tessel1, Mode::KNIGHTS},       {MachineType::FortunateWheel, Mode::KNIGHTS},
    };
    // Only Pyramid, ZarovoduCity and Chicken have a mode of their own here. The other types,
    // Knight among them, all give KNIGHTS.
    for (const auto& [type, mode] : cases) {
        EXPECT_EQ(UIBattleArena::SetMode(type), mode) << MachineTypeName(type);
    }
}

// Pyramid plays all three stages: rows of three for the prizes, then spins, then odds.
TEST_F(BattleArena, PyramidRevealsPrizeSpinsAndOddsWithTheValuesNotWonAroundEachPick) {
    Open(MachineType::Pyramid);
    // A stage has one chest for the won value and one for each value not won: 1 + 5 prizes, 1 + 3
    // spin counts, 1 + 3 multipliers.
    ASSERT_EQ(arena().prizeChests.size(), 6U);
    ASSERT_EQ(arena().spinChests.size(), 4U);
    ASSERT_EQ(arena().oddsChests.size(), 4U);
    EXPECT_TRUE(arena().prizeGroup->ActiveSelf());
    EXPECT_FALSE(arena().spinGroup->ActiveSelf());
    EXPECT_FALSE(arena().oddsGroup->ActiveSelf());
    EXPECT_EQ(arena().oddsLabel->text(), "");
    std::vector<float> rows;
    for (const auto& chest : arena().prizeChests) {
        rows.push_back(engine::ui::Transform::Of(chest->gameObject()).localPosition().y);
    }
    EXPECT_EQ(rows[0], rows[2]);
    EXPECT_NE(rows[2], rows[3]) << "three chests per row";
    EXPECT_EQ(rows[3], rows[5]);

    // Taken before the first touch, for the check of the whole length at the end.
    const double picked = engine::Time::time();
    Touch(arena().prizeChests, 5);
    EXPECT_EQ(arena().prizeSelected, 5);
    // The touch shows the won value at once, on the touched chest only. The others stay closed
    // until kRevealDelay has passed.
    EXPECT_EQ(arena().prizeChests[5]->numberLabel->text(), "1,250.00");
    EXPECT_TRUE(arena().prizeChests[5]->numberLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(arena().prizeChests[0]->numberLabel->gameObject().ActiveSelf());
    Touch(arena().prizeChests, 0);
    EXPECT_EQ(arena().prizeSelected, 5) << "a second touch in the stage does nothing";
    world.RunFor(UIBattleArena::kRevealDelay + kFrame);
    // The values not won fill the untouched chests in their own order. The pick was the last
    // chest, so 100 to 500 stand on chests 0 to 4.
    EXPECT_EQ(
        Texts(arena().prizeChests),
        (std::vector<std::string>{"100.00", "200.00", "300.00", "400.00", "500.00", "1,250.00"}));
    ExpectOthersGreyed(arena().prizeChests, 5);
    // The stage delay starts at the reveal, so the two delays together make up the 2.5 s between a
    // pick and the next stage.
    world.RunFor(UIBattleArena::kStageDelay);
    EXPECT_TRUE(arena().spinGroup->ActiveSelf()) << "spins 2.5 s after the pick";
    EXPECT_FALSE(arena().prizeGroup->ActiveSelf());

    Touch(arena().spinChests, 1);
    world.RunFor(UIBattleArena::kRevealDelay + kFrame);
    // With chest 1 picked, 7 stays in front of the 12 while 8 and 9 move one chest on.
    EXPECT_EQ(Texts(arena().spinChests), (std::vector<std::string>{"7", "12", "8", "9"}));
    world.RunFor(UIBattleArena::kStageDelay);
    EXPECT_TRUE(arena().oddsGroup->ActiveSelf());

    Touch(arena().oddsChests, 0);
    EXPECT_EQ(arena().oddsLabel->text(), "x3");
    // The multiplier also goes to the free spins' status bar, as soon as the chest is touched and
    // before the other odds are revealed.
    EXPECT_EQ(ui().freeSpinStatusBar->oddsLabel->text(), "payout [ff0000]x3");
    world.RunFor(UIBattleArena::kRevealDelay + kFrame);
    EXPECT_EQ(Texts(arena().oddsChests), (std::vector<std::string>{"x3", "x2", "x4", "x5"}));
    EXPECT_TRUE(ArenaShown());
    // Set by hand, because this test opened the arena itself and no flow is waiting. The close
    // must clear it all the same.
    ui().isChoosingPrize = true;
    ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600));
    // Three stages of 2.5 s make 7.5 s, as each stage is touched as soon as it is up. The margin
    // of four frames takes in the extra frame waited at each reveal.
    EXPECT_NEAR(engine::Time::time() - picked, 3 * 2.5, 4 * kFrame);
    EXPECT_FALSE(ui().isChoosingPrize) << "the close ends the flow's wait";
    EXPECT_EQ(pick().prize, Decimal(1250)) << "the machine is left as it was";
}

TEST_F(BattleArena, KnightsPickPrizeThenOddsAndThePrizeOnlyModesCloseTwoAndAHalfSecondsLater) {
    struct Case {
        MachineType type;
        bool playsOdds;
    };
    for (const Case c : {Case{MachineType::Knight, true}, Case{MachineType::ZarovoduCity, false},
                         Case{MachineType::Chicken, false}}) {
        const std::string name = MachineTypeName(c.type);
        Open(c.type);
        EXPECT_EQ(arena().prizeChests.size(), 6U) << name;
        EXPECT_EQ(arena().spinChests.size(), 4U) << name << ": hidden, zeros";
        EXPECT_EQ(arena().oddsChests.size(), c.playsOdds ? 4U : 5U) << name;
        // Holds the time of the latest pick. Knight overwrites it at the odds stage, so the 2.5 s
        // to the close is measured from the last touch in every mode.
        double lastPick = engine::Time::time();
        Touch(arena().prizeChests, 0);
        world.RunFor(UIBattleArena::kRevealDelay + kFrame);
        EXPECT_EQ(Texts(arena().prizeChests)[0], "1,250.00") << name;
        // The pick was chest 0, so the first value not won moves to chest 1.
        EXPECT_EQ(Texts(arena().prizeChests)[1], "100.00") << name;
        if (c.playsOdds) {
            world.RunFor(UIBattleArena::kStageDelay);
            EXPECT_TRUE(arena().oddsGroup->ActiveSelf()) << name;
            EXPECT_FALSE(arena().spinGroup->ActiveSelf()) << name << ": no spins stage";
            lastPick = engine::Time::time();
            Touch(arena().oddsChests, 3);
            world.RunFor(UIBattleArena::kRevealDelay + kFrame);
            EXPECT_EQ(Texts(arena().oddsChests), (std::vector<std::string>{"x2", "x4", "x5", "x3"}))
                << name;
        } else {
            EXPECT_TRUE(arena().prizeGroup->ActiveSelf()) << name << ": no other stage";
        }
        // The next case opens the same arena, so it must have closed before the loop goes on.
        ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600)) << name;
        EXPECT_NEAR(engine::Time::time() - lastPick, 2.5, 4 * kFrame) << name;
    }
}

TEST_F(BattleArena, AReopeningKeepsTheChestsAndClosesThemAgain) {
    Open(MachineType::ZarovoduCity);
    // A copy of the references, since the arena's own list is what the reopening could change.
    const std::vector<engine::Ref<UIArenaChest>> first = arena().prizeChests;
    Touch(arena().prizeChests, 2);
    ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600));
    Open(MachineType::ZarovoduCity);
    ASSERT_EQ(arena().prizeChests.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(arena().prizeChests[i].Get(), first[i].Get()) << "reused";
    }
    // The first round left these chests with numbers showing and all but one greyed, so this holds
    // only if the reopening resets every one of them.
    EXPECT_TRUE(AllClosed(arena().prizeChests)) << "closed, white and touchable again";
    EXPECT_EQ(arena().prizeSelected, -1);
    // Left at true, the flag would make the stage ignore the new round's first touch.
    EXPECT_FALSE(arena().prizeSelectionMade);
}

// Through the pointer, as a player (or the autoplay) picks: each chest's touch area is its own.
TEST_F(BattleArena, ATapOnAChestPicksThatChest) {
    Open(MachineType::Knight);
    world.StepFrames(1);  // the grid has laid its chests out
    // Chest 4 is tapped first and chest 0 second, and both rounds expect 4: the first shows that
    // the tap reaches the right chest, the second that the choice stands.
    for (const std::size_t index : {std::size_t{4}, std::size_t{0}}) {
        engine::ui::UIInput::Tap(testing::WindowPointOf(arena().prizeChests[index]->gameObject()));
        EXPECT_EQ(arena().prizeSelected, 4) << "the first tap picks; the stage then takes none";
    }
    world.RunFor(UIBattleArena::kRevealDelay + UIBattleArena::kStageDelay + kFrame);
    // The odds chests have only just appeared. Their grid needs this frame to lay them out, or the
    // tap point would be worked out from their old places.
    world.StepFrames(1);
    engine::ui::UIInput::Tap(testing::WindowPointOf(arena().oddsChests[2]->gameObject()));
    EXPECT_EQ(arena().multiSelected, 2);
}

TEST_F(BattleArena, AChestOfNoStageIsIgnored) {
    Open(MachineType::Chicken);
    UIArenaChest& chest = *arena().prizeChests[0];
    // The index stays valid at 0, so only the NONE type can be what keeps the touch from picking.
    chest.SetButton(UIArenaChest::ArenaChestType::NONE, 0);
    Touch(arena().prizeChests, 0);
    EXPECT_EQ(arena().prizeSelected, -1);
    EXPECT_TRUE(chest.chestSprite->ActiveSelf());
}

// The reels view holds the spin's payment while the pick is up; the start window follows it.
TEST_F(BattleArena, APyramidTriggerWaitsForTheEmptyQueueHoldsThePaymentAndAnnouncesAfterThePick) {
    machine().type = MachineType::Pyramid;
    int paid = 0;
    const auto counting = [&paid] { ++paid; };
    struct PaidCounter : engine::Behaviour {
        std::function<void()> paid;
        void Awake() override {
            // The callback is filled in after Spawn returns but before any spin starts, so it is
            // not empty when the notification comes. Calling an empty std::function would throw.
            ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded, &PaidCounter::Paid);
        }
        void Paid() { paid(); }
    };
    world.Spawn<PaidCounter>("Paid").paid = counting;

    slots().debugForceFreespin = true;
    slots().PlayerPressSpinButton();
    // The flag is needed only while the button is pressed. Clearing it at once keeps later spins
    // from being forced too.
    slots().debugForceFreespin = false;
    ASSERT_TRUE(world.RunUntil([this] { return ui().isChoosingPrize; }, 600));
    const double asked = engine::Time::time();
    engine::GameObject& blocking = windows::AddChild(queue->gameObject(), "Blocking");
    // Switched off before the component is added, so that it is the queue, through ShowWindow,
    // that brings the window up.
    blocking.SetActive(false);
    blocking.AddComponent<QueuedWindow>();
    queue->ShowWindow(blocking, 1);
    world.RunFor(2);
    EXPECT_FALSE(ArenaShown()) << "a window is up";
    // Hiding the window empties the queue, which is what the pick has been waiting for.
    blocking.SetActive(false);
    ASSERT_TRUE(world.RunUntil([this] { return ArenaShown(); }, 600));
    EXPECT_GT(engine::Time::time() - asked, FreeSpinUI::kChoosePrizeDelay);
    world.RunFor(3);
    // Three seconds with the arena open and untouched: the payment depends on the pick, not on a
    // timeout.
    EXPECT_EQ(paid, 0) << "the spin waits for the pick";

    Touch(arena().prizeChests, 0);
    world.RunFor(UIBattleArena::kRevealDelay + UIBattleArena::kStageDelay + kFrame);
    Touch(arena().spinChests, 0);
    world.RunFor(UIBattleArena::kRevealDelay + UIBattleArena::kStageDelay + kFrame);
    Touch(arena().oddsChests, 0);
    ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600));
    // The close only ends the wait. The spin needs frames of its own to go on to the payment.
    world.StepFrames(2);
    EXPECT_EQ(paid, 1) << "paid once the pick has closed";
    ASSERT_TRUE(
        world.RunUntil([this] { return ui().freeSpinStartBar->gameObject().ActiveSelf(); }, 600));
}

TEST_F(BattleArena, AControllerDisabledBeforeThePickShowsLeavesNoSpinWaiting) {
    machine().type = MachineType::Pyramid;
    ui().ShowChoosePrize();
    EXPECT_TRUE(ui().isChoosingPrize);
    // This falls between the request and the arena's opening. If the flag stayed up here, a spin
    // waiting on it would never go on, because no pick would come to clear it.
    ui().gameObject().SetActive(false);
    EXPECT_FALSE(ui().isChoosingPrize);
    ui().gameObject().SetActive(true);
    world.RunFor(1);
    // Enabling the controller again must not bring back the dropped request.
    EXPECT_FALSE(ArenaShown());
}

TEST_F(BattleArena, WithoutAPickScreenThePrizeMachineGoesStraightToTheAnnouncement) {
    machine().type = MachineType::Pyramid;
    engine::Destroy(arena().gameObject());
    // The destruction is given a frame to finish before the controller's reference is emptied.
    // From here on the test uses only ui(), since there is no arena left to ask.
    world.StepFrames(1);
    ui().battleArena = {};
    slots().debugForceFreespin = true;
    slots().PlayerPressSpinButton();
    slots().debugForceFreespin = false;
    ASSERT_TRUE(
        world.RunUntil([this] { return ui().freeSpinStartBar->gameObject().ActiveSelf(); }, 600));
    // Had the flow waited for a pick here, nothing could have ended the wait, and the start bar
    // above would not have come up.
    EXPECT_FALSE(ui().isChoosingPrize);
}

TEST_F(BattleArena, AChickenBonusPrizeOpensThePickAndAPlainSpinDoesNot) {
    machine().type = MachineType::Chicken;
    // No feature of the fixture's own: only the bonus prize.
    machine().freespinSymbolsToTrigger = 99;
    machine().minigameSymbolsToTrigger = 99;
    slots().PlayerPressSpinButton();
    world.RunFor(3);
    EXPECT_FALSE(ui().isChoosingPrize) << "no bonus prize";
    // The engine has to be idle again before the second press, or that press would not start a new
    // spin.
    ASSERT_TRUE(world.RunUntil([this] { return slots().state == SlotsEngine::IDLE; }, 600));
    pick().bonusPrize = true;
    slots().PlayerPressSpinButton();
    ASSERT_TRUE(world.RunUntil([this] { return ArenaShown(); }, 600));
    // Lowered once the arena is up, so the bonus prize belongs to this one spin.
    pick().bonusPrize = false;
    Touch(arena().prizeChests, 1);
    ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600));
    // The spin must also come to its end after the pick. Only then does the hidden start bar mean
    // that no free spins were announced.
    ASSERT_TRUE(world.RunUntil([this] { return slots().state == SlotsEngine::IDLE; }, 600));
    EXPECT_FALSE(ui().freeSpinStartBar->gameObject().ActiveSelf()) << "no free spins announced";
}

// The chests' texts as the pick shows them: the won value on the picked chest, the values not
// won, in their order, on the others.
template <class Value, class Format>
std::vector<std::string> Shown(const Value& won, std::span<const Value> others, std::size_t picked,
                               Format format) {
    std::vector<std::string> texts;
    for (const Value& other : others) texts.push_back(format(other));
    // The position may be at most others.size(), which puts the won value last. For example 7, 8,
    // 9 with 12 won on chest 1 gives 7, 12, 8, 9. The others must come as a span, because template
    // deduction does not convert an array.
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(picked), format(won));
    return texts;
}

// A feature spin of a real prize machine opens the pick with the values the machine drew: Knight
// and Zarovodu through their free-spin trigger, Chicken through its bonus prize.
void BattleArena::ExpectAFeatureSpinPicksTheDrawnValues(MachineType type) {
    const auto money = [](const Decimal& value) { return value.Format("#,##0.00"); };
    const auto odds = [](std::int32_t value) { return "x" + std::to_string(value); };
    SlotsEngine& engine = slots();
    // This replaces the fixture's PickMachine, so pick() cannot be used from here on; the values
    // are read through the interface instead.
    ASSERT_TRUE(engine.SetMachine(type, Decimal(1)));
    const auto* values = MachineValues<PrizePickMachine>(engine.machine());
    ASSERT_NE(values, nullptr);
    const bool bonusPrize = type == MachineType::Chicken;
    // A reference to the one switch that suits the machine, so the lines below raise and lower the
    // same flag whichever it is.
    bool& force = bonusPrize ? engine.debugForceMinigame : engine.debugForceFreespin;
    force = true;
    engine.PlayerPressSpinButton();
    force = false;
    ASSERT_TRUE(world.RunUntil([this] { return ArenaShown(); }, 600));
    UIBattleArena& pickScreen = arena();
    // The values are read only after the arena has opened, when the spin has drawn them. They are
    // random, so the checks ask for positive prizes and for no other prize equal to the won one.
    ASSERT_GT(values->pickPrize(), Decimal()) << "a prize was drawn";
    for (const Decimal& other : values->pickOtherPrizes()) {
        EXPECT_GT(other, Decimal()) << "the values not won were drawn too";
        EXPECT_NE(other, values->pickPrize());
    }
    // Checked before chest 1 is touched, so a wrong number of chests ends the helper instead of
    // running past the list.
    ASSERT_EQ(pickScreen.prizeChests.size(), values->pickOtherPrizes().size() + 1);
    Touch(pickScreen.prizeChests, 1);
    world.RunFor(UIBattleArena::kRevealDelay + kFrame);
    // The expected texts are made from the same drawn values the screen was given, so the test
    // holds for any draw.
    EXPECT_EQ(Texts(pickScreen.prizeChests),
              Shown(values->pickPrize(), values->pickOtherPrizes(), 1, money));
    // Of the three types tested here only Knight goes on to an odds stage; the others close after
    // the prize.
    if (type == MachineType::Knight) {
        world.RunFor(UIBattleArena::kStageDelay);
        ASSERT_TRUE(pickScreen.oddsGroup->ActiveSelf());
        ASSERT_EQ(pickScreen.oddsChests.size(), values->pickOtherMultipliers().size() + 1);
        Touch(pickScreen.oddsChests, 0);
        world.RunFor(UIBattleArena::kRevealDelay + kFrame);
        EXPECT_EQ(Texts(pickScreen.oddsChests),
                  Shown(values->pickMultiplier(), values->pickOtherMultipliers(), 0, odds));
    }
    ASSERT_TRUE(world.RunUntil([this] { return !ArenaShown(); }, 600));
    if (bonusPrize) {
        // The bonus prize brings no run of free spins, so the proof that the flow went on is the
        // engine's return to idle, not the start bar.
        ASSERT_TRUE(world.RunUntil([&engine] { return engine.state == SlotsEngine::IDLE; }, 600));
    } else {
        EXPECT_TRUE(world.RunUntil(
            [this] { return ui().freeSpinStartBar->gameObject().ActiveSelf(); }, 600))
            << "the run is announced after the pick";
    }
}

TEST_F(BattleArena, AKnightTriggerPicksItsDrawnPrizeAndColosseumMultiplier) {
    ExpectAFeatureSpinPicksTheDrawnValues(MachineType::Knight);
}

TEST_F(BattleArena, AZarovoduTriggerPicksItsDrawnPrize) {
    ExpectAFeatureSpinPicksTheDrawnValues(MachineType::ZarovoduCity);
}

TEST_F(BattleArena, AChickenBonusPrizePicksItsDrawnPrize) {
    ExpectAFeatureSpinPicksTheDrawnValues(MachineType::Chicken);
}

TEST_F(BattleArena, PictureOfAPyramidChestStage) {
    Open(MachineType::Pyramid);
    Touch(arena().prizeChests, 4);
    // After the reveal, so the picture has the won prize in white on chest 4 and the greyed ones
    // around it. The second picture is taken before any touch and shows the spin chests still
    // closed.
    world.RunFor(UIBattleArena::kRevealDelay + kFrame);
    Picture("pick-a-chest-prizes.png");
    world.RunFor(UIBattleArena::kStageDelay);
    Picture("pick-a-chest-spins.png");
}

}  // namespace
}  // namespace zentorra
