// The star bar of the star-collecting machine and the Werewolf hot-streak view on the machine
// screen as the game builds it, stepped on the fake clock, with their pictures.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/machines/GoldenDragonSlotMachine.h"
#include "slots/machines/WerewolfSlotMachine.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/PrizeCellValues.h"
#include "slots/screen/Reel.h"
#include "slots/screen/ReelSymbol.h"
#include "slots/screen/WereWolfHotStreakEffect.h"
#include "slots/screen/WinBoxes.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {
namespace {

using engine::Decimal;
using State = WereWolfHotStreakEffect::HotStreakState;

// Whether the spin controls' group last moved in (or never moved).
bool SpinControlsShown(const GameControlUI& hud) {
    for (const auto& motion : hud.hideSpinControlsTweens) {
        if (motion && motion->controlsType == HideSpinControlsTween::ControlsType::SpinControls) {
            return motion->tween->direction() == engine::ui::UITweener::Direction::Forward;
        }
    }
    return false;
}

// Every spin the engine starts, with its kind, bet and the bet lock, the controls it starts
// with, and what it paid.
class SpinLog : public engine::Behaviour {
public:
    struct Spin {
        SpinType kind = SpinType::NONE;
        Decimal bet;
        bool locked = false;
        Decimal won;
        bool maxBetShown = false;
        bool controlsShown = false;
    };
    std::vector<Spin> spins;

protected:
    void Awake() override {
        ObserveNotification(*this, notification::OnSlotsEngine_SpinStarted, &SpinLog::Started);
        ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded, &SpinLog::Ended);
    }

private:
    void Started() {
        const SlotsEngine& slots = *SlotsEngine::Instance();
        const GameControlUI& hud = *GameControlUI::Instance();
        spins.push_back({slots.machine()->spinType, slots.machine()->spinBetLevel,
                         slots.betSelectionLocked(), Decimal(),
                         hud.maxBetButton->gameObject().ActiveSelf(), SpinControlsShown(hud)});
    }
    void Ended() {
        if (!spins.empty())
            spins.back().won = SlotsEngine::Instance()->machine()->finalCreditPayout;
    }
};

class FeatureDecorationsTest : public testing::MachineScreenFixture {
protected:
    void Enter(MachineType type) {
        level.levelName = MachineTypeName(type);
        level.machineType = static_cast<std::int32_t>(type);
        ASSERT_TRUE(slots().SetMachine(type, 1));
        BuildScreen();
        world.StepFrames(2);
    }
    void PlayForcedRespins(MachineType type, int held, const std::string& picture);
    void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }
    void Picture(const std::string& name) {
        ASSERT_TRUE(testing::SavePicture(world, name, 1280, 720));
    }
    WereWolfHotStreakEffect& effect() {
        return *engine::FindObjectOfType<WereWolfHotStreakEffect>(true);
    }
    void SetStreak(WerewolfSlotMachine& machine, bool locked, bool streak) {
        if (locked) {
            slots().LockBetSelection();
        } else {
            slots().UnlockBetSelection();
        }
        machine.setHotStreak(streak);
    }
    FiveStarFillBar& bar() { return *FreeSpinUI::Instance()->fiveStarsFillBar; }
    // Which stars show, "10100" for stars 1 and 3.
    std::string Shown() {
        std::string shown;
        for (int reel = 0; reel < 5; ++reel) shown += bar().IsFilled(reel) ? '1' : '0';
        return shown;
    }
    std::string Overlays() {
        std::string shown;
        for (const auto& star : bar().filledStars)
            shown += star->wildActivate->ActiveSelf() ? '1' : '0';
        return shown;
    }
    void Lock(FiveStarSlotMachine& machine, const std::string& stars) {
        std::array<bool, 5> locked{};
        for (std::size_t reel = 0; reel < 5; ++reel) locked[reel] = stars[reel] == '1';
        machine.setFreespinStarsLocked(locked);
    }
};

