// The cells of the reels: their places and depths, rank frames, value labels, tiles and their
// colours, the blink (alone and as the ways wins' cycle) and the registry of screen points that
// stands over them. On a fake clock.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIRoot.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/Reel2DSymbolsStrip.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/SymbolColorSet.h"
#include "slots/screen/SymbolPositions2D.h"
#include "support/UiPictures.h"
#include "ui/WindowBuilder.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// Drives the reels' cells in two settings: loose strips built by hand, for rules that need no
// spin, and the whole machine screen, for those that depend on its symbols, spins or layout. In
// both, a strip holds one extra cell above and one below the visible rows, so row r is cell r + 1
// and row -1 is cell 0. Tests set symbols or force a spin's results, step the fake clock where
// time matters, then read sprites, labels, tiles and positions. The ReelPoints fixture adds the
// registry of screen points before the reels are made, and its tests compare points with cells.
class ReelCells : public testing::AppFixture {
protected:
    ReelCells() { engine::log::SetEcho(false); }
    ~ReelCells() override { engine::log::SetEcho(true); }

    // The machine screen of a machine; `beforeReels` runs once the scene is built, before the
    // reels are made in the next frame.
    void BuildMachine(MachineType type, const char* name,
                      const std::function<void()>& beforeReels = {}) {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = name;
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        slots().SetMachine(type, 1);
        BuildSlotsGameScene();
        if (beforeReels) beforeReels();
        world.StepFrames(1);
    }

    // A strip of its own under a plain object, outside any reel.
    Reel2DSymbolsStrip& LooseStrip(int rows, const ReelDisplayConfig& config,
                                   const Reel2DSymbolsStrip::CellParts& parts = {}) {
        auto& strip = GameObject::Create("Strip").AddComponent<Reel2DSymbolsStrip>();
        strip.Init(rows, config, parts);
        return strip;
    }

    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    ReelsManager& manager() { return *ReelsManager::Instance(); }
    Reel2DSymbolsStrip& Shown(std::size_t reel) {
        return manager().GetReel(reel).GetSymbolStrip(true);
    }
    // Takes a machine row, 0 at the top, and adds 1 to skip the cell above the window.
    ReelSymbol& CellAt(std::size_t reel, int row) { return *Shown(reel).GetSymbolByIndex(row + 1); }

    void RunUntilIdle() {
        world.RunUntil(
            [this] {
                return manager().GetSpinState() == ReelsManager::SpinState::Idle &&
                       slots().state == SlotsEngine::IDLE;
            },
            900);
    }
};

TEST_F(ReelCells, AStripStandsItsCellsFromRowMinusOneDownAtTheRowSpacing) {
    struct Case {
        int rows;
        float aspect;
        std::vector<float> ys;
    };
    // A strip has rows + 2 cells, and cell i stands at ((rows + 1) / 2 - i) * spacing * aspect,
    // with the half kept. Four rows at 0.75 give a step of 112.5, so cell 0 is at 2.5 * 112.5 =
    // 281.25 and cell 5 at -281.25.
    const std::vector<Case> cases{
        {3, 1, {300, 150, 0, -150, -300}},
        {4, 0.75f, {281.25f, 168.75f, 56.25f, -56.25f, -168.75f, -281.25f}},
    };
    for (const Case& each : cases) {
        ReelDisplayConfig config;
        config.symbolSpacing = 150;
        config.symbolAspectRatio = each.aspect;
        Reel2DSymbolsStrip& strip = LooseStrip(each.rows, config);
        ASSERT_EQ(strip.GetSymbolByIndex(static_cast<int>(each.ys.size()) - 1) != nullptr, true);
        EXPECT_EQ(strip.GetSymbolByIndex(static_cast<int>(each.ys.size())), nullptr);
        for (std::size_t i = 0; i < each.ys.size(); ++i) {
            const ReelSymbol& cell = *strip.GetSymbolByIndex(static_cast<int>(i));
            EXPECT_FLOAT_EQ(Transform::Of(cell.gameObject()).localPosition().y, each.ys[i])
                << each.rows << " rows, cell " << i;
            EXPECT_FLOAT_EQ(cell.originalPosition.y, each.ys[i]);
        }
    }
}

