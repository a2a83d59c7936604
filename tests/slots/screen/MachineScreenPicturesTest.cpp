/*
 * Drives the machine screen through idle, spin and full-screen help in a landscape and a portrait
 * size, and saves a picture of each state. The images are not compared with anything: a test
 * passes on the state checks between them and on each screenshot being written. The steps depend
 * on each other, since the spin has to end before the help is opened, and the help is closed again
 * at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/SpinButton.h"

namespace zentorra {
namespace {

// Pictures of the machine screen in both layouts, drawn off-screen as the game draws them: at
// rest, with the reels turning, and in the full-screen help with its paylines.
class MachineScreenPicturesTest : public testing::MachineScreenFixture {
protected:
    MachineScreenPicturesTest() { UseTessel1(); }
    // The screen size is shared by the whole program, so it is put back for the tests that follow.
    ~MachineScreenPicturesTest() override { engine::ui::Screen::SetSize(1280, 720); }

    // Idle, with the reels turning ("STOP"), and in the full-screen help.
    void Pictures(const std::string& layout, int width, int height) {
        // The size comes before the screen is built, so the layout is made for it from the start.
        engine::ui::Screen::SetSize(width, height);
        BuildScreen();
        world.StepFrames(2);  // the saved layouts follow the screen
        Picture("machine-screen-idle-" + layout + ".png", width, height);

        engine::FindObjectOfType<SpinButton>()->OnClick();
        // Waits for the reels to be turning, since the label and the picture depend on it; if they
        // never do, the rest of Pictures is skipped.
        ASSERT_TRUE(world.RunUntil(
            [this] { return reels().GetSpinState() == ReelsManager::SpinState::Spin; }, 120));
        EXPECT_EQ(engine::FindObjectOfType<SpinButton>()->spinLabel->text(), "STOP");
        Picture("machine-screen-spin-" + layout + ".png", width, height);
        world.RunUntil([this] { return reels().GetSpinState() == ReelsManager::SpinState::Idle; },
                       600);
        world.RunFor(0.5);

        FullScreenManager& view = *FullScreenManager::Instance();
        view.ToggleFullScreen(true);
        world.RunFor(0.6);
        EXPECT_TRUE(FullScreenManager::isFullScreenView);
        EXPECT_EQ(engine::FindObjectsOfType<LineHelpBlock>().size(),
                  static_cast<std::size_t>(machine().numberOfLines()))
            << "a block per payline on the help";
        Picture("machine-screen-help-" + layout + ".png", width, height);
        // The same call with the same argument closes the view again, as the checks after it
        // confirm.
        view.ToggleFullScreen(true);
        world.RunFor(0.6);
        EXPECT_FALSE(FullScreenManager::isFullScreenView);
        EXPECT_FALSE(view.fullScreenHelpRoot->ActiveSelf());
    }

    void Picture(const std::string& name, int width, int height) {
        const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
            engine::ui::FillDrawList(frame);
        };
        const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
        // Creates missing parent folders too, and does nothing if the folder is already there.
        std::filesystem::create_directories(folder);
        // A fatal failure here leaves only Picture; Pictures carries on with its next step.
        ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens,
                                                   {folder / name, 2, width, height}));
    }
};

TEST_F(MachineScreenPicturesTest, Landscape) {
    Pictures("landscape", 1280, 720);
}

TEST_F(MachineScreenPicturesTest, Portrait) {
    Pictures("portrait", 720, 1280);
}

}  // namespace
}  // namespace zentorra