TEST_F(FeatureDecorationsTest, TheHotStreakFollowsTheLockAndTheStreak) {
    Enter(MachineType::Werewolf);
    auto& machine = dynamic_cast<WerewolfSlotMachine&>(this->machine());
    EXPECT_FALSE(effect().warmingRoot->ActiveSelf());
    EXPECT_FALSE(effect().hotStreakRoot->ActiveSelf());
    const struct {
        const char* step;
        bool locked;
        bool streak;
        bool warmingShown;
        bool hotShown;
        State state;
    } steps[] = {
        {"the locking spin", true, false, true, false, State::Warming},
        {"a warming spin", true, false, true, false, State::Warming},
        {"the streak starts", true, true, false, true, State::HotStreak},
        {"a streak respin", true, true, false, true, State::HotStreak},
        {"the ending spin", false, false, false, false, State::Off},
    };
    for (const auto& s : steps) {
        SetStreak(machine, s.locked, s.streak);
        Post(notification::OnSpinEnded);
        EXPECT_EQ(effect().warmingRoot->ActiveSelf(), s.warmingShown) << s.step;
        EXPECT_EQ(effect().hotStreakRoot->ActiveSelf(), s.hotShown) << s.step;
        EXPECT_EQ(effect().state, s.state) << s.step;
        if (s.state == State::Warming) Picture("werewolf-warming.png");
        if (s.state == State::HotStreak) Picture("werewolf-hot-streak.png");
    }
    // A streak seen without warming before it shows nothing.
    machine.setHotStreak(true);
    slots().LockBetSelection();
    effect().state = State::Off;
    machine.setHotStreak(true);
    Post(notification::OnSpinEnded);
    EXPECT_FALSE(effect().hotStreakRoot->ActiveSelf());
    EXPECT_EQ(effect().state, State::Off);
}

// Werewolf on the screen: a forced trigger locks the bet, warming presses play at it, a trigger
// while warming starts the streak, whose respins the engine chains until a trigger ends it;
// every credit is in the balance.
TEST_F(FeatureDecorationsTest, WerewolfPlaysWarmingAndItsStreakAtTheLockedBet) {
    SlotRandom::SeedAll(11);
    Enter(MachineType::Werewolf);
    auto& wolf = dynamic_cast<WerewolfSlotMachine&>(machine());
    auto& log = world.Spawn<SpinLog>("SpinLog");
    const Decimal start = App::Player()->credits();
    const auto idle = [this] {
        return slots().state == SlotsEngine::IDLE &&
               reels().GetSpinState() == ReelsManager::SpinState::Idle &&
               machine().NextToken() == SpinType::NONE;
    };
    const auto press = [&](bool force) {
        slots().debugForceFreespin = force;
        slots().PlayerPressSpinButton();
        slots().debugForceFreespin = false;
        ASSERT_TRUE(world.RunUntil(idle, 60 * 600));
        world.RunFor(0.3);
    };
    press(true);
    EXPECT_TRUE(slots().betSelectionLocked());
    EXPECT_EQ(effect().state, State::Warming);
    press(false);
    press(false);
    // Those two may have triggered by themselves; the streak starts from warming.
    if (!slots().betSelectionLocked()) press(true);
    ASSERT_TRUE(slots().betSelectionLocked());
    press(true);
    EXPECT_FALSE(wolf.hotStreak()) << "the streak ran and ended by itself";
    EXPECT_FALSE(slots().betSelectionLocked());
    EXPECT_EQ(effect().state, State::Off);

    const Decimal bet = log.spins.front().bet;
    int respins = 0;
    Decimal paid, won;
    for (const SpinLog::Spin& spin : log.spins) {
        EXPECT_EQ(spin.bet, bet);
        won += spin.won;
        // The controls each spin starts with are those the spin before it left.
        EXPECT_EQ(spin.maxBetShown, !spin.locked) << "no max bet while the bet is locked";
        if (spin.kind == SpinType::RESPIN) {
            ++respins;
            EXPECT_TRUE(spin.locked) << "the streak plays at the locked bet";
            EXPECT_FALSE(spin.controlsShown) << "the streak plays by itself";
        } else {
            EXPECT_TRUE(spin.controlsShown);
            EXPECT_EQ(spin.kind, SpinType::NORMAL);
            paid += wolf.PlayPriceForBetLevel(spin.bet);
        }
    }
    EXPECT_GE(respins, 1);
    EXPECT_EQ(App::Player()->credits(), start - paid + won) << "ending at the engine's balance";

    // Leaving while warming: back in the machine, the bet is free and the machine idle.
    press(true);
    ASSERT_TRUE(slots().betSelectionLocked());
    ASSERT_TRUE(slots().SetMachine(MachineType::Werewolf, 1));
    EXPECT_FALSE(slots().betSelectionLocked());
    EXPECT_FALSE(dynamic_cast<WerewolfSlotMachine&>(machine()).hotStreak());
}