TEST_F(ReelCells, WildsAndScattersDrawOverLineSymbolsAndLowerRowsOverHigherOnes) {
    BuildMachine(MachineType::GoldenDragon, "GoldenDragon");
    Reel2DSymbolsStrip& strip = Shown(0);
    struct Case {
        int row;
        const char* code;
        int depth;
    };
    // The expected depths follow 6 + row for line symbols and 11 + row for wi and bo. So 07 in row
    // 1 gets 7 and wi there 12, and even bo in row -1, at 10, stays over 02 in row 3, at 9.
    for (const Case& each : {Case{1, "wi", 12}, Case{1, "07", 7}, Case{-1, "bo", 10},
                             Case{3, "02", 9}, Case{0, "10", 6}}) {
        strip.SetSymbol(each.row, each.code);
        const auto sprite = strip.GetSymbolObject(each.row);
        EXPECT_EQ(sprite->spriteName(), each.code);
        EXPECT_EQ(sprite->depth(), each.depth) << each.code << " in row " << each.row;
        // The object is renamed with the code, by cell index and not by row: wi in row 1 gives
        // s2_wi.
        EXPECT_EQ(strip.GetSymbolByIndex(each.row + 1)->gameObject().Name(),
                  fmt::format("s{}_{}", each.row + 1, each.code));
    }
    // Outside a machine scene a symbol keeps its own size.
    EXPECT_FLOAT_EQ(strip.GetSymbolObject(1)->localSize().x, ReelSymbol::kSymbolSize);
}

TEST_F(ReelCells, TheLastThreeLineSymbolsAsTextRankOneToThreeAndEveryOtherCodeNone) {
    BuildMachine(MachineType::GoldenDragon, "GoldenDragon");
    struct Case {
        const char* code;
        int rank;
    };
    // Rank counts back from the end of the line symbols: 10 is last and gets 1, 08 gets 3, and 07
    // is already out. 99 stands for no rank, as for wilds and scatters.
    for (const Case& each : {Case{"10", 1}, Case{"09", 2}, Case{"08", 3}, Case{"07", 99},
                             Case{"02", 99}, Case{"wi", 99}, Case{"bo", 99}, Case{"", 99}}) {
        EXPECT_EQ(ReelSymbol::GetSymbolRank(&machine(), each.code), each.rank) << each.code;
    }
    // Without a machine there is no list to rank against, so even 10 gets 99.
    EXPECT_EQ(ReelSymbol::GetSymbolRank(nullptr, "10"), 99);
}

