// The line racer's legs, the payline help blocks and the show-on-win element.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/LinesManager.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// Puts a machine into the running SlotsEngine for each test. The tests change that machine
// directly through Machine(), and the components under test see the change.
class LineEffects : public testing::AppFixture {
protected:
    LineEffects() {
        engine::log::SetEcho(false);
        testing::BuildScoredApp();
        world.StepFrames(1);
        // Machine() dereferences the engine's machine without a check, so one has to be set before
        // any test body runs.
        SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1);
    }
    ~LineEffects() override { engine::log::SetEcho(true); }
    static SlotMachine& Machine() { return *SlotsEngine::Instance()->machine(); }
    void Run(double seconds) { world.RunFor(seconds, 0.01); }

    // A racer over points A (0, 0), B (3, 0), C (3, 4).
    LineRacer& Racer(bool loop) {
        GameObject& object = GameObject::Create("Racer");
        GameObject& head = GameObject::Create("Head");
        head.SetParent(&object);
        auto& racer = object.AddComponent<LineRacer>();
        // The head is the part that moves, and HeadAt reads its position; the racer's own object
        // only carries the component.
        racer.racerObject = &head;
        racer.loop = loop;
        for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{3, 0, 0}, Vec3{3, 4, 0}}) {
            Transform& point = Transform::Of(GameObject::Create("Point"));
            point.SetPosition(at);
            racer.pathPoints.emplace_back(&point);
        }
        return racer;
    }
    static Vec3 HeadAt(const LineRacer& racer) {
        return Transform::Of(*racer.racerObject).position();
    }
};

// The sides of the triangle are 3, 4 and 5 units, so at 0.5 s a unit the corners are reached after
// 1.5, 3.5 and 6 s. Each run stops just past a corner, at 1.52, 3.52 and 6.02 s, where the head is
// still within 0.05 of it; a pause at any corner would break the later checks.
TEST_F(LineEffects, AClosedRacerRunsRoundWithoutPausingAndAnOpenOnePausesAtItsEnd) {
    LineRacer& closed = Racer(true);
    closed.StartEffect();
    Run(1.52);  // A to B: 3 units at 0.5 s a unit
    EXPECT_NEAR(HeadAt(closed).x, 3, 0.05F);
    Run(2.0);  // B to C: 4 units
    EXPECT_NEAR(HeadAt(closed).y, 4, 0.05F);
    Run(2.5);  // C back to A: 5 units
    EXPECT_NEAR(HeadAt(closed).x, 0, 0.05F);
    EXPECT_NEAR(HeadAt(closed).y, 0, 0.05F);

    LineRacer& open = Racer(false);
    open.StartEffect();
    // The open path ends at C after 7 units, which is 3.5 s, so the 2 s wait lasts until 5.5 s.
    // The next two runs stop on either side of that, at 5.45 s and 5.65 s.
    Run(3.55);
    EXPECT_NEAR(HeadAt(open).y, 4, 0.05F);
    Run(1.9);
    EXPECT_NEAR(HeadAt(open).y, 4, 0.05F) << "waits 2 s at the end";
    Run(0.2);
    EXPECT_LT(HeadAt(open).y, 4) << "then runs from A again";
}

// A stopped racer goes inactive only after a delay. The restart comes 1 s after the first stop,
// and the check 0.5 s later would find the object inactive if that first stop were still pending.
// The second stop has no restart after it, so 1.25 s is enough to end inactive.
TEST_F(LineEffects, ARestartWithinTheFadeOutKeepsTheRacerActive) {
    LineRacer& racer = Racer(true);
    racer.StartEffectBonus();
    Run(0.5);
    racer.StopEffect();
    Run(1.0);
    racer.StartEffectBonus();
    Run(0.5);
    EXPECT_TRUE(racer.gameObject().ActiveSelf());
    racer.StopEffect();
    Run(1.25);
    EXPECT_FALSE(racer.gameObject().ActiveSelf());
}