// The Werewolf machine's controls after each post-spin step, from the bet lock, the streak and
// the kind of the spin just played.
TEST_F(FeatureDecorationsTest, WerewolfHidesTheMaxBetWhileWarmingAndTheSpinControlsInTheStreak) {
    Enter(MachineType::Werewolf);
    auto& machine = dynamic_cast<WerewolfSlotMachine&>(this->machine());
    const struct {
        const char* step;
        bool locked;
        bool streak;
        SpinType kind;
        bool maxBetShown;
        bool controlsShown;
    } steps[] = {
        {"warming", true, false, SpinType::NORMAL, false, true},
        {"the streak", true, true, SpinType::RESPIN, false, false},
        {"a streak respin", true, true, SpinType::RESPIN, false, false},
        {"the streak over", false, false, SpinType::RESPIN, true, true},
        {"warming again", true, false, SpinType::NORMAL, false, true},
        {"unlocked by a bonus spin: nothing comes back", false, false, SpinType::BONUS, false,
         true},
        {"the next paid spin", false, false, SpinType::NORMAL, true, true},
    };
    for (const auto& s : steps) {
        SetStreak(machine, s.locked, s.streak);
        machine.spinType = s.kind;
        Post(notification::OnSlotsEngine_Postspin);
        world.RunFor(1);
        EXPECT_EQ(hud().maxBetButton->gameObject().ActiveSelf(), s.maxBetShown) << s.step;
        EXPECT_EQ(SpinControlsShown(hud()), s.controlsShown) << s.step;
        if (s.kind == SpinType::RESPIN && s.streak) Picture("werewolf-streak-controls.png");
    }
}

TEST_F(FeatureDecorationsTest, OnAnotherMachineTheControlsStayAsTheyAre) {
    Enter(MachineType::Tessel1);
    slots().LockBetSelection();
    Post(notification::OnSlotsEngine_Postspin);
    world.RunFor(1);
    EXPECT_TRUE(hud().maxBetButton->gameObject().ActiveSelf());
    EXPECT_TRUE(SpinControlsShown(hud()));
}