TEST_F(ReelCells, RankFramesShowTheLookOfTheirRankAndHideForOthers) {
    // Either source is enough: the flag passed in or the display configuration's own setting.
    EXPECT_TRUE(ReelSymbol::MakesRankFrames(true, ReelDisplayConfig{}));
    EXPECT_FALSE(ReelSymbol::MakesRankFrames(false, ReelDisplayConfig{}));
    ReelDisplayConfig framed;
    framed.useSymbolRankFrames = true;
    EXPECT_TRUE(ReelSymbol::MakesRankFrames(false, framed));

    BuildMachine(MachineType::GoldenDragon, "GoldenDragon");
    EXPECT_FALSE(CellAt(0, 0).reelSymbolFrame) << "off in the machine's display configuration";
    Reel2DSymbolsStrip::CellParts parts;
    parts.rankFrames = true;
    Reel2DSymbolsStrip& strip = LooseStrip(3, framed, parts);
    ReelSymbolFrame& frame = *strip.GetSymbolByIndex(1)->reelSymbolFrame;
    // In the order frame, rank 1, rank 2, rank 3, so one comparison also catches an old look left
    // on beside the new one.
    const auto looks = [&frame] {
        return std::vector<bool>{
            frame.gameObject().ActiveSelf(), frame.rank1->gameObject().ActiveSelf(),
            frame.rank2->gameObject().ActiveSelf(), frame.rank3->gameObject().ActiveSelf()};
    };
    strip.SetSymbol(0, "10");
    EXPECT_EQ(looks(), (std::vector<bool>{true, true, false, false}));
    strip.SetSymbol(0, "08");
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false, true}));
    // 07 has no rank and hides the whole frame; 09 after it checks that the frame comes back with
    // only its second look.
    strip.SetSymbol(0, "07");
    EXPECT_FALSE(frame.gameObject().ActiveSelf());
    strip.SetSymbol(0, "09");
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, true, false}));
    // Behind the symbol, standing out around it.
    EXPECT_LT(frame.rank2->depth(), strip.GetSymbolObject(0)->depth());
    EXPECT_GT(frame.rank2->localSize().x, strip.GetSymbolObject(0)->localSize().x);

    engine::log::Capture log;
    frame.SetFrame(4);
    EXPECT_TRUE(log.Contains("Frame rank 4 not supported"));
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, true, false})) << "nothing changed";
}

TEST_F(ReelCells, AValueShowsInTheMetricFormUntilTheSpriteChanges) {
    Reel2DSymbolsStrip& strip = LooseStrip(3, ReelDisplayConfig{});
    // Cell 2 is row 1, the row the swap below names.
    ReelSymbol& cell = *strip.GetSymbolByIndex(2);
    EXPECT_FALSE(cell.label->gameObject().ActiveSelf());
    const Decimal value = Decimal::Parse("124500").value();
    cell.ShowValue(value);
    EXPECT_TRUE(cell.label->gameObject().ActiveSelf());
    EXPECT_EQ(cell.label->text(), MetricSystem::ConvertCurrencyToMetric(value, 2, 0, 2, 10));
    EXPECT_EQ(cell.label->processedText(), "124.5 K");
    cell.SetSprite("07");
    EXPECT_FALSE(cell.label->gameObject().ActiveSelf()) << "a new sprite hides the value";
    // Shown again, since SetSprite has just hidden it and the swap would otherwise have nothing to
    // hide.
    cell.ShowValue(value);
    strip.SwapSymbol(1, "wi", false);
    EXPECT_FALSE(cell.label->gameObject().ActiveSelf()) << "so does a swap";
    EXPECT_EQ(cell.sprite->spriteName(), "wi");
    EXPECT_EQ(strip.GetSymbol(1), "wi");
}

TEST_F(ReelCells, ColourSetsGiveTheFirstEntryNamingTheCodeElseWhite) {
    SymbolColorSet& set = world.Spawn<SymbolColorSet>("Colours");
    const engine::ui::Color white{1, 1, 1, 1};
    EXPECT_EQ(set.GetColor("07").g, white.g) << "no entries";
    set.colors = {
        {"07", {1, 0, 0, 1}}, {"07", {0, 0, 1, 1}}, {"wi", {0, 1, 0, 1}}, {"", {0, 0, 0, 1}}};
    // 07 is listed twice, red before blue; red must come back, so the order of entries matters.
    const auto colour = set.GetColor("07");
    EXPECT_EQ(std::vector<float>({colour.r, colour.g, colour.b}), std::vector<float>({1, 0, 0}));
    EXPECT_FLOAT_EQ(set.GetColor("wi").g, 1);
    // bo is in no entry and gets opaque white, alpha included, which leaves a tile's own picture
    // untinted.
    const auto none = set.GetColor("bo");
    EXPECT_EQ(std::vector<float>({none.r, none.g, none.b, none.a}),
              std::vector<float>({1, 1, 1, 1}));
}

