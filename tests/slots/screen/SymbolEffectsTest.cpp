// The flip of a cell to another code and the growth of an expanding wild, on a fake clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIPanel.h"
#include "slots/SlotTestSupport.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/Reel.h"
#include "slots/screen/Reel2DSymbolsStrip.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/SymbolEffects.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;

// The log's echo is a global switch, so the destructor turns it on again for the tests that
// follow, even when an assertion has failed. It sets true whatever the value was before.
class SymbolEffects : public testing::AppFixture {
protected:
    SymbolEffects() { engine::log::SetEcho(false); }
    ~SymbolEffects() override { engine::log::SetEcho(true); }
    // Steps of 0.01 s, fine enough to stop between two phases of a flip.
    void Run(double seconds) { world.RunFor(seconds, 0.01); }

    // A lone cell showing "bo". The sprite is added before the flip component; nothing here
    // assigns symbolSprite, though the tests read it.
    static AnimatedSwapReelSymbol& Cell() {
        GameObject& cell = GameObject::Create("Cell");
        cell.AddComponent<engine::ui::UISprite>().SetSpriteName("bo");
        return cell.AddComponent<AnimatedSwapReelSymbol>();
    }
    // The turn about the vertical axis in degrees; 0 is a cell facing the viewer.
    static float Turned(const AnimatedSwapReelSymbol& flip) {
        return Transform::Of(flip.gameObject()).localEulerAngles().y;
    }
};

// Checks at 0.24 s (still waiting, flat), 0.39 s (turning, old code), 0.47 s (just past the change
// at 0.45 s) and 0.83 s (flat again and finished).
TEST_F(SymbolEffects, AFlipTurnsEdgeOnChangesTheCodeAndTurnsBackWithinPointEightSeconds) {
    AnimatedSwapReelSymbol& flip = Cell();
    flip.Play("wi");
    Run(0.24);
    EXPECT_EQ(flip.symbolSprite->spriteName(), "bo");
    EXPECT_FLOAT_EQ(Turned(flip), 0);
    Run(0.15);
    EXPECT_GT(Turned(flip), 10) << "turning edge-on";
    EXPECT_EQ(flip.symbolSprite->spriteName(), "bo");
    Run(0.08);
    EXPECT_EQ(flip.symbolSprite->spriteName(), "wi") << "changed edge-on, 0.45 s in";
    Run(0.36);
    EXPECT_NEAR(Turned(flip), 0, 1e-3F);
    EXPECT_FALSE(flip.IsFlipping());
}

TEST_F(SymbolEffects, ASecondFlipWithinTheDelayShowsOnlyItsCode) {
    AnimatedSwapReelSymbol& flip = Cell();
    flip.Play("wi");
    // 0.1 s is inside the opening wait, which is still running at 0.24 s in the test above, so the
    // first flip has not begun to turn.
    Run(0.1);
    flip.Play("sc");
    bool sawFirst = false;
    // Looks at every frame, since a first code shown for a few frames only would be missed by a
    // check at the end. The 1 s covers the moments when either flip would change the code, 0.45 s
    // and 0.55 s after the first call.
    for (int frame = 0; frame < 100; ++frame) {
        world.StepFrames(1, 0.01);
        sawFirst = sawFirst || flip.symbolSprite->spriteName() == "wi";
    }
    EXPECT_FALSE(sawFirst);
    EXPECT_EQ(flip.symbolSprite->spriteName(), "sc");
}

TEST_F(SymbolEffects, ReelCellsSwapAtOnceOrWithTheirFlip) {
    testing::BuildTessel1Scene(world);
    world.StepFrames(1);
    ReelsManager& reels = *ReelsManager::Instance();
    reels.SwapSymbol(1, 0, "sc", false);
    EXPECT_EQ(reels.GetSymbolObject(1, 0)->spriteName(), "sc");
    // With the flip asked for, the old code must still show right after the call; 0.5 s later the
    // change at 0.45 s is past.
    reels.SwapSymbol(3, 2, "wi", true);
    EXPECT_NE(reels.GetSymbolObject(3, 2)->spriteName(), "wi");
    Run(0.5);
    EXPECT_EQ(reels.GetSymbolObject(3, 2)->spriteName(), "wi");
    EXPECT_NE(SlotsEngine::Instance()->machine()->GetSymbol(3, 2), "") << "the result stays";
    reels.SwapSymbol(9, 0, "wi", false);  // no such reel: nothing
}

