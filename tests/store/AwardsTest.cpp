/*
 * Checks how gifts of credits are stored, offered and paid out, for awards and for the consolation
 * gift. Both follow the same path: a value is kept in the prefs, a notification or a direct call
 * asks the view to show it, and cashing or collecting pays the player and clears what was kept.
 * The tests lean on that order, since a gift must survive being offered and must not be paid
 * twice. The view's list of asked popups and the player's credits are the shared state they read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/server/ServerHandler.h"
#include "engine/net/Reachability.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/ui/UIDraw.h"
#include "store/Awards.h"
#include "store/StoreTestSupport.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

class AwardControllerTest : public testing::StoreFixture {
protected:
    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    // The drain has to sit in this destructor: its body runs before the members go, so transfers
    // still under way finish while the server and the reachability override exist.
    ~AwardControllerTest() override { testsupport::DrainTransfers(world); }
};

TEST_F(AwardControllerTest, AnAwardAddedIsQueuedOnceCashedOnceAndItsBlobReachesTheServer) {
    StartStore(server.Url());
    // Registered, and the sync held meanwhile sent.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
    // Start-up traffic is finished and the list of asked popups emptied before the balance is
    // taken, so the later checks see only what the award causes.
    testsupport::DrainTransfers(world);
    view().asked.clear();
    const engine::Decimal before = player().credits();

    AwardController::Instance()->AddAward(
        {{Consumable::credits, engine::Decimal(500), 1, ReceiptType::GIFT}});
    ServerHandler& handler = *ServerHandler::Instance();
    ASSERT_EQ(handler.Awards().size(), 1u);
    const Award award = handler.Awards()[0];
    EXPECT_EQ(award.kind, "credits");
    EXPECT_NE(prefs().GetString(AwardList::kAvailableKey).find(award.id), std::string::npos)
        << "kept for a restart before it is cashed";
    // The exact list comparison below fails if this second trigger queues the same award again.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    EXPECT_EQ(view().asked,
              (std::vector<std::string>{"AwardReceipt " + award.id + " credits 500 0 nostore 2"}))
        << "queued once, however often the data is ready";

    handler.CashOutAward(award.id);
    // The second call finds the award already gone and adds nothing, so the balance rises by 500
    // and not by 1000.
    handler.CashOutAward(award.id);
    EXPECT_EQ(player().credits() - before, engine::Decimal(500));
    EXPECT_TRUE(handler.Awards().empty());
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("POST", "/api/blobs").empty(); }));
    // Waiting for the first blob is not enough to count them. The drain lets a second upload, had
    // one been started, reach the server before the size is compared.
    testsupport::DrainTransfers(world);
    const auto blobs = server.RequestsTo("POST", "/api/blobs");
    ASSERT_EQ(blobs.size(), 1u);
    const auto body = engine::Json::Parse(blobs[0].body);
    ASSERT_TRUE(body);
    // The blob's data field is a string that itself holds JSON, so it takes a second parse to
    // reach the credits.
    const auto data = engine::Json::Parse(*body->Find("data")->AsString());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Find("credits")->Write(), player().credits().ToString());
}

TEST(AwardPairs, AnAwardReadsAsAReceiptLineByItsKind) {
    struct Case {
        const char* kind;
        std::optional<Consumable> key;
        const char* kindAfter;
    };
    const Case cases[] = {{"", Consumable::credits, "credits"},
                          {"credits", Consumable::credits, "credits"},
                          {"keys", Consumable::keys, "keys"},
                          {"eggs", Consumable::eggs, "eggs"},
                          {"chances", std::nullopt, "chances"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The capture lives for one case, so the message expected for "chances" cannot come from
        // an earlier row.
        engine::log::Capture log;
        Award award{"a-1", c.kind, engine::Decimal(70), {}};
        // The award is passed as a variable because the call may rewrite its kind: an empty kind
        // comes back as "credits". A kind without a Consumable, such as "chances", is left as it
        // was and gives no pair.
        const auto pair = AwardController::GeneratePairFromAward(award);
        EXPECT_EQ(award.kind, c.kindAfter);
        ASSERT_EQ(pair.has_value(), c.key.has_value());
        if (!pair) {
            EXPECT_TRUE(log.Contains("has a kind no receipt can show"));
            continue;
        }
        EXPECT_EQ(pair->Key, *c.key);
        EXPECT_EQ(pair->Value, engine::Decimal(70));
        EXPECT_EQ(pair->Scale, 4);
        EXPECT_EQ(pair->receiptType, ReceiptType::AWARD);
    }
}

TEST(AwardPairs, AwardsMadeTogetherGetDifferentIds) {
    const ConsumableAmountPair gift{Consumable::keys, engine::Decimal(3), 1, ReceiptType::GIFT};
    const Award a = AwardController::GenerateAwardFromPair(gift);
    const Award b = AwardController::GenerateAwardFromPair(gift);
    // Both awards come from the same pair, so the id cannot be built from the kind and amount
    // alone. Cashing out goes by id, and equal ids would make two gifts look like one.
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.kind, "keys");
    EXPECT_EQ(a.amount, engine::Decimal(3));
}

class ConsolationTest : public testing::StoreFixture {
protected:
    // The component is spawned before the data is announced ready, and the popup is looked up
    // after that. Whatever this set-up asked of the view is cleared, so a test starts with an
    // empty list.
    ConsolationTest() {
        StartStore();
        gift = &world.Spawn<ConsolationAward>("ConsolationAward");
        NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
        popup = ConnectionlessPopupManager::GetWindow<ConsolationAwardPopup>();
        view().asked.clear();
    }

    // The same name reads the gift without an argument and stores one with an argument.
    static float Stored() { return ConsolationAward::StoredLowCreditsAward(); }

    ConsolationAward* gift = nullptr;
    ConsolationAwardPopup* popup = nullptr;
    engine::log::Capture log;
};

TEST_F(ConsolationTest, APurchaseStoresAQuarterOfTheReferencePackageAndTheGiftOnlyGrows) {
    Buy("blackjack_credits3");
    const auto reference = StoreController::FindLastPurchase();
    ASSERT_TRUE(reference);
    // The expected value is narrowed to float because the gift is stored as one. A reference
    // package of 10000 credits, for example, would give 2500.
    const float quarter = static_cast<float>(reference->Credits().ToDouble() * 0.25);
    EXPECT_FLOAT_EQ(Stored(), quarter);
    EXPECT_FALSE(prefs().HasPendingWrites());

    // The reference is set by hand here, so the update has to be called directly. It keeps the
    // larger of the stored gift and the new quarter.
    player().MaxItemPurchased("blackjack_credits1");
    ConsolationAward::UpdateFromLastPurchase();
    EXPECT_FLOAT_EQ(Stored(), quarter) << "a smaller reference package leaves the gift";
    // A single blank is the record's way of saying that nothing was bought, and the update then
    // leaves the gift alone.
    player().MaxItemPurchased(" ");
    ConsolationAward::UpdateFromLastPurchase();
    EXPECT_FLOAT_EQ(Stored(), quarter) << "no reference package";
}

TEST_F(ConsolationTest, TheGiftIsClearedWhenCollectedNotWhenOffered) {
    player().TotalPurchase(95.0f);
    // The fraction is there to tell truncation from rounding: 2500.75 is offered and paid as 2500,
    // where rounding would give 2501.
    ConsolationAward::StoredLowCreditsAward(2500.75f);
    const engine::Decimal before = player().credits();

    ASSERT_TRUE(ConsolationAward::TryShowConsolation());
    EXPECT_EQ(view().asked, (std::vector<std::string>{"ConsolationPopup 2500 150"}));
    EXPECT_FLOAT_EQ(Stored(), 2500.75f) << "a popup that never shows loses nothing";

    ASSERT_NE(popup, nullptr) << "the popup's template";
    // Asking the view showed nothing on screen, so the test opens the real popup itself with the
    // amount that was offered.
    popup->Show(2500);
    world.StepFrames(2);
    EXPECT_TRUE(popup->gameObject().ActiveInHierarchy()) << "queued and shown";
    ASSERT_TRUE(popup->creditsLabel);
    EXPECT_EQ(popup->creditsLabel->text(), "2,500");
    popup->collectButtonPressed();
    EXPECT_EQ(player().credits() - before, engine::Decimal(2500)) << "truncated, not rounded";
    EXPECT_FLOAT_EQ(Stored(), 0.0f);
    EXPECT_FALSE(prefs().HasPendingWrites()) << "the credits and the cleared gift in one flush";
    EXPECT_FALSE(popup->gameObject().ActiveSelf());

    // The popup is shown with 2500 again, but the stored gift is already zero. The amount on the
    // label is therefore not enough to earn a payment.
    popup->Show(2500);
    popup->collectButtonPressed();
    EXPECT_EQ(player().credits() - before, engine::Decimal(2500))
        << "a second popup of the same gift pays nothing";
}

// A picture of the popup, drawn off-screen as the game draws it.
TEST_F(ConsolationTest, AScreenshotShowsThePopupWithItsAmount) {
    engine::test::TempDir folder;
    const auto file = folder.Path() / "consolation.png";
    popup->Show(25000);
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 10, 1280, 720}));
    // The same fill is run into a list of its own, because the words can be checked there as text
    // and not as pixels.
    engine::render::DrawList list;
    engine::ui::FillDrawList(list);
    std::vector<std::string> texts;
    for (const auto& command : list.commands) {
        if (const auto* text = std::get_if<engine::render::Text>(&command)) {
            std::string line;
            // A text is split into lines and runs, so the pieces are joined before the comparison.
            // The search wants the whole text to match: "25,000" would not be found inside a
            // longer label.
            for (const auto& textLine : text->lines) {
                for (const auto& run : textLine.runs) line += run.text;
            }
            texts.push_back(line);
        }
    }
    for (const char* shown : {"A gift for you", "25,000", "Collect"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    EXPECT_TRUE(engine::Files::ReadBytes(file).has_value());
}

TEST_F(ConsolationTest, OnlyAWhaleWithAReadableGiftIsOfferedIt) {
    struct Case {
        const char* name;
        float totalPurchase;
        bool readable;
        float gift;
        bool offered;
    };
    // The first two rows close in on the limit: a total of 90.5 counts as a whale and 90.0 does
    // not. The other two are well above it and fail on the gift alone.
    const Case cases[] = {{"a whale with a gift", 90.5f, true, 400.0f, true},
                          {"not a whale: the gift is kept", 90.0f, true, 400.0f, false},
                          {"a whale without a gift", 200.0f, true, 0.0f, false},
                          {"a whale with an unreadable gift", 200.0f, false, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        player().TotalPurchase(c.totalPurchase);
        if (c.readable) {
            ConsolationAward::StoredLowCreditsAward(c.gift);
        } else {
            // Text is put where a number is expected. The offer must fail with a log line and must
            // not overwrite the value.
            prefs().SetString(ConsolationAward::kStoredKey, "lots");
        }
        EXPECT_EQ(ConsolationAward::TryShowConsolation(), c.offered);
        if (c.readable) {
            EXPECT_FLOAT_EQ(Stored(), c.gift);
        } else {
            EXPECT_TRUE(log.Contains("The stored consolation gift does not read"));
            EXPECT_EQ(prefs().GetString(ConsolationAward::kStoredKey), "lots") << "kept as found";
        }
    }
}

TEST_F(ConsolationTest, WithoutAFlowTheGiftWaitsForTheNextSpinEnd) {
    player().TotalPurchase(120.0f);
    // Nothing is stored yet, so being a whale is not enough to get ready.
    EXPECT_FALSE(ConsolationAward::GetReadyToGrantLowCreditAward());
    ConsolationAward::StoredLowCreditsAward(100.0f);
    ASSERT_TRUE(ConsolationAward::GetReadyToGrantLowCreditAward());
    EXPECT_TRUE(view().asked.empty());
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnSpinEnded);
    // The first spin end uses up the waiting offer. The second one must add no further popup,
    // though the gift itself is still uncollected.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnSpinEnded);
    EXPECT_EQ(view().asked, (std::vector<std::string>{"ConsolationPopup 100 150"}));
}

}  // namespace
}  // namespace zentorra