TEST_F(ReelCells, TilesStandBehindTheirCellsTintedByTheSetAndFollowAFall) {
    // The strip is never handed this set; it has to be in the world when the cells take their
    // symbols.
    SymbolColorSet& set = world.Spawn<SymbolColorSet>("Colours");
    set.colors = {{"07", {1, 0, 0, 1}}};
    GameObject& tile = GameObject::Create("Tile");
    auto& look = tile.AddComponent<engine::ui::UISprite>();
    look.SetDimensions(150, 150);
    // Differs from the 0 checked on the copies, which shows that the strip sets the tiles' depth
    // itself and does not keep the template's.
    look.SetDepth(7);
    Reel2DSymbolsStrip::CellParts parts;
    parts.tileTemplate = &tile;
    Reel2DSymbolsStrip& strip = LooseStrip(3, ReelDisplayConfig{}, parts);
    for (int i = 0; i < 5; ++i) {
        GameObject* made = strip.gameObject().FindChild(fmt::format("s-BG{}", i));
        ASSERT_NE(made, nullptr) << i;
        const Vec3 at = Transform::Of(*made).localPosition();
        // Tiles use the cells' own spacing rule: for three rows at 150, cell 1 gives 150 and cell
        // 4 gives -300.
        EXPECT_FLOAT_EQ(at.y, Reel2DSymbolsStrip::CellY(i, 3, 150));
        EXPECT_FLOAT_EQ(at.z, 10) << "the default background offset";
        EXPECT_EQ(made->GetComponent<engine::ui::UISprite>()->depth(), 0);
    }
    strip.SetSymbol(0, "07");
    strip.SetSymbol(1, "bo");
    ReelSymbol& red = *strip.GetSymbolByIndex(1);
    ASSERT_TRUE(red.backgroundTile);
    EXPECT_FLOAT_EQ(red.backgroundTile->color().g, 0);
    EXPECT_FLOAT_EQ(strip.GetSymbolByIndex(2)->backgroundTile->color().g, 1) << "white";
    EXPECT_FLOAT_EQ(red.backgroundTile->localSize().x, 150) << "the template's scale";

    ReelAnimationConfiguration motion;
    strip.FallFrom(0, 2, 0, motion, {});
    // Short enough that the cell has not landed yet, so the tile is compared with a cell in
    // mid-fall and not with one at rest.
    world.RunFor(0.2);
    const Vec3 cell = Transform::PositionOf(red.gameObject());
    const Vec3 behind = Transform::PositionOf(red.backgroundTile->gameObject());
    // World height is compared with a resting local position, which works because the loose strip
    // has no parent and is never moved.
    EXPECT_GT(cell.y, red.originalPosition.y) << "still falling";
    EXPECT_FLOAT_EQ(behind.y, cell.y);
    EXPECT_FLOAT_EQ(behind.x, cell.x);

    // With three rows these are cells 0 and 4, rows -1 and 3; the tile goes with its cell.
    strip.SetPeripherierySymbolsVisible(false);
    EXPECT_FALSE(strip.GetSymbolByIndex(0)->gameObject().ActiveSelf());
    EXPECT_FALSE(strip.GetSymbolByIndex(4)->gameObject().ActiveSelf());
    EXPECT_FALSE(strip.gameObject().FindChild("s-BG4")->ActiveSelf());
    EXPECT_TRUE(strip.GetSymbolByIndex(1)->gameObject().ActiveSelf());
    // Takes a row, so 1 is cell 2, and switches off the cell's object, where a blink only disables
    // its sprite.
    strip.HideSymbol(1);
    EXPECT_FALSE(strip.GetSymbolByIndex(2)->gameObject().ActiveSelf()) << "the whole cell";
    strip.ShowSymbol(1);
    EXPECT_TRUE(strip.GetSymbolByIndex(2)->gameObject().ActiveSelf());
}

