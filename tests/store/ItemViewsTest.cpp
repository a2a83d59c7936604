/*
 * Checks the store's item views in a headless world: key rings, eggs, power-ups, coin stacks and
 * the price widgets. The fixture registers small templates by name and makes a page with a panel,
 * and a test adds components to it and wires their fields by hand. Most effects unfold over time,
 * so the world has to be stepped between a call and its check. Amounts and delays are compared
 * exactly, while values drawn at random are only held to their range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appui/screens/LocalizedText.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "store/screen/ItemViews.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;

// Coin stacks that remember what they were asked.
class FakeStacks : public CoinStackEffect {
public:
    // The numbers are kept in the order of the calls, so one comparison covers both the mapping
    // and the sequence.
    void BuildStacksPreset(int num) override { presets.push_back(num); }
    void CashOutStacks() override { ++cashedOut; }
    std::vector<int> presets;
    int cashedOut = 0;
};

class ItemViewsTest : public ::testing::Test {
protected:
    // The world is a member and is therefore built before this body runs, which creates objects in
    // it. Components find the templates later by the same names.
    ItemViewsTest() {
        // A ring: the ring itself and two keys; an egg: a shell and a ring of its own.
        engine::RegisterTemplate("test/KeyRing", [](GameObject& root) {
            engine::ui::Transform::Of(root);
            windows::AddChild(root, "Ring");
            windows::AddChild(root, "KeyA");
            windows::AddChild(root, "KeyB");
        });
        engine::RegisterTemplate("test/Egg", [](GameObject& root) {
            engine::ui::Transform::Of(root);
            windows::AddChild(root, "Shell");
            windows::AddChild(root, "Ring");
        });
        engine::RegisterTemplate("test/PowerUp",
                                 [](GameObject& root) { engine::ui::Transform::Of(root); });
        page = &GameObject::Create("Page");
        page->AddComponent<engine::ui::UIPanel>();
    }

    // The three positions and the particles are ordinary children of the page. The component reads
    // them as fields, so they are all set before the first spawn.
    storeKeys& Keys() {
        auto& keys = page->AddComponent<storeKeys>();
        keys.keyRing = "test/KeyRing";
        keys.positionLeft = windows::AddChild(*page, "Left", {-200, 100, 0});
        keys.positionMiddle = windows::AddChild(*page, "Middle", {0, 50, 0});
        keys.positionRight = windows::AddChild(*page, "Right", {200, 100, 0});
        keys.keyParticles =
            windows::AddChild(*page, "Sparkles").AddComponent<engine::ui::ParticleSystem>();
        keys.keysRoot = windows::AddChild(*page, "Rings");
        return keys;
    }
    static int Alive(const std::vector<engine::Ref<GameObject>>& objects) {
        int alive = 0;
        // A reference turns false when its object is destroyed, so this counts what is left and
        // not how long the list is.
        for (const auto& object : objects) alive += object ? 1 : 0;
        return alive;
    }

    engine::HeadlessWorld world;
    GameObject* page = nullptr;
};

TEST_F(ItemViewsTest, KeyRingsByPackageSizeEachWithItsSpringAndMasses) {
    storeKeys& keys = Keys();
    const struct {
        int input;
        int rings;
        bool particles;
    } cases[] = {{1, 1, false}, {2, 3, false}, {3, 6, false}, {5, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // The list is copied because the next spawn replaces it. The copy is then the only way to
        // see that the old rings are gone.
        const std::vector<engine::Ref<GameObject>> before = keys.currentKeys;
        keys.SpawnKeys(c.input);
        // The frame has to pass before the old rings are counted.
        world.StepFrames(1);
        EXPECT_EQ(Alive(before), 0) << "the rings of the call before are gone";
        EXPECT_EQ(static_cast<int>(keys.currentKeys.size()), c.rings);
        EXPECT_EQ(keys.keyParticles->isPlaying(), c.particles);
        for (const auto& ring : keys.currentKeys) {
            const float strength = ring->GetComponent<SpringToPosition>()->strength;
            EXPECT_GE(strength, 4);
            EXPECT_LE(strength, 7);
            // The ring hangs on the spring and gets no body of its own. Only the keys on it do,
            // with a mass between 0.5 and 1.
            EXPECT_EQ(ring->FindChild("Ring")->GetComponent<ItemBody>(), nullptr);
            const float mass = ring->FindChild("KeyA")->GetComponent<ItemBody>()->mass;
            EXPECT_GE(mass, 0.5F);
            EXPECT_LE(mass, 1);
        }
    }
    keys.DelayedSpawnKeys();
    // The two runs sit on either side of the half second: nothing new at 0.4, one ring more at
    // 0.6.
    world.RunFor(0.4);
    EXPECT_EQ(keys.currentKeys.size(), 6u);
    world.RunFor(0.2);
    EXPECT_EQ(keys.currentKeys.size(), 7u) << "one more at the middle after half a second";
}

TEST_F(ItemViewsTest, EggsFallAQuarterSecondApartAndNoneAfterADisable) {
    auto& eggs = page->AddComponent<StoreEggs>();
    eggs.eggPrefab = "test/Egg";
    eggs.spawnPoint = windows::AddChild(*page, "Spawn", {0, 300, 0});
    eggs.glowEffect = windows::AddChild(*page, "Glow");
    eggs.glowEffect->SetActive(false);
    eggs.SpawnEggs(2);
    world.StepFrames(1);
    EXPECT_EQ(eggs.eggList.size(), 1u) << "the first at once";
    // Package 2 drops three eggs, at 0, 0.25 and 0.5 seconds. The longer run after the third shows
    // that no fourth follows.
    world.RunFor(0.25);
    EXPECT_EQ(eggs.eggList.size(), 2u);
    world.RunFor(0.25);
    EXPECT_EQ(eggs.eggList.size(), 3u);
    world.RunFor(1);
    EXPECT_EQ(eggs.eggList.size(), 3u) << "three for package 2";
    const ItemBody* shell = eggs.eggList[0]->FindChild("Shell")->GetComponent<ItemBody>();
    EXPECT_GE(shell->pushX, -5);
    EXPECT_LE(shell->pushX, 4);

    eggs.SpawnEggs(7);
    EXPECT_TRUE(eggs.glowEffect->ActiveSelf()) << "the biggest package glows";
    world.RunFor(0.3);
    // The count restarts at the new call: one egg at once and one at 0.25. The three from before
    // are no longer in the list.
    EXPECT_EQ(eggs.eggList.size(), 2u);
    // The page is disabled while more eggs are due. Enabling it again must not resume the old
    // series, and three seconds are ample time for one to show.
    page->SetActive(false);
    EXPECT_TRUE(eggs.eggList.empty()) << "a disabled page keeps no egg";
    page->SetActive(true);
    world.RunFor(3);
    EXPECT_TRUE(eggs.eggList.empty()) << "and spawns no more";
    EXPECT_FALSE(eggs.glowEffect->ActiveSelf());
}

TEST_F(ItemViewsTest, ItemViewsPlayThePresetOfTheirPackageSize) {
    auto& powerUps = page->AddComponent<storePowerUps>();
    powerUps.powerUp = "test/PowerUp";
    powerUps.grid = windows::AddChild(*page, "Grid").AddComponent<engine::ui::UIGrid>();
    // The view hides and shows this object, so it has to be the one that carries the grid.
    powerUps.parent = powerUps.grid->gameObject();
    auto& view = page->AddComponent<ItemViewPowerups>();
    view.PlayPresetEffect(ItemView::DEFAULT_PACKAGE);
    EXPECT_FALSE(powerUps.parent->ActiveSelf()) << "hidden while rebuilt";
    // The rebuild ends in a later frame, and the parent is visible again after it.
    world.RunFor(0.1);
    EXPECT_TRUE(powerUps.parent->ActiveSelf());
    EXPECT_EQ(powerUps.list.size(), 6u) << "-1 plays package 2";
    powerUps.Reset(7);
    world.RunFor(0.1);
    // Live objects are counted here, because the rebuild before this one left six of its own.
    EXPECT_EQ(Alive(powerUps.list), 9) << "at most nine";

    GameObject& coins = GameObject::Create("Coins");
    auto& stacks = coins.AddComponent<FakeStacks>();
    // Nothing hands the stacks to the view; being on the same GameObject is what joins them.
    auto& coinView = coins.AddComponent<ItemViewCoins>();
    // Package -1 stands for the default and plays 2. Other values are held to the range 1 to 6, so
    // 9 becomes 6, 0 becomes 1, and 4 passes unchanged.
    for (int package : {-1, 9, 0, 4}) coinView.PlayPresetEffect(package);
    EXPECT_EQ(stacks.presets, (std::vector<int>{2, 6, 1, 4}));
    coinView.PlayerCollected();
    EXPECT_EQ(stacks.cashedOut, 1);
    view.PlayerCollected();
    EXPECT_FLOAT_EQ(view._panel->alpha(), 0) << "collected: the page's panel hides";
}

TEST_F(ItemViewsTest, AViewWithoutAPanelSaysSoAndHidesNothing) {
    engine::log::Capture log;
    // This object has no parent with a panel, unlike those on the page. Collecting must then log
    // the object's name and carry on.
    GameObject& loose = GameObject::Create("LooseKeys");
    loose.AddComponent<ItemViewKeys>().PlayerCollected();
    EXPECT_TRUE(log.Contains("Could not find ItemView LooseKeys's panel!"));
}

TEST_F(ItemViewsTest, WidgetsShowTheirPricesAndAmounts) {
    auto& spin = page->AddComponent<PowerSpinItemButton>();
    spin.priceLabel = windows::AddLabel(*page, "Price", {}, 20);
    // With free spins left the price is not shown and no purchase is needed. At zero spins the
    // same widget turns back to its price.
    spin.Setup(3, 0.99F);
    EXPECT_EQ(spin.priceLabel->text(), LocalizedText("free!") + " (3)");
    EXPECT_FALSE(spin.purchaseNeeded);
    spin.Setup(0, 0.99F);
    EXPECT_EQ(spin.priceLabel->text(), "$0.99");
    EXPECT_TRUE(spin.purchaseNeeded);

    auto& item = page->AddComponent<BuyItem>();
    // The label sits two levels below its holder, because the widget moves and hides the holder
    // and not the label. The checks below climb the same two parents.
    const auto group = [this](const std::string& name) -> engine::Ref<engine::ui::UILabel> {
        GameObject& holder = windows::AddChild(*page, name);
        GameObject& inner = windows::AddChild(holder, "Inner");
        return windows::AddLabel(inner, "Label", {}, 20);
    };
    item.CreditsLabel = group("Credits");
    item.KeysLabel = group("Keys");
    item.EggsLabel = group("Eggs");
    item.PowerupsLabel = group("Powerups");
    item.GroupPositions = {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {200, 0, 0}};
    // The multiplier is set before Setup, which applies it to the amounts: 1000 credits become
    // 2,000 and 5 keys become 10.
    item.Multiplier(2);
    item.Setup(4.99F, 1000, 5, 0, 0, "bundle");
    EXPECT_EQ(item.CreditsLabel->text(), "2,000");
    EXPECT_EQ(item.KeysLabel->text(), "10");
    const auto place = [](const engine::Ref<engine::ui::UILabel>& label) {
        return engine::ui::Transform::Of(*label->gameObject().Parent()->Parent()).localPosition();
    };
    EXPECT_EQ(place(item.CreditsLabel), item.GroupPositions[0]);
    EXPECT_EQ(place(item.KeysLabel), item.GroupPositions[1]);
    // A group with an amount of zero is hidden and not shown as "0".
    EXPECT_FALSE(item.EggsLabel->gameObject().Parent()->Parent()->ActiveSelf());
    int clicks = 0;
    item.ItemClicked.Add([&clicks](BuyItem&) { ++clicks; });
    item.OnClick();
    EXPECT_EQ(clicks, 1);

    auto& purchase = page->AddComponent<PurchaseItem>();
    purchase.amountLabel = windows::AddLabel(*page, "Amount", {}, 20);
    purchase.priceLabel = windows::AddLabel(*page, "PurchasePrice", {}, 20);
    std::string bought;
    // Setup keeps the id and the callback, and the click passes that id on. The string outlives
    // the click, so capturing it by reference is enough.
    purchase.Setup(9.99F, 21000, "blackjack_credits3",
                   [&bought](const std::string& id) { bought = id; });
    EXPECT_EQ(purchase.amountLabel->text(), "21,000");
    EXPECT_EQ(purchase.priceLabel->text(), "$9.99");
    purchase.OnClick();
    EXPECT_EQ(bought, "blackjack_credits3");
}

}  // namespace
}  // namespace zentorra
