// The reels view on the machines' window shapes: three reels of three rows, five of four.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/WinBoxes.h"

namespace zentorra {
namespace {

using State = ReelsManager::SpinState;

// One machine scene per machine type: a fresh world each.
class MachineReelsTest : public testing::AppFixture,
                         public ::testing::WithParamInterface<MachineType> {
protected:
    void Enter(MachineType type) {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = MachineTypeName(type);
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        ASSERT_TRUE(SlotsEngine::Instance()->SetMachine(type, 1));
        BuildSlotsGameScene();
        world.StepFrames(1);
        ReelsManager::Instance()->SeedView(3);
    }
};

TEST_P(MachineReelsTest, TheWindowShowsExactlyTheMachinesCellsAfterASpin) {
    const MachineType type = GetParam();
    Enter(type);
    ReelsManager& manager = *ReelsManager::Instance();
    const SlotMachine& machine = *SlotsEngine::Instance()->machine();
    const std::string name = MachineTypeName(type);
    ASSERT_EQ(manager.ReelCount(), static_cast<std::size_t>(machine.numberOfReels)) << name;
    manager.SpinButtonPressed();
    EXPECT_NE(manager.GetSpinState(), State::Idle) << name;
    world.RunUntil([&] { return manager.GetSpinState() == State::Idle; }, 600);
    world.RunFor(1);
    // The win's top symbols are copies over the reels, not cells of their own.
    if (WinBoxes* boxes = WinBoxes::Instance()) boxes->HideAll();
    engine::render::DrawList frame;
    engine::ui::FillDrawList(frame);
    std::vector<std::string> drawn;
    // The tiles some machines stand their cells on are no cells.
    for (const auto& command : frame.commands) {
        const auto* quad = std::get_if<engine::render::Quad>(&command);
        if (quad == nullptr || quad->sprite.empty()) continue;
        if (quad->sprite == "Background_Tile") continue;
        drawn.push_back(quad->sprite);
    }
    std::vector<std::string> expected;
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        for (int row = 0; row < machine.numberOfRows; ++row) {
            expected.push_back(machine.GetSymbol(reel, row));
            // The cells sit in columns left to right and rows top to bottom.
            const auto at = manager.GetSymbolPosition(reel, row, 0);
            ASSERT_TRUE(at.has_value()) << name;
            if (row > 0) {
                EXPECT_LT(at->y, manager.GetSymbolPosition(reel, row - 1, 0)->y) << name;
            }
            if (reel > 0) {
                EXPECT_GT(at->x, manager.GetSymbolPosition(reel - 1, row, 0)->x) << name;
            }
        }
    }
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected) << name << ": no row outside the window, no ring, no old strip";
    // The row of reels and the column of rows are centred on the view.
    const engine::ui::Vec2 origin =
        engine::ui::Transform::LocalToWorldOf(manager.gameObject()).Apply(engine::ui::Vec2{0, 0});
    const auto first = *manager.GetSymbolPosition(0, 0, 0);
    const auto last =
        *manager.GetSymbolPosition(machine.numberOfReels - 1, machine.numberOfRows - 1, 0);
    EXPECT_NEAR((first.x + last.x) / 2, origin.x, 1e-3) << name;
    EXPECT_NEAR((first.y + last.y) / 2, origin.y, 1e-3) << name;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, MachineReelsTest,
                         ::testing::Values(MachineType::Tessel3, MachineType::Tessel4,
                                           MachineType::MysteryStacks),
                         [](const ::testing::TestParamInfo<MachineType>& param) {
                             return MachineTypeName(param.param);
                         });

}  // namespace
}  // namespace zentorra