TEST_F(ReelCells, ATileTemplateWithoutASpriteIsLoggedAndTheCellsStay) {
    GameObject& bare = GameObject::Create("Bare");
    Reel2DSymbolsStrip::CellParts parts;
    parts.tileTemplate = &bare;
    engine::log::Capture log;
    Reel2DSymbolsStrip& strip = LooseStrip(3, ReelDisplayConfig{}, parts);
    EXPECT_TRUE(log.Contains(
        "Reel2DSymbolsStrip - could not get UI sprite on symbol BACKGROUND s-BG0. Reel: Strip"));
    // One error for each of the 3 + 2 cells.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 5u);
    strip.SetSymbol(0, "07");
    EXPECT_FALSE(strip.GetSymbolByIndex(1)->backgroundTile);
}

TEST_F(ReelCells, ABlinkIsOffThenOnForItsDelayEachIterationAndStopsEarlyShowingThePicture) {
    Reel2DSymbolsStrip& strip = LooseStrip(3, ReelDisplayConfig{});
    ReelSymbol& cell = *strip.GetSymbolByIndex(1);
    const auto shown = [&cell] { return cell.sprite->Enabled(); };

    engine::RoutineHandle none = cell.StartCoroutine(cell.BlinkSymbolIterate(0, 0.4f));
    EXPECT_FALSE(cell.IsRunning(none));
    EXPECT_TRUE(shown()) << "a blink of 0 changes nothing";
    // Hidden first, so that a blink which ended by showing the picture would be noticed.
    cell.SetActiveSprite(false);
    cell.StartCoroutine(cell.BlinkSymbolIterate(-1, 0.4f));
    EXPECT_FALSE(shown()) << "nor does one below 0";
    cell.SetActiveSprite(true);

    // Two rounds of 0.4 s off and 0.4 s on fill 1.6 s: off to 0.4, on to 0.8, off to 1.2, on to
    // 1.6. The samples are absolute clock times, which fits because this test steps no frame
    // before the blink starts.
    const engine::RoutineHandle blink = cell.StartCoroutine(cell.BlinkSymbolIterate(2, 0.4f));
    std::vector<bool> seen;
    // One sample in the middle of each 0.4 s step, then past the end.
    for (const double until : {0.2, 0.6, 1.0, 1.4, 1.8}) {
        world.RunUntil([&] { return engine::Time::time() >= until + 1.0 / 120; }, 200);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, true}));
    EXPECT_FALSE(cell.IsRunning(blink));

    cell.StartCoroutine(cell.BlinkSymbolIterate(2, 0.4f));
    world.RunFor(0.1);
    EXPECT_FALSE(shown());
    // Called 0.1 s in, while the picture is off, so stopping has to turn it on at once; the 2 s
    // after it outlast the 1.5 s the blink had left.
    cell.StopBlinking();
    EXPECT_TRUE(shown());
    world.RunFor(2);
    EXPECT_TRUE(shown()) << "the stopped blink never comes back";
}