// Golden Dragon on the screen: a forced prize pays, and its two prize cells, on the first and the
// last reel, each get a win box and show half of the prize until the next spin starts.
TEST_F(FeatureDecorationsTest, GoldenDragonsPrizeCellsShowHalfThePrizeEach) {
    SlotRandom::SeedAll(3);
    Enter(MachineType::GoldenDragon);
    auto& dragon = dynamic_cast<GoldenDragonSlotMachine&>(machine());
    PrizeCellValues& values = *engine::FindObjectOfType<PrizeCellValues>(true);
    slots().debugForceMinigame = true;
    slots().PlayerPressSpinButton();
    slots().debugForceMinigame = false;
    ASSERT_TRUE(world.RunUntil(
        [this] { return reels().GetSpinState() == ReelsManager::SpinState::Idle; }, 60 * 60));
    world.RunFor(0.5);
    ASSERT_GT(dragon.minigameCreditValue, Decimal()) << "the forced prize paid";
    const std::string half =
        MetricSystem::ConvertCurrencyToMetric(dragon.minigameCreditValue / 2, 2, 0, 2, 10);
    const int cells[2][2] = {{0, dragon.featurePrizeRowFirstReel()},
                             {4, dragon.featurePrizeRowLastReel()}};
    for (std::size_t end = 0; end < 2; ++end) {
        const engine::ui::UILabel& label = *values.valueLabels[end];
        EXPECT_TRUE(label.gameObject().ActiveInHierarchy()) << end;
        EXPECT_EQ(label.text(), half) << end;
        WinBoxHighlighter& box =
            *WinBoxes::Instance()->GetWinBoxHighlighter(cells[end][0], cells[end][1]);
        EXPECT_TRUE(box.showing) << "the prize cell is boxed";
        const engine::ui::Vec3 at = engine::ui::Transform::Of(label.gameObject()).position();
        const engine::ui::Vec3 cell = engine::ui::Transform::Of(box.gameObject()).position();
        EXPECT_FLOAT_EQ(at.x, cell.x) << end;
        EXPECT_FLOAT_EQ(at.y, cell.y) << end;
    }
    // The cells' own values draw in the prize values' layer, over the reels, their top symbols
    // and the darkening of the win; the cells' pictures stay in the reels' layer.
    const int prizeLayer = engine::ui::UIPanel::Find(values.gameObject())->depth();
    const int topSymbols = engine::ui::UIPanel::Find(*WinBoxes::Instance()->topSymbolRoot)->depth();
    for (const auto& cell : cells) {
        const ReelSymbol& shown = *reels()
                                       .GetReel(static_cast<std::size_t>(cell[0]))
                                       .GetSymbolStrip(true)
                                       .GetSymbolByIndex(cell[1] + 1);
        ASSERT_TRUE(shown.label->gameObject().ActiveInHierarchy());
        EXPECT_EQ(shown.label->text(), half);
        const int labelLayer = engine::ui::UIPanel::Find(shown.label->gameObject())->depth();
        const int cellLayer = engine::ui::UIPanel::Find(shown.sprite->gameObject())->depth();
        EXPECT_EQ(labelLayer, prizeLayer);
        EXPECT_GT(labelLayer, topSymbols);
        EXPECT_LT(cellLayer, topSymbols) << "the cell itself is not lifted";
    }
    Picture("golden-dragon-prize-cells.png");
    Post(notification::OnSpinStarted);
    for (const auto& label : values.valueLabels) EXPECT_FALSE(label->gameObject().ActiveSelf());
}

// A respin feature on the screen, started by the debug override of its feature (Quorin's held
// cells with the held-symbols indicator, Casino's locked wild reel): its first spin ends with the
// reel `held` locked and a respin queued, pictured, and the feature ends by itself.
void FeatureDecorationsTest::PlayForcedRespins(MachineType type, int held,
                                               const std::string& picture) {
    SlotRandom::SeedAll(5);
    Enter(type);
    slots().debugForceMinigame = true;
    slots().PlayerPressSpinButton();
    slots().debugForceMinigame = false;
    ASSERT_TRUE(world.RunUntil(
        [this] { return reels().GetSpinState() == ReelsManager::SpinState::Idle; }, 60 * 60));
    world.RunFor(0.25);
    EXPECT_TRUE(machine().reelsLocked[static_cast<std::size_t>(held)]);
    EXPECT_EQ(machine().NextToken(), SpinType::RESPIN);
    Picture(picture);
    ASSERT_TRUE(world.RunUntil(
        [this] {
            return slots().state == SlotsEngine::IDLE && machine().NextToken() == SpinType::NONE &&
                   reels().GetSpinState() == ReelsManager::SpinState::Idle;
        },
        60 * 120));
    EXPECT_FALSE(machine().reelsLocked[static_cast<std::size_t>(held)]) << "the feature ended";
}

TEST_F(FeatureDecorationsTest, QuorinsHeldCellsShowWithTheirIndicator) {
    PlayForcedRespins(MachineType::Quorin, 0, "quorin-held-cells.png");
    EXPECT_FALSE(FreeSpinUI::Instance()->respinLockedSymbolsIndicator->gameObject().ActiveSelf())
        << "hidden once the respins end";
}

TEST_F(FeatureDecorationsTest, CasinosWildReelShowsWithItsStreakMessage) {
    PlayForcedRespins(MachineType::Casino, 4, "casino-wild-reels.png");
}

