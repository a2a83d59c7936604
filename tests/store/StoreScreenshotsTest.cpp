/*
 * Draws store screens into picture files and checks that each has the right size and is not blank
 * where its window stands. A test brings one screen up through the controller, a purchase or the
 * popup manager, lets it settle, then calls Shoot with a file name and a rectangle. Shoot renders
 * the UI, reads the written file back and samples its colours, so the file itself is tested, not
 * the frame in memory. What a window shows can depend on the player and the configuration, so
 * tests set those before opening it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UIDraw.h"
#include "store/Offers.h"
#include "store/OutOfCreditsFlow.h"
#include "store/OutOfCreditsWindows.h"
#include "store/StoreConfig.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/ItemsGranted.h"
#include "store/screen/Upsells.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// Both the size asked of the renderer and the size the decoded file must have.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Pictures of the store's screens, drawn off-screen as the game draws them.
class StoreScreenshotsTest : public testing::StoreScreenFixture {
protected:
    StoreScreenshotsTest() { StartScreen(); }

    // Creating the directory on every call does no harm: create_directories accepts one that
    // already exists, so a test can run alone or in any order.
    static std::filesystem::path Folder() {
        const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Takes the picture, then checks its size and that the rectangle where the window stands
    // (fractions of the picture) holds more than one colour.
    void Shoot(const std::string& name, float left, float top, float right, float bottom) {
        const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
            engine::ui::FillDrawList(frame);
        };
        const auto file = Folder() / name;
        // A failed ASSERT leaves only this helper, not the test that called it, so ShootWindow
        // still hides its window afterwards.
        ASSERT_TRUE(
            engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 2, kWidth, kHeight}));
        const auto bytes = engine::Files::ReadBytes(file);
        ASSERT_TRUE(bytes.has_value());
        engine::Texture picture;
        ASSERT_TRUE(picture.LoadImage(*bytes));
        EXPECT_EQ(picture.Width(), kWidth);
        EXPECT_EQ(picture.Height(), kHeight);
        // At least five sampled pixels must differ from the first one; a rectangle of a single
        // colour gives 0.
        EXPECT_GT(ColoursIn(picture, left, top, right, bottom), 4) << name << ": blank window";
    }

    // A window of the app's queue shown at once, its picture taken, then hidden again.
    template <class T>
    void ShootWindow(const std::string& name, float left, float top, float right, float bottom) {
        T* window = ConnectionlessPopupManager::EnableWindow<T>(0, false);
        ASSERT_NE(window, nullptr) << name << ": the window's template";
        world.StepFrames(2);
        Shoot(name, left, top, right, bottom);
        // Without this the first window would still be active when the same test shoots its
        // second.
        window->gameObject().SetActive(false);
    }

    // Counts the sampled pixels that differ from the first sample in red, green or blue, not the
    // number of distinct colours; alpha is ignored. Every third pixel is read both ways: 0.3 to
    // 0.7 across and 0.25 to 0.75 down a 1280 by 720 picture gives x 384 to 895 and y 180 to 539.
    static int ColoursIn(const engine::Texture& picture, float left, float top, float right,
                         float bottom) {
        const auto pixels = picture.Pixels();
        const std::uint8_t* first = nullptr;
        int differing = 0;
        const int x0 = static_cast<int>(left * static_cast<float>(picture.Width()));
        const int x1 = static_cast<int>(right * static_cast<float>(picture.Width()));
        const int y0 = static_cast<int>(top * static_cast<float>(picture.Height()));
        const int y1 = static_cast<int>(bottom * static_cast<float>(picture.Height()));
        for (int y = y0; y < y1; y += 3) {
            for (int x = x0; x < x1; x += 3) {
                // Rows lie one after another with four bytes a pixel: x 384, y 180 starts at byte
                // (180 * 1280 + 384) * 4 = 923136.
                const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) *
                                                         static_cast<std::size_t>(picture.Width()) +
                                                     static_cast<std::size_t>(x)) *
                                                    4];
                if (first == nullptr) first = pixel;
                if (pixel[0] != first[0] || pixel[1] != first[1] || pixel[2] != first[2])
                    ++differing;
            }
        }
        return differing;
    }
};

TEST_F(StoreScreenshotsTest, TheStoreOnTheCreditsTab) {
    player().TotalPurchase(249.99F);
    player().LastPurchasePrice(19.99F);
    controller().ShowBuyWindow(Consumable::credits, "none");
    world.RunFor(4);
    Shoot("store-credits-tab.png", 0.1F, 0.1F, 0.9F, 0.9F);
}

TEST_F(StoreScreenshotsTest, TheKeysPage) {
    // Set before the store opens, because its tabs are made from this list on opening.
    StoreConfig::Current().availablePurchases = {Consumable::credits, Consumable::keys};
    controller().ShowBuyWindow(Consumable::keys, "none");
    world.RunFor(2);
    Shoot("store-keys-tab.png", 0.2F, 0.3F, 0.6F, 0.7F);
}

TEST_F(StoreScreenshotsTest, AReceiptOverTheStore) {
    controller().ShowBuyWindow(Consumable::credits, "none");
    Settle();
    Buy("blackjack_credits4");
    Settle();
    // The store is still open behind the receipt and could pass the colour check on its own, so
    // the receipt is checked first.
    ASSERT_TRUE(Up(screen().storeReceiptQueue->gameObject()));
    Shoot("store-receipt.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

TEST_F(StoreScreenshotsTest, TheOutOfCreditsMessage) {
    controller().ShowOutOfCreditsMessage();
    Settle();
    ASSERT_TRUE(Up(screen().OutOfCreditsMessageWindow));
    Shoot("store-out-of-credits.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

TEST_F(StoreScreenshotsTest, TheGrantedItemsWindow) {
    player().AddCredits(engine::Decimal(2500), "");
    ItemsGrantedWindow::Show("Thank you for your support!", 2500, "collect");
    world.StepFrames(2);
    Shoot("items-granted.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

TEST_F(StoreScreenshotsTest, TheUpsellAndTheBigSpendersReward) {
    player().LastPurchasePrice(4.99f);
    ShootWindow<Upsell>("upsell.png", 0.2F, 0.15F, 0.8F, 0.85F);
    ShootWindow<OOCWhaleRewardWindow>("whale-reward.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

TEST_F(StoreScreenshotsTest, TheLimitedTimeOfferAndTheFreeItem) {
    player().LastPurchasePrice(9.99f);
    ShootWindow<LimitedTimePackage>("limited-time-offer.png", 0.2F, 0.15F, 0.8F, 0.85F);
    ShootWindow<GeneralFreeItemOffer>("free-item.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

TEST_F(StoreScreenshotsTest, TheStoreMessage) {
    controller().View().ShowNotification("Your purchase is on its way.", 2, false);
    Settle();
    Shoot("store-message.png", 0.3F, 0.25F, 0.7F, 0.75F);
}

}  // namespace
}  // namespace zentorra