TEST_F(ReelCells, AWaysWinBlinksItsWaysSetBySetUntilTheNextSpinClearsThem) {
    BuildMachine(MachineType::Tessel2, "Tessel2");
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"10", "10", "10", "10", "10"};
    ASSERT_TRUE(machine().waysPay);
    manager().SpinButtonPressed();
    world.StepFrames(1);
    // Without this check the wait below could end at once, on the Idle from before the spin.
    ASSERT_NE(manager().GetSpinState(), ReelsManager::SpinState::Idle);
    world.RunUntil([this] { return manager().GetSpinState() == ReelsManager::SpinState::Idle; },
                   900);
    ASSERT_GT(machine().finalCreditPayout, Decimal());
    const auto& ways = machine().waysWinningSymbols;
    ASSERT_FALSE(ways.empty());
    // The cells each set marks, and whether every one of them shows now.
    const auto marked = [this](const FlagGrid& set) {
        std::vector<ReelSymbol*> cells;
        for (int reel = 0; reel < set.reels(); ++reel) {
            for (int row = 0; row < set.rows(); ++row) {
                if (set(reel, row) != 0)
                    cells.push_back(&CellAt(static_cast<std::size_t>(reel), row));
            }
        }
        return cells;
    };
    const auto anyHidden = [](const std::vector<ReelSymbol*>& cells) {
        return std::any_of(cells.begin(), cells.end(),
                           [](ReelSymbol* cell) { return !cell->sprite->Enabled(); });
    };
    const std::vector<ReelSymbol*> first = marked(ways[0]);
    ASSERT_FALSE(first.empty());
    // Pointers gathered before the ways are replaced below, so they keep naming the cells of the
    // real win; a cell in several ways appears more than once, which does not change the checks.
    std::vector<ReelSymbol*> every;
    for (const FlagGrid& set : ways) {
        for (ReelSymbol* cell : marked(set)) every.push_back(cell);
    }
    EXPECT_TRUE(anyHidden(every)) << "the spin's end started the cycle";
    // Ends the cycle the spin started, which would otherwise blink over the one started by hand
    // below.
    manager().StopAllBlinks();
    EXPECT_FALSE(anyHidden(every));
    // The cycle again from its first way, over that way, a way that marks nothing (it waits
    // nothing) and a way of one cell outside the first.
    auto& shaped = machine().waysWinningSymbols;
    FlagGrid other = shaped[0];
    other.Fill(0);
    // Reel 0 gets the one cell: row 0 if the first way leaves it free, otherwise row 2.
    const int freeRow = shaped[0](0, 0) != 0 ? 2 : 0;
    other(0, freeRow) = 1;
    FlagGrid empty = other;
    empty.Fill(0);
    // The list copies its elements before the old contents go, so shaped[0] can stand on both
    // sides. From here on `ways`, a reference to the same vector, shows the new sets too.
    shaped = {shaped[0], empty, other};
    const std::vector<ReelSymbol*> third = marked(other);
    // Timeline from here: the first way blinks until 1.6 s and rests until 2.0, the empty one
    // takes no time, the third starts at 2.0 and the first returns at 4.0. Each check below falls
    // 0.2 s after a start, or in the rest at 1.8.
    const double start = engine::Time::time();
    manager().StartCoroutine(manager().BlinkSymbolSet(0, ReelsManager::kWaysSetDelay));
    const auto runTo = [&](double offset) {
        world.RunUntil([&] { return engine::Time::time() >= start + offset - 1e-9; }, 400);
    };
    runTo(0.2);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(),
                            [](ReelSymbol* cell) { return !cell->sprite->Enabled(); }));
    EXPECT_FALSE(anyHidden(third));
    runTo(1.8);
    EXPECT_FALSE(anyHidden(every)) << "two blinks of 0.4 s off and on are over, the next not due";
    EXPECT_FALSE(anyHidden(third));
    runTo(2.2);
    EXPECT_TRUE(anyHidden(third)) << "the next marked way 2 s after the first";
    EXPECT_FALSE(anyHidden(first));
    runTo(4.2);
    EXPECT_TRUE(anyHidden(first)) << "round again to the first way";

    slots().debugForceFixed = false;
    // The press comes 4.2 s into the cycle, while the first way is hidden, so the very next frame
    // must already show it again.
    manager().SpinButtonPressed();
    for (int frame = 0; frame < 120; ++frame) {
        world.StepFrames(1);
        for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
            for (int row = -1; row <= machine().numberOfRows; ++row) {
                ASSERT_TRUE(Shown(reel).GetSymbolByIndex(row + 1)->sprite->Enabled())
                    << "frame " << frame << " reel " << reel << " row " << row;
            }
        }
    }
}

