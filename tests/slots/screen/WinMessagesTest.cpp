// Win messages, the message stack, the credits notice and the streak banner's particles, on a
// fake clock.

#include <gtest/gtest.h>

#include <string>

#include "app/AppTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/WinMessages.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;

// Messages are built by hand here, without a machine scene. BuildMessage is static so that it can
// also be registered as the template the stack makes its copies from.
class WinMessages : public testing::AppFixture {
protected:
    WinMessages() { engine::log::SetEcho(false); }
    ~WinMessages() override { engine::log::SetEcho(true); }

    // A message fading through its own panel, its label below it.
    static void BuildMessage(GameObject& object) {
        object.AddComponent<engine::ui::UIPanel>();
        // The label is an object of its own below the message, so it can be switched off while the
        // message stays active.
        GameObject& text = GameObject::Create("Label");
        text.SetParent(&object);
        auto& message = object.AddComponent<WinMessage>();
        message.messageLabel = &text.AddComponent<engine::ui::UILabel>();
    }
    static WinMessage& Message() {
        GameObject& object = GameObject::Create("Message");
        BuildMessage(object);
        return *object.GetComponent<WinMessage>();
    }
    // Looks at the label's object, because a persistent message hides by its label and stays alive
    // itself.
    static bool Shown(const WinMessage& message) {
        return message.messageLabel->gameObject().ActiveSelf();
    }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }
};

// The first show starts a hide that the second text does not put off. "+2" comes at about 1 s, is
// still there at 1.75 s and is gone by 2.25 s.
TEST_F(WinMessages, ASecondTextOnAPersistentMessageShowsAtOnceAndTheFirstShowStillHidesIt) {
    WinMessage& extra = Message();
    world.StepFrames(1);
    extra.ShowMessage("+1");
    world.StepFrames(1);
    EXPECT_TRUE(Shown(extra));
    EXPECT_EQ(extra.messageLabel->text(), "+1");
    Run(1);
    extra.ShowMessage("+2");
    world.StepFrames(1);
    EXPECT_EQ(extra.messageLabel->text(), "+2");
    Run(0.75);
    EXPECT_TRUE(Shown(extra));
    Run(0.5);
    EXPECT_FALSE(Shown(extra)) << "the first show's hide, 2 s after its fade-in, ends the +2";
    EXPECT_FLOAT_EQ(extra.panel->alpha(), 0);
    // Runs past the time a hide of the second show's own would fall due, and the message must come
    // through that still hidden and not destroyed.
    Run(1.5);
    EXPECT_FALSE(Shown(extra));
    EXPECT_FALSE(extra.gameObject().IsDestroying()) << "a persistent message waits hidden";
}

TEST_F(WinMessages, ThreeTextsInOneFrameStandInTheTableTogetherAndGoTogether) {
    GameObject& column = GameObject::Create("WinMessageStack");
    auto& table = column.AddComponent<engine::ui::UITable>();
    // Stands for the sample children a designed column holds. Adding the stack has to clear them
    // at once, since no frame runs before the count.
    GameObject& placeholder = GameObject::Create("Placeholder");
    placeholder.SetParent(&column);
    engine::RegisterTemplate("prefabs/WinMessage", &WinMessages::BuildMessage);
    auto& stack = column.AddComponent<WinMessageStack>();
    stack.winMessagePrefab = "prefabs/WinMessage";
    // The stack was given no table: it finds the one on its own object.
    EXPECT_EQ(stack.table.Get(), &table);
    EXPECT_EQ(column.ChildCount(), 0U) << "a template's placeholders never show";

    for (const char* text : {"3 LINES WON", "[FFD700]x2[-]", "TOTAL 400"})
        stack.AddWinMessage(text);
    world.StepFrames(1);
    EXPECT_EQ(column.ChildCount(), 3U);
    for (GameObject* message : column.Children()) {
        const auto* label = message->GetComponent<WinMessage>()->messageLabel.Get();
        // A copy whose label pointed into another message would write its text there, so the
        // label's parent has to be the copy itself.
        EXPECT_EQ(label->gameObject().Parent(), message) << "each copy shows its own label";
    }
    EXPECT_EQ(column.Children()[1]->GetComponent<WinMessage>()->messageLabel->text(),
              "[FFD700]x2[-]");
    // The three came in one frame and so keep the same time: all are present at 2.1 s and none
    // 0.35 s later.
    Run(2.1);
    EXPECT_EQ(column.ChildCount(), 3U);
    Run(0.35);
    EXPECT_EQ(column.ChildCount(), 0U) << "each removed at the end of its fade-out";

    // A stack that is switched off drops a text outright and does not keep it for later.
    column.SetActive(false);
    stack.AddWinMessage("dropped");
    EXPECT_EQ(column.ChildCount(), 0U);
}