TEST_F(LineEffects, HelpBlocksLightTheirLinesCellsInTheLinesColour) {
    // The factory refers to its block by this name, so the template has to be registered before a
    // page is made. Squares are named by reel and then row: "square21" is reel 2, row 1.
    engine::RegisterTemplate("prefabs/LineBlock", [](GameObject& block) {
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                GameObject& square =
                    GameObject::Create("square" + std::to_string(reel) + std::to_string(row));
                square.SetParent(&block);
                square.AddComponent<engine::ui::UISprite>();
                // Starts dark, so a square found active later was lit by the help block.
                square.SetActive(false);
            }
        }
        block.AddComponent<LineHelpBlock>();
    });
    GameObject& lines = GameObject::Create("Lines");
    lines.AddComponent<LinesManager>();

    struct Case {
        int startLine;
        std::size_t blocks;
    };
    ASSERT_EQ(Machine().numberOfLines(), 30);
    // Blocks run from startLine to the last of the 30 lines: 20 leaves 10, 0 gives all 30, and 30
    // is already past the end and gives none.
    for (const Case c : {Case{20, 10}, Case{0, 30}, Case{30, 0}}) {
        GameObject& page = GameObject::Create("Page");
        page.AddComponent<engine::ui::UIGrid>();
        auto& factory = page.AddComponent<LineHelpFactory>();
        factory.lineBlockPrefab = "prefabs/LineBlock";
        factory.startLine = c.startLine;
        world.StepFrames(1);
        ASSERT_EQ(page.ChildCount(), c.blocks) << c.startLine;
        if (c.blocks == 0) continue;
        GameObject& first = *page.Children()[0];
        const auto& line = Machine().lineStrings[static_cast<std::size_t>(c.startLine)];
        const auto colour = LinesManager::Instance()->GetLineColor(c.startLine + 1);
        for (int reel = 0; reel < 5; ++reel) {
            // The line holds one row per reel, which completes the square's name: row 1 on reel 0
            // is "square01".
            const std::string name = "square" + std::to_string(reel) +
                                     std::to_string(line[static_cast<std::size_t>(reel)]);
            GameObject* lit = first.FindChild(name);
            ASSERT_NE(lit, nullptr);
            EXPECT_TRUE(lit->ActiveSelf()) << name;
            EXPECT_FLOAT_EQ(lit->GetComponent<engine::ui::UISprite>()->color().r, colour.r);
        }
    }
}

TEST_F(LineEffects, AnElementShowsAfterAPayingSpinAndStaysThroughLosingOnes) {
    GameObject& badge = GameObject::Create("Badge");
    auto& sprite = badge.AddComponent<engine::ui::UISprite>();
    sprite.SetAlpha(0);
    badge.AddComponent<ShowOnWin>();
    // Sets the payout before posting the end of the spin, then allows one frame for the element to
    // react.
    const auto spinEnds = [this](int payout) {
        Machine().finalCreditPayout = payout;
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnSpinEnded);
        world.StepFrames(1);
    };
    spinEnds(0);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);
    spinEnds(250);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    // A losing spin after a win must not hide the element again; the first spin showed that a loss
    // alone doesn't reveal it.
    spinEnds(0);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);

    GameObject& bare = GameObject::Create("Bare");
    // Opened before the component is added, because the message is logged while adding it; no
    // frame is stepped here.
    engine::log::Capture log;
    bare.AddComponent<ShowOnWin>();
    EXPECT_TRUE(log.Contains("Didn't find panel or widget"));
}

TEST_F(LineEffects, TheShownLinesCaptionShowsExactlyWhileItsNumberDoes) {
    GameObject& holder = GameObject::Create("ShownLine");
    GameObject& caption = GameObject::Create("Caption");
    caption.SetParent(&holder);
    GameObject& number = GameObject::Create("Number");
    number.SetParent(&holder);
    auto& label = number.AddComponent<engine::ui::UILabel>();
    auto& follow = holder.AddComponent<ShownLineCaption>();
    follow.number = &label;
    follow.caption = &caption;
    // Alternates filled and empty texts, so the caption has to switch both ways. The number's own
    // object stays active even when its text is empty.
    for (const std::string text : {"29", "", "1", ""}) {
        label.SetText(text);
        world.StepFrames(1);
        EXPECT_EQ(caption.ActiveSelf(), !text.empty()) << "number '" << text << "'";
        EXPECT_TRUE(number.ActiveSelf());
    }

    // On a ways machine the text "1" no longer counts, and the number is hidden along with its
    // caption.
    Machine().waysPay = true;
    label.SetText("1");
    world.StepFrames(1);
    EXPECT_FALSE(caption.ActiveSelf()) << "a ways win is no line";
    EXPECT_FALSE(number.ActiveSelf());
}

}  // namespace
}  // namespace zentorra