TEST_F(ReelCells, APrizeSpinOfGoldenDragonLabelsBothPrizeCellsWithHalfItsValue) {
    BuildMachine(MachineType::GoldenDragon, "GoldenDragon");
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"07", "02", "03", "04", "07"};
    manager().SpinButtonPressed();
    RunUntilIdle();
    ASSERT_GT(machine().minigameCreditValue, Decimal());
    const auto& prize = dynamic_cast<const PrizeCellsMachine&>(machine());
    // The two outer reels each carry half, so together the labels give the whole value; the
    // converter gets the same arguments as the cells' own value labels, so the texts can be
    // compared as strings.
    const std::string half =
        MetricSystem::ConvertCurrencyToMetric(machine().minigameCreditValue / 2, 2, 0, 2, 10);
    for (const auto& [reel, row] : {std::pair{std::size_t{0}, prize.featurePrizeRowFirstReel()},
                                    std::pair{std::size_t{4}, prize.featurePrizeRowLastReel()}}) {
        const ReelSymbol& cell = CellAt(reel, row);
        EXPECT_TRUE(cell.label->gameObject().ActiveInHierarchy()) << reel;
        EXPECT_EQ(cell.label->text(), half) << reel;
    }
    slots().debugForceFixed = false;
    manager().SpinButtonPressed();
    RunUntilIdle();
    // The results are no longer forced, so this makes sure the labels are checked after a spin
    // that really has no prize.
    ASSERT_EQ(machine().minigameCreditValue, Decimal()) << "a spin without a prize";
    for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
        for (int row = 0; row < machine().numberOfRows; ++row) {
            EXPECT_FALSE(CellAt(reel, row).label->gameObject().ActiveSelf()) << reel << row;
        }
    }
}

TEST_F(ReelCells, APictureOfFramedCellsOnTintedTilesWithAValue) {
    // Made in the machine's scene: loading it removes what the scene before held.
    BuildMachine(MachineType::GoldenDragon, "GoldenDragon", [this] {
        GameObject& tile = GameObject::Create("Tile");
        tile.AddComponent<engine::ui::UISprite>().SetDimensions(150, 150);
        // The template itself must not be drawn; only its copies are.
        tile.SetActive(false);
        SymbolColorSet& set = world.Spawn<SymbolColorSet>("Colours");
        set.colors = {{"10", {0.2f, 0.3f, 0.9f, 1}}, {"wi", {0.9f, 0.2f, 0.2f, 1}}};
        // Set here because the reels take it, like the template below, when they make their cells
        // in the next frame.
        manager().reelDisplayConfig.useSymbolRankFrames = true;
        manager().symbolBackgroundTemplate = &tile;
    });
    const char* codes[] = {"10", "09", "08", "07", "wi"};
    // The code is picked by (reel + row) % 5, so reel 0 starts with 10, reel 4 with wi, and the
    // cell at reel 2, row 1 holds 07.
    for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
        for (int row = 0; row < 3; ++row)
            Shown(reel).SetSymbol(row, codes[(reel + static_cast<std::size_t>(row)) % 5]);
    }
    // After the symbols are set, because a new sprite hides the value.
    CellAt(2, 1).ShowValue(Decimal::Parse("124500").value());
    const engine::Texture picture =
        testing_support::ShootUi(world.GetEngine(), "reel-cells-frames.png", 40, 1280, 720);
    // Beside a symbol (73 pixels left of its centre): the gold frame of a rank-1 cell, and the
    // red tile of a wild, which has no frame.
    const auto beside = [&picture](const ReelSymbol& cell) {
        // World y runs from -1 to 1 over 720 pixels, so one unit is 360 pixels from the centre
        // (640, 360); y is subtracted because picture rows count downwards.
        const Vec3 at = Transform::PositionOf(cell.gameObject());
        return testing_support::PixelAt(picture, 640 + static_cast<int>(at.x * 360) - 73,
                                        360 - static_cast<int>(at.y * 360));
    };
    // The tile behind 10 is tinted blue (0.2, 0.3, 0.9), so much red with little blue tells the
    // frame from the tile.
    const auto gold = beside(CellAt(0, 0));
    EXPECT_GT(gold.r, 0.8f);
    EXPECT_GT(gold.g, 0.6f);
    EXPECT_LT(gold.b, 0.4f);
    const auto red = beside(CellAt(4, 0));
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.3f);
}