TEST_F(FeatureDecorationsTest, OnAnotherMachineTheHotStreakViewStaysIdle) {
    Enter(MachineType::Tessel1);
    slots().LockBetSelection();
    Post(notification::OnSpinEnded);
    EXPECT_FALSE(effect().warmingRoot->ActiveSelf());
    EXPECT_EQ(effect().state, State::Off);
    // Nor does it read a machine object the engine no longer plays.
    ASSERT_TRUE(slots().SetMachine(MachineType::Werewolf, 1));
    slots().LockBetSelection();
    Post(notification::OnSpinEnded);
    EXPECT_FALSE(effect().warmingRoot->ActiveSelf());
}

TEST_F(FeatureDecorationsTest, AFoundStarShowsOnceItsReelIsLocked) {
    Enter(MachineType::FiveStar);
    auto& machine = dynamic_cast<FiveStarSlotMachine&>(this->machine());
    ASSERT_TRUE(bar().gameObject().ActiveInHierarchy()) << "shown on this machine";
    EXPECT_EQ(Shown(), "00000");
    // Reel 2 stops with a star: its reel is not locked yet, so the star stays hidden (and the
    // reels view flies one) until the machine locks it and the flying star lands.
    bar().SpinFinished(1);
    EXPECT_FALSE(bar().IsFilled(1));
    Lock(machine, "01000");
    EXPECT_EQ(Shown(), "00000");
    bar().ReceiveMessage("DestinationReached", nullptr);
    EXPECT_EQ(Shown(), "01000");
    // A locked reel's star stays when its reel stops again.
    bar().SpinFinished(1);
    EXPECT_EQ(Shown(), "01000");
    // Without a flight the star shows 0.4 s after the spin.
    Lock(machine, "01010");
    Post(notification::OnSpinEnded);
    world.RunFor(0.35);
    EXPECT_EQ(Shown(), "01000");
    world.RunFor(0.1);
    EXPECT_EQ(Shown(), "01010");
    Lock(machine, "11010");
    bar().LoadFiveStarProgress();
    EXPECT_EQ(Shown(), "11010");
    Picture("star-bar-three-stars.png");
}

TEST_F(FeatureDecorationsTest, InFreeSpinsTheWildOverlayWalksFromStarFourToZero) {
    Enter(MachineType::FiveStar);
    auto& machine = dynamic_cast<FiveStarSlotMachine&>(this->machine());
    Lock(machine, "11111");
    bar().UpdateUI();
    machine.InsertToken(SpinType::FREESPIN, Decimal(1), 5);
    std::string locks = "11111";
    for (int star = 4; star >= 0; --star) {
        ASSERT_TRUE(machine.LoadNextToken());
        Post(notification::OnSpinStarted);
        EXPECT_TRUE(bar().filledStars[static_cast<std::size_t>(star)]->wildActivate->ActiveSelf())
            << star;
        if (star == 4) Picture("star-bar-free-spins.png");
        locks[static_cast<std::size_t>(star)] = '0';
        Lock(machine, locks);
        bar().SpinFinished(star);
        EXPECT_FALSE(bar().IsFilled(star)) << star;
    }
    EXPECT_EQ(Overlays(), "11111") << "an overlay stays on after its star hides";
    Post(notification::OnFreeSpinsEnd);
    EXPECT_EQ(Shown(), "00000");
    EXPECT_EQ(Overlays(), "00000") << "the next round's stars do not show as wild";
    Lock(machine, "00100");
    bar().UpdateUI();
    EXPECT_EQ(Shown(), "00100");
    EXPECT_EQ(Overlays(), "00000");
}

TEST_F(FeatureDecorationsTest, OnAnotherMachineTheStarBarStaysIdle) {
    Enter(MachineType::Tessel1);
    FiveStarFillBar& idle = bar();
    EXPECT_FALSE(idle.gameObject().ActiveInHierarchy());
    idle.SpinFinished(2);
    idle.SpinFinished(-1);
    idle.SpinFinished(9);
    idle.TurnToWild(7);
    idle.FillStar(-3);
    idle.UpdateUI();
    machine().InsertToken(SpinType::FREESPIN, Decimal(1), 9);
    ASSERT_TRUE(machine().LoadNextToken());
    Post(notification::OnSpinStarted);
    Post(notification::OnSpinEnded);
    world.RunFor(0.5);
    EXPECT_EQ(Shown(), "00000");
    EXPECT_EQ(Overlays(), "00000");
}

}  // namespace
}  // namespace zentorra