// A reel cell's flip changes the cell through its strip at the mid-turn: the code the strip
// reports, the depth of the code's kind (line symbols under the others) and no stale value.
TEST_F(SymbolEffects, AFlippedReelCellIsTheStripsCodeAtItsKindsDepthWithoutItsValue) {
    testing::BuildTessel1Scene(world);
    world.StepFrames(1);
    ReelsManager& reels = *ReelsManager::Instance();
    const SlotMachine& machine = *SlotsEngine::Instance()->machine();
    struct Case {
        std::string from, to;
        int depth;  // row 2 is cell 3
    };
    // One change in each direction, so the depth is seen to rise and to fall: in the same cell
    // "wi" lies at 13 and a line symbol at 8.
    const Case cases[] = {{machine.lineSymbols.front(), "wi", 13},
                          {"wi", machine.lineSymbols.back(), 8}};
    Reel2DSymbolsStrip& strip = reels.GetReel(3).GetSymbolStrip(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        strip.SetSymbol(2, c.from);
        // SetSymbol and SwapSymbol count visible rows, GetSymbolByIndex counts cells and is one
        // ahead: row 2 is index 3. Mixing the two would read the neighbouring cell.
        ReelSymbol& cell = *strip.GetSymbolByIndex(3);
        // Gives the old symbol a value label, which has to last until the mid-turn and be gone
        // after it.
        cell.ShowValue(engine::Decimal(1250));
        strip.SwapSymbol(2, c.to, true);
        Run(0.3);
        EXPECT_EQ(strip.GetSymbol(2), c.from) << "not yet edge-on";
        EXPECT_TRUE(cell.label->gameObject().ActiveSelf());
        // One more second, 1.3 s in all, well past the end of a flip.
        for (int frame = 0; frame < 60; ++frame) world.StepFrames(1, 1.0 / 60);
        EXPECT_EQ(strip.GetSymbol(2), c.to);
        EXPECT_EQ(cell.sprite->spriteName(), c.to);
        EXPECT_EQ(cell.sprite->depth(), c.depth);
        EXPECT_FALSE(cell.label->gameObject().ActiveSelf());
    }
}

class Growth : public SymbolEffects {
protected:
    // Wires up by hand what the effect needs. Panel and energy start inactive, so a test can tell
    // that the effect switched them on. The pictures are children of the panel and vanish with it;
    // the energy is an object of its own and is hidden separately.
    FullSymbolGrowEffect& Effect() {
        GameObject& object = GameObject::Create("Grow");
        auto& effect = object.AddComponent<FullSymbolGrowEffect>();
        GameObject& panel = GameObject::Create("Panel");
        panel.SetParent(&object);
        effect.targetPanel = &panel.AddComponent<engine::ui::UIPanel>();
        panel.SetActive(false);
        effect.energyBG = &GameObject::Create("Energy");
        effect.energyBG->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject& picture = GameObject::Create("Wild");
            picture.SetParent(&panel);
            effect.wildSprites.emplace_back(&picture.AddComponent<engine::ui::UISprite>());
        }
        return effect;
    }
};

TEST_F(Growth, TheClipOpensFromTheRowsCellToTheWholeReel) {
    FullSymbolGrowEffect& effect = Effect();
    auto& handler = GameObject::Create("Handler").AddComponent<ExpandingWildHandler>();
    // The list is indexed by reel: reel 0 has no effect, reel 1 has this one. HideAll and
    // HideAllEnergyBG below therefore also have to pass over an empty slot.
    handler.growEffect = {nullptr, &effect};
    engine::log::Capture log;
    handler.ExpandSymbol(1, 2);
    EXPECT_TRUE(log.Contains("ExpandSymbol(1, 2)"));
    EXPECT_TRUE(effect.energyBG->ActiveSelf());
    // No frame has run yet, so this is the starting clip for row 2: 0.64 high and below the middle
    // at -0.48. Both values then move, to 0 and 1.58.
    EXPECT_FLOAT_EQ(effect.targetPanel->clipRange().y, -0.48F);
    EXPECT_FLOAT_EQ(effect.targetPanel->clipRange().height, 0.64F);
    Run(1.05);
    EXPECT_NEAR(effect.targetPanel->clipRange().y, 0, 1e-5F);
    EXPECT_FLOAT_EQ(effect.targetPanel->clipRange().height, 1.58F);

    // The growth is complete, so animDelta is 1; a restart for row 0 would set it back.
    handler.ExpandSymbol(1, 0);
    EXPECT_FLOAT_EQ(effect.animDelta, 1) << "an expanded reel restarts nothing";
    handler.HideAll();
    EXPECT_FALSE(effect.targetPanel->gameObject().ActiveSelf());
    EXPECT_TRUE(effect.energyBG->ActiveSelf()) << "the energy stays until asked";
    handler.HideAllEnergyBG();
    EXPECT_FALSE(effect.energyBG->ActiveSelf());
    handler.ExpandSymbol(7, 0);  // no such reel: nothing
}

TEST_F(Growth, AReelTallWildIsUsedWhenTheAtlasHasOne) {
    for (const bool reelTall : {false, true}) {
        FullSymbolGrowEffect& effect = Effect();
        auto atlas = std::make_shared<engine::ui::UIAtlas>("Wilds");
        atlas->AddSprite({"wi"});
        if (reelTall) atlas->AddSprite({"wi_ex"});
        // The atlas has to be set first, since the detection chooses by the names found in it.
        for (const auto& sprite : effect.wildSprites) sprite->SetAtlas(atlas);
        effect.DetectAvailableSprite();
        const auto& first = *effect.wildSprites[0];
        EXPECT_EQ(first.spriteName(), reelTall ? "wi_ex" : "wi");
        // One reel-tall picture is 600 high, as much as three single ones of 200, so the third
        // picture is switched off when the tall one is used.
        EXPECT_FLOAT_EQ(Transform::Of(first.gameObject()).localScale().y, reelTall ? 600 : 200);
        EXPECT_EQ(effect.wildSprites[2]->gameObject().ActiveSelf(), !reelTall);
    }
}

}  // namespace
}  // namespace zentorra
