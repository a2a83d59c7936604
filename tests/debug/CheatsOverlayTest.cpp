/*
 * Drives the debug overlay by caption and checks the effect on the player record, the ad and
 * scratcher switches, the quality level and the scene's objects. The fixture builds the trigger
 * box, overlay and confirmation and runs one frame; each test then calls Wire, and calls Open or
 * double-clicks the box where the overlay has to be showing. Press gets a freshly fetched list of
 * controls each time, because a press can change the captions, and its result tells whether the
 * caption was found. The last test draws the overlay and confirmation into a picture instead of
 * pressing rows.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ImGuiPicture.h"
#include "RegisteredApp.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/DebugConfirmPopup.h"
#include "debug/DebugGame.h"
#include "debug/DebugGameTriggerBox.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualityLevels.h"
#include "engine/render/RenderTestSupport.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipHandler.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
using engine::Ref;

// The overlay's scene on a registered app: a trigger box whose child carries the overlay and its
// confirmation, a frame-rate label and an object to toggle.
class CheatsOverlay : public test::RegisteredApp {
protected:
    // The overlay is a child of the trigger box, so deactivating it leaves the box active and able
    // to take the next double click. The box gets its two objects before the frame is stepped;
    // after that frame the overlay is expected to be closed.
    CheatsOverlay() {
        fps = &GameObject::Create("FPSPanel");
        togglable = &GameObject::Create("Lights");
        GameObject& boxObject = GameObject::Create("DebugTrigger");
        GameObject& overlayObject = GameObject::Create("DebugGame");
        overlayObject.SetParent(&boxObject);
        popup = &overlayObject.AddComponent<DebugConfirmPopup>();
        overlay = &overlayObject.AddComponent<DebugGame>();
        box = &boxObject.AddComponent<DebugGameTriggerBox>();
        box->debugObject = &overlayObject;
        box->FPSPanel = fps;
        world.StepFrames(1);
    }
    // The overlay's fields as the scene sets them.
    void Wire() {
        overlay->debugCP = popup;
        overlay->togglables = {togglable};
    }
    // Double-clicks only while the box reports itself closed, so a call with the overlay already
    // open does nothing.
    void Open() {
        if (!box->showDebug) box->OnDoubleClick();
    }

    Ref<DebugGame> overlay;
    Ref<DebugConfirmPopup> popup;
    Ref<DebugGameTriggerBox> box;
    Ref<GameObject> fps;
    // The only entry in the overlay's togglables. Its object name, Lights, is part of the row's
    // caption.
    Ref<GameObject> togglable;
};

TEST_F(CheatsOverlay, EachRowChangesWhatItsCaptionSays) {
    using engine::Decimal;
    // Computed before any row has run. The level rows that come before Add XP end with the level
    // at 1, so moving rows changes the level at which Add XP is tested.
    const auto xpTenth = Decimal(Economy::xpNeeded()) / Decimal(10);
    // The index counts from zero while GetVIPLevel counts from one: index 1 is level 2 and index 2
    // is level 3. That is why Increase from 0 points must give level 2, and Decrease from vip3
    // must give exactly vip2.
    const std::int32_t vip2 = VipHandler::GetRequiredPointsByIndex(1);
    const std::int32_t vip3 = VipHandler::GetRequiredPointsByIndex(2);
    // Captions repeat where a row has a lower limit: taking 500 from 1000 leaves 500, but from 300
    // it leaves 0, not -200. Likewise Reduce Level takes 5 to 4 but keeps 1 at 1.
    const struct {
        const char* caption;
        std::function<void(Player&)> before;
        std::function<void(Player&)> check;
    } cases[] = {
        {"+1000000 Credits", [](Player& p) { p.SetCredits(Decimal(1000)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(1001000)); }},
        {"-500 Credits", [](Player& p) { p.SetCredits(Decimal(1000)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(500)); }},
        {"-500 Credits", [](Player& p) { p.SetCredits(Decimal(300)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(0)); }},
        {"Out of Credits", [](Player& p) { p.SetCredits(Decimal(1234)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(0)); }},
        {"Add Level", [](Player& p) { p.level = 5; }, [](Player& p) { EXPECT_EQ(p.level, 6); }},
        {"Reduce Level", [](Player& p) { p.level = 5; }, [](Player& p) { EXPECT_EQ(p.level, 4); }},
        {"Reduce Level", [](Player& p) { p.level = 1; }, [](Player& p) { EXPECT_EQ(p.level, 1); }},
        {"Add XP", [](Player& p) { p.experience(Decimal(0)); },
         [xpTenth](Player& p) { EXPECT_EQ(p.experience(), xpTenth); }},
        {"Make Purchaser", [](Player& p) { p.TotalPurchase(0); },
         [](Player& p) { EXPECT_EQ(p.TotalPurchase(), 90.0F); }},
        {"Reset Purchaser",
         [](Player& p) {
             p.TotalPurchase(90);
             p.no_ads = 1;
         },
         [](Player& p) {
             EXPECT_EQ(p.TotalPurchase(), 0.0F);
             EXPECT_EQ(p.no_ads, 0);
         }},
        {"Reset VIP Level", [vip3](Player& p) { p.VipPonts(vip3); },
         [](Player& p) { EXPECT_EQ(p.VipPonts(), 0); }},
        {"Increase VIP Level", [](Player& p) { p.VipPonts(0); },
         [](Player& p) { EXPECT_EQ(VipHandler::GetVIPLevel(p.VipPonts()), 2); }},
        {"Decrease VIP Level", [vip3](Player& p) { p.VipPonts(vip3); },
         [vip2](Player& p) { EXPECT_EQ(p.VipPonts(), vip2); }},
        {"Decrease VIP Level", [](Player& p) { p.VipPonts(0); },
         [](Player& p) { EXPECT_EQ(p.VipPonts(), 0); }},
        {"Reset More Games Bonus",
         [](Player& p) { p.Properties().SetLastMoreGamesBonus(engine::Clock::Current().UtcNow()); },
         [](Player& p) {
             // The epoch means that no bonus has been collected.
             EXPECT_EQ(p.Properties().lastMoreGamesBonus(), engine::DateTime::UnixEpoch);
         }},
    };
    Wire();
    Open();
    // All rows act on the same player and nothing is reset between them, so each before step must
    // set the value its own check reads.
    for (const auto& c : cases) {
        c.before(player());
        EXPECT_TRUE(Press(overlay->Controls(), c.caption)) << c.caption;
        c.check(player());
    }
}

TEST_F(CheatsOverlay, TheTriggerBoxStartsClosedAndEveryCloseGoesThroughIt) {
    Wire();
    EXPECT_FALSE(overlay->gameObject().ActiveSelf());
    // Sends the double click by method name, whereas Open calls the method directly.
    box->gameObject().SendMessage("OnDoubleClick");
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    EXPECT_TRUE(Press(overlay->Controls(), "Hide"));
    EXPECT_FALSE(fps->ActiveSelf());
    EXPECT_TRUE(Press(overlay->Controls(), "Show"));
    EXPECT_TRUE(fps->ActiveSelf());
    // The caption shows the object's current state, so after this press the same row has to be
    // looked up as "Lights: off".
    EXPECT_TRUE(Press(overlay->Controls(), "Lights: on"));
    EXPECT_FALSE(togglable->ActiveSelf());
    EXPECT_TRUE(Press(overlay->Controls(), "Lights: off"));
    EXPECT_TRUE(Press(overlay->Controls(), "Reset Collect Bonus"));
    EXPECT_FALSE(overlay->gameObject().ActiveSelf()) << "that row closes the overlay";
    // The flag must follow the object's active state. If it stayed true after a close, Open would
    // skip its double click and the overlay would remain hidden.
    EXPECT_FALSE(box->showDebug);
    EXPECT_FALSE(Press(overlay->Controls(), "No such row"));
}

TEST_F(CheatsOverlay, TheResetAsksFirstAndYesMakesANewPlayer) {
    using engine::Decimal;
    Wire();
    Open();
    // This reference is read again after the reset, so the reset has to change the existing player
    // in place.
    Player& p = player();
    p.level = 12;
    p.experience(Decimal(777));
    p.SetCredits(Decimal(99999));
    p.TotalPurchase(45);
    // Starts at 0 because a full reset sets no_ads to 1, unlike the Reset Purchaser row, which
    // sets it to 0.
    p.no_ads = 0;
    p.isNew = false;
    p.Properties().highScores.fill(Decimal(5));

    ASSERT_TRUE(Press(overlay->Controls(), "Reset Player"));
    EXPECT_TRUE(popup->active);
    EXPECT_EQ(Texts(popup->Controls()),
              (std::vector<std::string>{"Do you want to reset Player Data?", "Yes", "No"}));
    ASSERT_TRUE(Press(popup->Controls(), "No"));
    EXPECT_FALSE(popup->active);
    EXPECT_EQ(p.level, 12) << "No changes nothing";

    ASSERT_TRUE(Press(overlay->Controls(), "Reset Player"));
    ASSERT_TRUE(Press(popup->Controls(), "Yes"));
    EXPECT_FALSE(popup->active);
    // Read after the press, so the exact time checks below hold only if the clock has not moved
    // since the reset ran.
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(Economy::currentLevel(), 1);
    EXPECT_EQ(p.experience(), Decimal(0));
    EXPECT_EQ(p.Properties().coins, Economy::initialCoins);
    EXPECT_EQ(p.credits(), Decimal(Economy::initialCredits));
    EXPECT_EQ(p.no_ads, 1);
    EXPECT_TRUE(p.isNew);
    for (const Decimal& score : p.Properties().highScores) EXPECT_EQ(score, Decimal(0));
    EXPECT_EQ(p.TotalPurchase(), 0.0F);
    // A single space, not an empty string.
    EXPECT_EQ(p.MaxItemPurchased(), " ");
    // 86400 seconds is exactly one day back; the bonus time below goes back 100000 seconds, about
    // 27.8 hours.
    EXPECT_EQ(p.last_daily_credits, now.AddSeconds(-86400));
    EXPECT_EQ(p.Properties().lastMoreGamesBonus(), now.AddSeconds(-100000));
    EXPECT_TRUE(p.Properties().FirstTimeAds());
}

TEST_F(CheatsOverlay, TheReadOutButtonsOpenTheBackendAndTheAudit) {
    auto config = std::make_shared<ApplicationConfig>();
    config->gameName = "Blackjack";
    app->appConfig = config;
    Wire();
    Open();
    ASSERT_TRUE(Press(overlay->ReadOuts(), "Debug Backend (BlackjackApp)"));
    const DebugBackend* backend = overlay->gameObject().GetComponent<DebugBackend>();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->activate);
    ASSERT_TRUE(Press(overlay->ReadOuts(), "Debug Backend (BlackjackApp)"));
    EXPECT_EQ(overlay->gameObject().GetComponents<DebugBackend>().size(), 1u) << "found, not added";

    ASSERT_TRUE(Press(overlay->ReadOuts(), "Debug Events"));
    // Searched for across the scene, while the backend above is expected on the overlay's own
    // object.
    const AuditTracker* audit = engine::FindObjectOfType<AuditTracker>();
    ASSERT_NE(audit, nullptr);
    EXPECT_TRUE(audit->activate);
    EXPECT_FALSE(box->showDebug) << "the audit closes the overlay";
}

TEST_F(CheatsOverlay, SwitchRowsFlipAndTheirCaptionsFollow) {
    // Open is not called: the rows can be listed and pressed while the overlay is inactive.
    Wire();
    const struct {
        const char* before;
        const char* after;
        std::function<bool()> state;
    } cases[] = {
        {"Force ads to show", "Restore ads logic", [] { return AdsWrapper::AdsHacked(); }},
        {"Force Chartboost ads", "Restore Chartboost logic",
         [] { return AdsWrapper::ChartboostForced(); }},
        {"Force Applovin ads", "Restore Applovin logic",
         [] { return AdsWrapper::ApplovinForced(); }},
        {"Toggle Scratcher Iteration", "Toggle Scratcher Iteration",
         [] { return ScratchCardHandler::toggleIter(); }},
    };
    // Each switch must start off. The second press uses the changed caption and turns it off
    // again, so no switch stays on for later tests; the scratcher row keeps one caption in both
    // states.
    for (const auto& c : cases) {
        EXPECT_FALSE(c.state()) << c.before;
        ASSERT_TRUE(Press(overlay->Controls(), c.before)) << c.before;
        EXPECT_TRUE(c.state()) << c.before;
        ASSERT_TRUE(Press(overlay->Controls(), c.after)) << c.after;
        EXPECT_FALSE(c.state()) << c.after;
    }
    EXPECT_FALSE(Press(overlay->Controls(), "Turn easy blackjack On")) << "no table, no row";

    using engine::render::QualityLevels;
    const std::string first = fmt::format("Quality: {}", QualityLevels::CurrentName());
    ASSERT_TRUE(Press(overlay->ReadOuts(), first));
    // Holds only when the level was kDefault on entry, which is why the test sets it back at the
    // end.
    EXPECT_EQ(QualityLevels::Current(), QualityLevels::kDefault + 1);
    // Jumps to the last index, the number of names less one, so that the next press has to wrap
    // round to 0.
    QualityLevels::Set(static_cast<int>(QualityLevels::kNames.size()) - 1);
    ASSERT_TRUE(Press(overlay->ReadOuts(), "Quality: Fantastic"));
    EXPECT_EQ(QualityLevels::Current(), 0) << "after the last comes the first";
    QualityLevels::Set(QualityLevels::kDefault);
}

// The overlay and its confirmation as ImGui draws them on the off-screen renderer.
TEST_F(CheatsOverlay, DrawsWithImGuiOnTheOffscreenRenderer) {
    Wire();
    Open();
    player().SetCredits(engine::Decimal(123456));
    // Set directly, so the confirmation is drawn without pressing Reset Player first.
    popup->active = true;
    const auto picture = test::ImGuiPicture(
        [&] {
            overlay->Draw(test::kPictureWidth, test::kPictureHeight);
            popup->Draw(test::kPictureWidth, test::kPictureHeight);
        },
        "cheats-overlay.png");
    // Stops here when there is no picture, before the optional is dereferenced below.
    ASSERT_TRUE(picture.has_value());
    // Measures only the left half of the picture, over its full height.
    EXPECT_GT(
        engine::render::test::InkIn(*picture, 0, 0, test::kPictureWidth / 2, test::kPictureHeight),
        20000);
}

}  // namespace
}  // namespace zentorra::debug
