/*
 * Checks the boxes drawn behind the slot reels, first as plain size and option arithmetic, then in
 * a built machine scene. The fixture's Enter fills a level record, loads the app, picks the
 * machine, spawns a probe and builds the slots scene; each scene test then steps the frames
 * itself. The probe records what already exists when the reels announce themselves. Two helpers
 * measure the result in world space, comparing the boxes and coin stacks with the symbol positions
 * ReelsManager reports. The order in Enter and the number of frames stepped matter, because the
 * boxes are made on one frame and sized on the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/LinesManager.h"
#include "slots/screen/ReelColumnsBG.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "ui/CurrentLevel.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {
namespace {

// The expected sizes follow width = spacing + 24 and height = rows * spacing * aspect + 64. For
// 150, 0.75 and 4 rows that is 174 by 4 * 112.5 + 64 = 514, the same as 3 * 150 + 64. The aspect
// narrows only the rows, so the width stays the same.
TEST(ReelColumnsBG, ABoxIsOneRowSpacingWideAndAllTheRowsHighWithItsMargins) {
    struct Case {
        float spacing;
        float aspect;
        int rows;
        float width;
        float height;
    };
    // Four rows on five reels pack into the height of three (aspect 0.75).
    for (const Case c : {Case{150, 1, 3, 174, 514}, Case{150, 0.75f, 4, 174, 514},
                         Case{150, 1, 5, 174, 814}, Case{120, 1, 3, 144, 424}}) {
        ReelDisplayConfig config;
        config.symbolSpacing = c.spacing;
        config.symbolAspectRatio = c.aspect;
        const auto size = ReelColumnsBG::ColumnSize(config, c.rows);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.rows << " rows at " << c.spacing;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.rows << " rows at " << c.spacing;
    }
}

TEST(ReelColumnsBG, AnOutOfRangeOptionGivesNoneWithALogLine) {
    struct Case {
        std::int64_t index;
        ReelColumnBGOptions option;
        std::size_t errors;
    };
    // Index 0 and the out-of-range indexes 3 and -1 give the same option, so only the error count
    // tells a chosen None from a fallback.
    for (const Case c :
         {Case{0, ReelColumnBGOptions::None, 0}, Case{1, ReelColumnBGOptions::box_tint_n_glow, 0},
          Case{2, ReelColumnBGOptions::box_tan_n_glow, 0}, Case{3, ReelColumnBGOptions::None, 1},
          Case{-1, ReelColumnBGOptions::None, 1}}) {
        // A new capture for each case keeps one case's error from being counted in the next.
        engine::log::Capture log;
        EXPECT_EQ(ReelColumnBGFromIndex(c.index), c.option) << c.index;
        EXPECT_EQ(log.Count(engine::log::Level::Error), c.errors) << c.index;
    }
}

// What the reels and their boxes look like when "OnReelsInitialized" comes.
class InitializedProbe : public engine::Behaviour {
public:
    // Stays -1 if the notification never comes, which a count of zero reels could not show.
    int reels = -1;
    std::size_t lines = 0;
    bool highlightersShown = false;

    void Awake() override {
        ObserveNotification(*this, notification::OnReelsInitialized,
                            &InitializedProbe::OnReelsInitialized);
    }

private:
    // Takes a snapshot during the notification, so a test can step on and still see the state of
    // that moment. A missing highlighters panel counts as not shown.
    void OnReelsInitialized() {
        const ReelsManager& manager = *ReelsManager::Instance();
        reels = static_cast<int>(manager.ReelCount());
        lines = LinesManager::Instance()->LineCount();
        highlightersShown =
            manager.highlightersPanel && manager.highlightersPanel->gameObject().ActiveSelf();
    }
};

class ReelsSceneTest : public testing::AppFixture {
protected:
    // Leaves the scene built but with no frame stepped since, so a test can still change it before
    // the reels are made.
    void Enter(MachineType type, const char* name, ReelColumnBGOptions option) {
        level.machineType = static_cast<std::int32_t>(type);
        level.name = level.levelName = name;
        level.reelColumnBG = option;
        // The source hands out the address of the fixture's own level, so it must not outlive the
        // fixture.
        SetCurrentLevelSource({[this] { return &level; }, [] { return true; }, {}});
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = name;
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        SlotsEngine::Instance()->SetMachine(type, 1);
        // Spawned before the slots scene is built, so that it is already observing when the reels
        // announce themselves.
        probe = &world.Spawn<InitializedProbe>("Probe");
        BuildSlotsGameScene();
    }
    // Drops the lambda that captured this fixture, so no later reader of the current level reaches
    // a destroyed object.
    ~ReelsSceneTest() override { SetCurrentLevelSource({}); }

    // Dereferences the lookup directly, so call it only after Enter has built the scene.
    ReelColumnsBG& columns() { return *engine::FindObjectOfType<ReelColumnsBG>(true); }
    void ExpectABoxAroundEachColumn(ReelColumnBGOptions option);
    void ExpectTheCoinStacksInTheGaps();

    CurrentLevelInfo level;
    InitializedProbe* probe = nullptr;
};

// Each reel stands in a box of its column, sized a frame after the reels are made (their rows
// and spacing are set by then).
void ReelsSceneTest::ExpectABoxAroundEachColumn(ReelColumnBGOptions option) {
    world.StepFrames(1);
    const ReelsManager& manager = *ReelsManager::Instance();
    const SlotMachine& machine = *manager.Machine();
    ASSERT_EQ(columns().reelColumnBG.size(), manager.ReelCount());
    // On the frame they are made the boxes still have a width of 1; the real size comes with the
    // next step.
    for (const auto& box : columns().reelColumnBG) EXPECT_FLOAT_EQ(box->localSize().x, 1);
    world.StepFrames(1);
    // The reels' rows in pixels: the cells of the top and bottom rows.
    const float rowPitch = manager.GetSymbolPosition(0, 0)->y - manager.GetSymbolPosition(0, 1)->y;
    // World units per layout pixel: if rows lay 1.5 units apart at a spacing of 150, this would be
    // 0.01. Dividing world lengths by it lets them be compared with 174 and 514 whatever the scale
    // of the view.
    const float pixel = rowPitch / manager.reelDisplayConfig.RowSpacing();
    const float rows = static_cast<float>(machine.numberOfRows);
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        const auto& box = *columns().reelColumnBG[static_cast<std::size_t>(reel)];
        EXPECT_EQ(box.spriteName(), ReelColumnsBG::SpriteName(option));
        const auto corners = box.worldCorners();
        // Corner 0 is the top left, 1 the top right and 3 the bottom left, so both differences
        // come out positive.
        const float width = (corners[1].x - corners[0].x) / pixel;
        const float height = (corners[0].y - corners[3].y) / pixel;
        EXPECT_NEAR(width, 174, 0.01f) << "reel " << reel;
        EXPECT_NEAR(height, rows * manager.reelDisplayConfig.RowSpacing() + 64, 0.01f)
            << "reel " << reel;
        const auto top = *manager.GetSymbolPosition(reel, 0);
        const auto bottom = *manager.GetSymbolPosition(reel, machine.numberOfRows - 1);
        // Centres are compared in world units, so the tolerance of a hundredth of a pixel is
        // scaled to match.
        EXPECT_NEAR((corners[0].x + corners[1].x) / 2, top.x, pixel * 0.01f) << "reel " << reel;
        EXPECT_NEAR((corners[0].y + corners[3].y) / 2, (top.y + bottom.y) / 2, pixel * 0.01f)
            << "reel " << reel;
    }
}

TEST_F(ReelsSceneTest, ThreeRowsStandInBoxesOf174By514) {
    Enter(MachineType::Tessel1, "Tessel1", ReelColumnBGOptions::box_tint_n_glow);
    ExpectABoxAroundEachColumn(ReelColumnBGOptions::box_tint_n_glow);
}

TEST_F(ReelsSceneTest, FourRowsPackedIntoTheWindowStandInBoxesOfTheirHeight) {
    Enter(MachineType::Tessel4, "Tessel4", ReelColumnBGOptions::box_tan_n_glow);
    ExpectABoxAroundEachColumn(ReelColumnBGOptions::box_tan_n_glow);
    const auto corners = columns().reelColumnBG.front()->worldCorners();
    // Both lengths are in world units, so the scale cancels out and no pixel conversion is needed.
    const auto ratio = (corners[0].y - corners[3].y) / (corners[1].x - corners[0].x);
    EXPECT_NEAR(ratio, 514.0f / 174.0f, 0.001f) << "as tall as three rows of the normal spacing";
}

TEST_F(ReelsSceneTest, TheReelsAreMadeAndShownBeforeTheyAnnounceThemselves) {
    Enter(MachineType::Tessel1, "Tessel1", ReelColumnBGOptions::box_tint_n_glow);
    // Hidden until the view fades in at its set-up.
    ReelsManager::Instance()->highlightersPanel->gameObject().SetActive(false);
    // One frame is enough for the reels, the paylines, the fade-in and the boxes.
    world.StepFrames(1);
    EXPECT_EQ(probe->reels, 5);
    EXPECT_EQ(probe->lines, 30u) << "the paylines read the reels' cells, so they come first";
    EXPECT_TRUE(probe->highlightersShown) << "the view has faded in";
    EXPECT_EQ(columns().reelColumnBG.size(), 5u) << "the boxes are made on the announcement";
}

TEST_F(ReelsSceneTest, NoneMakesNoBoxesAndTurnsTheBehaviourOff) {
    Enter(MachineType::Tessel1, "Tessel1", ReelColumnBGOptions::None);
    // Boxes would be made and sized within two frames, so after three an empty list means none are
    // coming.
    world.StepFrames(3);
    EXPECT_TRUE(columns().reelColumnBG.empty());
    EXPECT_EQ(columns().gameObject().ChildCount(), 0u);
    EXPECT_FALSE(columns().Enabled());
}

TEST_F(ReelsSceneTest, TheSceneHandsTheViewItsPanelsAndTheLinesTheirLabelAndDarkening) {
    Enter(MachineType::Tessel1, "Tessel1", ReelColumnBGOptions::box_tint_n_glow);
    world.StepFrames(2);
    const ReelsManager& manager = *ReelsManager::Instance();
    ASSERT_TRUE(manager.reelsBGPanel);
    ASSERT_TRUE(manager.highlightersPanel);
    EXPECT_EQ(engine::ui::UIPanel::Find(columns().reelColumnBG.front()->gameObject()),
              manager.reelsBGPanel.Get())
        << "the boxes fade with the reels' background";
    LinesManager& lines = *LinesManager::Instance();
    ASSERT_TRUE(lines.darkenBG);
    ASSERT_TRUE(lines.currentShownLineLabel);
    // Lines are indexed from zero but labelled from one, so index 4 shows "5".
    lines.ShowLine(4);
    EXPECT_EQ(lines.currentShownLineLabel->text(), "5");
}

// The falling and piled coins of a win stand in the gaps between the reels, so no cell's picture
// or label is covered.
void ReelsSceneTest::ExpectTheCoinStacksInTheGaps() {
    world.StepFrames(2);
    const ReelsManager& manager = *ReelsManager::Instance();
    const auto* stacks = engine::FindObjectOfType<GeneralCoinStackManager>(true);
    ASSERT_NE(stacks, nullptr);
    const float first = manager.GetSymbolPosition(0, 0)->x;
    const float cellPitch = manager.GetSymbolPosition(1, 0)->x - first;
    const auto cellCorners = manager.GetSymbolObject(0, 0)->worldCorners();
    const float cellHalf = (cellCorners[1].x - cellCorners[0].x) / 2;
    // Without this an empty list would skip the loop and pass with nothing checked.
    ASSERT_FALSE(stacks->coinStacks.empty());
    for (const auto& stack : stacks->coinStacks) {
        const float x = engine::ui::Transform::Of(stack->gameObject()).position().x;
        for (std::size_t reel = 0; reel < manager.ReelCount(); ++reel) {
            const float centre = manager.GetSymbolPosition(static_cast<int>(reel), 0)->x;
            // Measured from the centre of the stack: it must lie outside the half width of the
            // cell on every reel.
            EXPECT_GT(std::abs(x - centre), cellHalf) << stack->gameObject().Name();
        }
        // The stack's place counted in reel pitches from the first reel's centre: midway between
        // the second and third reels gives 1.5, so a fraction of one half means the middle of a
        // gap.
        const float gaps = (x - first) / cellPitch;
        EXPECT_NEAR(gaps - std::floor(gaps), 0.5f, 0.001f) << stack->gameObject().Name();
        // A stack half a pitch left of the first reel gives -0.5, whose fraction is also 0.5, so
        // the range needs its own check. With five reels the places that pass are 0.5, 1.5, 2.5
        // and 3.5.
        EXPECT_GT(gaps, 0) << stack->gameObject().Name();
        EXPECT_LT(gaps, static_cast<float>(manager.ReelCount() - 1)) << stack->gameObject().Name();
    }
}

TEST_F(ReelsSceneTest, TheCoinStacksStandInTheGapsBetweenFiveReels) {
    Enter(MachineType::Tessel1, "Tessel1", ReelColumnBGOptions::None);
    ExpectTheCoinStacksInTheGaps();
}

TEST_F(ReelsSceneTest, TheCoinStacksStandInTheGapsBetweenThreeReels) {
    // With three reels the upper bound falls to 2, which leaves only 0.5 and 1.5.
    Enter(MachineType::Tessel3, "Tessel3", ReelColumnBGOptions::None);
    ExpectTheCoinStacksInTheGaps();
}

}  // namespace
}  // namespace zentorra