TEST_F(WinMessages, ASlideInTakesTheFadeOutTimeAndAMessageWithoutAPanelFadesItsLabel) {
    GameObject& object = GameObject::Create("Plain");
    Transform::Of(object).SetLocalPosition({0, 100, 0});
    GameObject& text = GameObject::Create("Label");
    text.SetParent(&object);
    auto& message = object.AddComponent<WinMessage>();
    message.messageLabel = &text.AddComponent<engine::ui::UILabel>();
    message.tweenPositionIn = true;
    message.fadePosition = {0, -100, 0};
    // The two times are set far apart so the slide shows which one it uses. At 0.5 s a 0.1 s slide
    // would have ended at 100, but y is still under 95; it gets there after 1 s.
    message.fadeInSpeed = 0.1F;
    message.fadeOutSpeed = 1;
    // Opened before the first frame, in which the missing panel is reported.
    engine::log::Capture log;
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains("No panel found for Plain"));
    message.ShowMessage("BIG");
    world.StepFrames(1);
    Run(0.5);
    EXPECT_LT(Transform::Of(object).localPosition().y, 95) << "still sliding after the fade-in";
    // With no panel to fade, the label's own alpha is what has to reach 1.
    EXPECT_FLOAT_EQ(message.messageLabel->alpha(), 1);
    Run(0.55);
    EXPECT_NEAR(Transform::Of(object).localPosition().y, 100, 1e-3F);
}

TEST_F(WinMessages, ACreditsNoticeStaysForItsLongestTween) {
    // A notice stays for its longest tween but at least 1 s: 1.8 s gives 1.8, while 0.4 s is
    // raised to 1.
    for (const auto& [tweenSeconds, staysFor] : {std::pair{1.8F, 1.8}, std::pair{0.4F, 1.0}}) {
        GameObject& notice = GameObject::Create("CreditsGain");
        // Kept inactive while it is put together, so that the tween is already below it when it
        // wakes and starts its time.
        notice.SetActive(false);
        GameObject& art = GameObject::Create("Art");
        art.SetParent(&notice);
        art.AddComponent<engine::ui::TweenScale>().duration = tweenSeconds;
        notice.AddComponent<CreditsGainMessage>();
        notice.SetActive(true);
        Run(staysFor - 0.1);
        EXPECT_TRUE(notice.ActiveSelf()) << tweenSeconds;
        Run(0.15);
        EXPECT_FALSE(notice.ActiveSelf()) << tweenSeconds;
    }
}

TEST_F(WinMessages, TheStreakBannerPlaysTheFirstLockedReelsParticleOnlyBeforeARespin) {
    testing::BuildScoredApp();
    world.StepFrames(1);
    SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 50);
    SlotMachine& machine = *SlotsEngine::Instance()->machine();
    GameObject& banner = GameObject::Create("Streak");
    auto& streak = banner.AddComponent<RespinStreakMessage>();
    std::vector<engine::ui::ParticleSystem*> particles;
    for (int i = 0; i < 5; ++i) {
        GameObject& effect = GameObject::Create("Reel");
        effect.SetParent(&banner);
        particles.push_back(&effect.AddComponent<engine::ui::ParticleSystem>());
        streak.reelParticles.emplace_back(particles.back());
    }
    // Reels 0, 2 and 3 are locked, yet particle 1 is the one to play: it counts as reel 2's, one
    // place below the reel's index, and reel 0's lock sets off nothing.
    machine.reelsLocked.assign(5, 0);
    machine.reelsLocked[0] = machine.reelsLocked[2] = machine.reelsLocked[3] = 1;
    streak.PlayParticles();
    for (auto* each : particles) EXPECT_EQ(each->playCount(), 0) << "no respin next";

    // The token makes a respin the next spin, which the same call lacked a moment ago when it
    // played nothing.
    machine.InsertToken(SpinType::RESPIN, 1, 1);
    streak.PlayParticles();
    EXPECT_EQ(particles[1]->playCount(), 1) << "reel 2's particle";
    EXPECT_EQ(particles[0]->playCount() + particles[2]->playCount(), 0);
    // This call goes to the last particle, which PlayParticles had left alone, so its count is
    // exactly 1.
    streak.PlayIntialLockedParticle();
    EXPECT_EQ(particles[4]->playCount(), 1);
}

}  // namespace
}  // namespace zentorra
