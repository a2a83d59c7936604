/*
 * Runs the same checks on two machines, one whose symbols stand on coloured tiles and one without
 * tiles. The fixture builds the whole machine screen for its parameter, and the tests then compare
 * what the reels show with the symbols the SlotMachine holds. The moving ring is read while the
 * reels spin, the resting strip before any spin. Tile colours are looked up in the scene's
 * SymbolColorSet, which exists just on the tiled machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/SymbolColorSet.h"

namespace zentorra {
namespace {

struct MachineCase {
    const char* level;
    MachineType type;
    // The machine whose reels stand on tiles and whose blur follows every roll.
    bool tiles;
};

// Compares red, green and blue; alpha is left out, so a tile that differs in opacity alone still
// passes.
void ExpectColour(const engine::ui::Color& shown, const engine::ui::Color& wanted) {
    EXPECT_FLOAT_EQ(shown.r, wanted.r);
    EXPECT_FLOAT_EQ(shown.g, wanted.g);
    EXPECT_FLOAT_EQ(shown.b, wanted.b);
}

// The machine screen as the game builds it, on one machine.
class ReelTiles : public testing::AppFixture, public ::testing::WithParamInterface<MachineCase> {
protected:
    // The machine is chosen before the screen is built, so the strips and rings read by the tests
    // are made for it. The last frame lets the new screen start before a test looks at it.
    ReelTiles() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = GetParam().level;
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        slots().SetMachine(GetParam().type, 1);
        BuildSlotsGameScene();
        world.StepFrames(1);
    }

    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    ReelsManager& manager() { return *ReelsManager::Instance(); }

    // Flattens the rings of all reels into one list, reel by reel, so two lists are equal just
    // when every sprite kept its place.
    std::vector<std::string> RingNames() {
        std::vector<std::string> names;
        for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
            const Reel& shown = manager().GetReel(reel);
            // The ring has no size to ask for here; the first null sprite marks its end.
            for (std::size_t k = 0; shown.RingSprite(k) != nullptr; ++k) {
                names.push_back(shown.RingSprite(k)->spriteName());
            }
        }
        return names;
    }

    // Every ring sprite shows its cell of the machine's column blurred; with tiles, the tile
    // behind it wears that symbol's colour.
    void ExpectRingsShowTheColumns() {
        // This is null on the machine without tiles, so it is asserted further down, once a tile
        // has been found that needs a colour.
        const SymbolColorSet* colours = engine::FindObjectOfType<SymbolColorSet>();
        for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
            const Reel& shown = manager().GetReel(reel);
            for (std::size_t k = 0; shown.RingSprite(k) != nullptr; ++k) {
                // The ring index doubles as the row in the machine's column. A cell holding "10"
                // must show the sprite "10" followed by the blur suffix.
                const std::string code =
                    machine().GetSymbol(static_cast<int>(reel), static_cast<int>(k));
                EXPECT_EQ(shown.RingSprite(k)->spriteName(), code + Reel::kBlurSuffix)
                    << "reel " << reel << " sprite " << k;
                const engine::ui::UISprite* tile = shown.RingTile(k);
                // A tile where none belongs fails as well as a missing one. ASSERT leaves this
                // helper alone, not the test that called it.
                ASSERT_EQ(tile != nullptr, GetParam().tiles) << "reel " << reel << " tile " << k;
                if (tile == nullptr) continue;
                ASSERT_NE(colours, nullptr);
                EXPECT_EQ(tile->spriteName(), Reel::kRingTileSprite);
                ExpectColour(tile->color(), colours->GetColor(code));
            }
        }
    }
};

// Ruveror Udizoz re-skins its blur at every spin; another machine keeps the blur it was built
// with.
TEST_P(ReelTiles, EverySpinsBlurShowsTheColumnsItRolledOnTheirTiles) {
    ExpectRingsShowTheColumns();
    // Taken before the first spin, as the reference for the machine whose blur must not change.
    const std::vector<std::string> built = RingNames();
    for (int spin = 0; spin < 3; ++spin) {
        manager().SpinButtonPressed();
        world.RunFor(0.5);  // every reel spins, its ring shown
        ASSERT_EQ(manager().GetSpinState(), ReelsManager::SpinState::Spin);
        if (GetParam().tiles) {
            ExpectRingsShowTheColumns();
        } else {
            EXPECT_EQ(RingNames(), built);
        }
        // The next press must find the view idle, since a press during a spin asks for a quick
        // stop instead. The limit is in frames: 900 are 15 seconds.
        world.RunUntil([this] { return manager().GetSpinState() == ReelsManager::SpinState::Idle; },
                       900);
    }
}

TEST_P(ReelTiles, EveryCellStandsOnATileOfItsSymbolsColourOnlyOnTheTiledMachine) {
    const SymbolColorSet* colours = engine::FindObjectOfType<SymbolColorSet>();
    EXPECT_EQ(colours != nullptr, GetParam().tiles);
    for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
        const Reel2DSymbolsStrip& strip = manager().GetReel(reel).GetSymbolStrip(true);
        for (int row = 0; row < machine().numberOfRows; ++row) {
            // The strip's index runs one ahead of the machine's row, so visible row 0 is strip
            // index 1.
            const ReelSymbol* cell = strip.GetSymbolByIndex(row + 1);
            ASSERT_NE(cell, nullptr);
            ASSERT_EQ(static_cast<bool>(cell->backgroundTile), GetParam().tiles)
                << "reel " << reel << " row " << row;
            // Without a tile there is no colour set either, so going on would follow a null
            // pointer.
            if (!cell->backgroundTile) continue;
            ExpectColour(cell->backgroundTile->color(),
                         colours->GetColor(machine().GetSymbol(static_cast<int>(reel), row)));
        }
    }
}

// The level becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores and wants no duplicates. A new case needs a level name that fits this.
INSTANTIATE_TEST_SUITE_P(Machines, ReelTiles,
                         ::testing::Values(MachineCase{"RuverorUdizoz", MachineType::MysteryStacks,
                                                       true},
                                           MachineCase{"Tessel1", MachineType::Tessel1, false}),
                         [](const ::testing::TestParamInfo<MachineCase>& machineCase) {
                             return std::string(machineCase.param.level);
                         });

}  // namespace
}  // namespace zentorra