class ReelPoints : public ReelCells {
protected:
    ReelPoints() {
        // The registry goes in before the reels are made, so that it is there for them to register
        // their cells with.
        BuildMachine(MachineType::Tessel1, "Tessel1", [this] {
            GameObject& root = engine::ui::UIRoot::Find(manager().gameObject())->gameObject();
            windows::AddChild(root, "SymbolPositions2D").AddComponent<SymbolPositions2D>();
        });
        world.StepFrames(1);
    }
    SymbolPositions2D& registry() { return *SymbolPositions2D::Instance(); }
};

TEST_F(ReelPoints, EachReelRegistersItsSecondStripsCellsAndAPointStandsOverItsCell) {
    ASSERT_EQ(registry().StripCount(), 5u);
    // Rows -1 and 3 are the cells just outside the three visible rows; they have points too.
    for (const auto& [reel, row] : {std::pair{0, -1}, std::pair{2, 1}, std::pair{4, 3}}) {
        GameObject* point = registry().GetSymbolPosition(reel, row);
        ASSERT_NE(point, nullptr) << reel << " " << row;
        EXPECT_EQ(point->Name(), "point");
        const GameObject& cell = manager()
                                     .GetReel(static_cast<std::size_t>(reel))
                                     .GetSymbolStrip(true)
                                     .GetSymbolByIndex(row + 1)
                                     ->gameObject();
        const Vec3 over = Transform::PositionOf(*point);
        const Vec3 at = Transform::PositionOf(cell);
        EXPECT_NEAR(over.x, at.x, 1e-3) << reel << " " << row;
        EXPECT_NEAR(over.y, at.y, 1e-3) << reel << " " << row;
    }
}

TEST_F(ReelPoints, PointsStayWhereTheyWereAnchoredUntilRepositioned) {
    GameObject* point = registry().GetSymbolPosition(1, 0);
    ASSERT_NE(point, nullptr);
    const Vec3 before = Transform::PositionOf(*point);
    Transform& reels = Transform::Of(manager().gameObject());
    const Vec3 place = reels.localPosition();
    // Moves the cells from under their points; the two frames then show that the points do not
    // follow by themselves.
    reels.SetLocalPosition({place.x + 40, place.y - 25, place.z});
    world.StepFrames(2);
    EXPECT_NEAR(Transform::PositionOf(*point).x, before.x, 1e-3) << "anchored once";
    registry().RepositionStrips();
    const Vec3 after = Transform::PositionOf(*point);
    const Vec3 cell = Transform::PositionOf(
        manager().GetReel(1).GetSymbolStrip(true).GetSymbolByIndex(1)->gameObject());
    EXPECT_NEAR(after.x, cell.x, 1e-3);
    EXPECT_NEAR(after.y, cell.y, 1e-3);
    // 0.01 is ten times the tolerance used above, so the point has really moved, right and down as
    // the reels did.
    EXPECT_GT(after.x, before.x + 0.01);
    EXPECT_LT(after.y, before.y - 0.01);
}

TEST_F(ReelPoints, LookUpsPastTheReelsOrRowsGiveNoneAndAnErrorLine) {
    engine::log::Capture log;
    // Reels run from 0 to 4 and rows from -1 to 3, so reel 5 here and row 4 below are the first
    // values past the end.
    EXPECT_EQ(registry().GetSymbolPosition(5, 0), nullptr);
    EXPECT_TRUE(log.Contains("mReels.Count (5) is < 5"));
    EXPECT_EQ(registry().GetSymbolPosition(0, 4), nullptr);
    EXPECT_TRUE(log.Contains("Could not find 2D Symbol Position for 0, 4"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2u);
}

}  // namespace
}  // namespace zentorra
