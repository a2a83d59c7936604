/*
 * Checks which store tabs are made, how their rows are sorted, tagged and preselected, what a
 * press buys, and how item buttons show packages. The tab tests open the store on credits, then
 * drive the tabs directly through SwitchToTab, Refresh or Setup. The list of purchase types has to
 * be set before opening, since the tabs are made then, while a change to the player's purchases
 * reaches the rows at the next Refresh or Setup. Switching tabs takes effect at the end of the
 * frame, so tests step frames before reading the result. The button tests use buttons made
 * straight from their template, with no store open.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "store/StoreConfig.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/ItemDisplay.h"
#include "store/screen/ItemViews.h"
#include "store/screen/StoreTabs.h"
#include "store/screen/StoreTemplates.h"

namespace zentorra {
namespace {

class StoreTabsTest : public testing::StoreScreenFixture {
protected:
    StoreTabsTest() { StartScreen(); }

    StoreTabs& Tabs() { return *screen().storeTabs; }
    // Finds the tab by its type rather than its position, which depends on the configuration. It
    // throws when the tab was not made, so the test fails with a message instead of using a null
    // pointer.
    StoreTabContentsRadio& Radio(Consumable tab) {
        for (auto* radio :
             Tabs().tabContentsRoot->GetComponentsInChildren<StoreTabContentsRadio>(true)) {
            if (radio->TabType == tab) return *radio;
        }
        throw std::runtime_error("no such tab");
    }
    // The store open on the credits tab, its tabs made.
    StoreTabContentsRadio& OpenCredits() {
        controller().ShowBuyWindow(Consumable::credits, "none");
        world.StepFrames(2);
        return Radio(Consumable::credits);
    }
    // Sale prices from the top row down, so that comparing with a list checks the order and the
    // number of rows too.
    static std::vector<double> Prices(const StoreTabContentsRadio& radio) {
        std::vector<double> prices;
        for (const auto& row : radio.radioButtons) prices.push_back(row->package.SalePrice);
        return prices;
    }
    // The index of the first row marked as default, or -1 when no row is.
    static int DefaultRow(const StoreTabContentsRadio& radio) {
        for (std::size_t i = 0; i < radio.radioButtons.size(); ++i) {
            if (radio.radioButtons[i]->isDefault) return static_cast<int>(i);
        }
        return -1;
    }
    // As a member it is built before the constructor's body runs, so it also captures what is
    // logged while the screen starts.
    engine::log::Capture log;
};

TEST_F(StoreTabsTest, OneTabPerListedTypeWithTheCreditPartnersOnlyOnCredits) {
    StoreConfig::Current().availablePurchases = {Consumable::credits, Consumable::powerups,
                                                 Consumable::keys};
    // The type stays in the configured list and is hidden only by the tabs, so two of the three
    // listed types get a tab.
    Tabs().hideInStore = {Consumable::powerups};
    OpenCredits();
    ASSERT_EQ(Tabs().tabButtons.size(), 2u);
    EXPECT_EQ(Tabs().tabButtons[0]->gameObject().Name(), "0 - credits");
    // The number in the name is the type's place in the configured list, not among the tabs shown:
    // keys are third there, so index 2, though theirs is the second button.
    EXPECT_EQ(Tabs().tabButtons[1]->gameObject().Name(), "2 - keys");
    EXPECT_TRUE(Tabs().tabButtons[0]->tab->ActiveSelf());
    EXPECT_FALSE(Tabs().tabButtons[1]->tab->ActiveSelf());
    EXPECT_TRUE(Tabs().creditTabActivePartners[0]->ActiveSelf());
    // The old tab stays active until the frame ends, hence the check before and after the step.
    Tabs().SwitchToTab(Consumable::keys);
    EXPECT_TRUE(Tabs().tabButtons[0]->tab->ActiveSelf()) << "at the end of the frame";
    world.StepFrames(1);
    EXPECT_FALSE(Tabs().tabButtons[0]->tab->ActiveSelf());
    EXPECT_TRUE(Tabs().tabButtons[1]->tab->ActiveSelf());
    EXPECT_TRUE(Tabs().tabButtons[1]->checkbox->isChecked());
    EXPECT_FALSE(Tabs().creditTabActivePartners[0]->ActiveSelf());
    // Powerups are listed but hidden, so there is no tab to switch to and keys must stay up.
    Tabs().SwitchToTab(Consumable::powerups);
    world.StepFrames(1);
    EXPECT_TRUE(Tabs().tabButtons[1]->tab->ActiveSelf()) << "a hidden type switches nothing";
    // The click goes to the button's Plate child, as a player's press would, and not through
    // SwitchToTab.
    Tabs().tabButtons[0]->gameObject().FindChild("Plate")->SendMessage("OnClick");
    world.StepFrames(1);
    EXPECT_TRUE(Tabs().tabButtons[0]->tab->ActiveSelf()) << "a tab's press switches to it";
}

TEST_F(StoreTabsTest, SecondaryPagesShowOnTheirTabsWhenTheConfigurationListsThem) {
    StoreConfig::Current().availablePurchases = {Consumable::credits, Consumable::keys,
                                                 Consumable::powerups, Consumable::eggs};
    OpenCredits();
    // Looks under the given tab's own Pages object, so the KeysPage of credits and the KeysPage of
    // keys are different objects and only the second may be active.
    const auto page = [this](Consumable tab, const char* name) {
        return Radio(tab).gameObject().FindChild(std::string("Pages/") + name);
    };
    EXPECT_FALSE(page(Consumable::credits, "KeysPage")->ActiveSelf()) << "credits have no page";
    Tabs().SwitchToTab(Consumable::keys);
    world.StepFrames(2);
    // Kept for after the switch to eggs, when the same page is checked again to see that hiding it
    // emptied its list.
    engine::GameObject* keys = page(Consumable::keys, "KeysPage");
    ASSERT_TRUE(keys->ActiveInHierarchy());
    EXPECT_FALSE(page(Consumable::keys, "EggsPage")->ActiveSelf());
    EXPECT_EQ(keys->GetComponent<storeKeys>()->currentKeys.size(), 3u) << "package 2's rings";
    Tabs().SwitchToTab(Consumable::eggs);
    world.StepFrames(2);
    EXPECT_TRUE(keys->GetComponent<storeKeys>()->currentKeys.empty()) << "a hidden page clears";
    // A reference to the page's own list, not a copy, so the size read after the wait includes
    // what was added meanwhile.
    const auto& eggs = page(Consumable::eggs, "EggsPage")->GetComponent<StoreEggs>()->eggList;
    world.RunFor(1);
    EXPECT_EQ(eggs.size(), 3u);
    Tabs().SwitchToTab(Consumable::powerups);
    world.RunFor(0.2);
    EXPECT_EQ(
        page(Consumable::powerups, "PowerupsPage")->GetComponent<storePowerUps>()->list.size(), 6u);
}

TEST_F(StoreTabsTest, AMissingTabTemplateIsLoggedAndTheStoreOpensWithoutTheTab) {
    // Replaces the tab's template with one that throws. It has to happen before the store opens,
    // because the tabs are made then.
    engine::RegisterTemplate(kTabContentsRadioTemplate,
                             [](engine::GameObject&) { throw std::runtime_error("not packed"); });
    controller().ShowBuyWindow(Consumable::credits, "none");
    Settle();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Up(screen().storeWindow));
    // The failure costs only the tab: it is logged, no button is left behind, and the window still
    // opens and closes.
    EXPECT_TRUE(Tabs().tabButtons.empty());
    EXPECT_TRUE(log.Contains("The store tab of credits could not be made"));
    Press(*screen().storeWindow, "CloseButton");
    Settle();
    EXPECT_FALSE(Open());
}

TEST_F(StoreTabsTest, RowsAreSortedTaggedAndPreselectedAroundWhatThePlayerPays) {
    // The total and last purchase set up the player; prices are the expected rows from the top
    // down, and defaultRow is an index into them.
    struct Case {
        const char* name;
        float total;
        float last;
        std::vector<double> prices;
        int defaultRow;
    };
    // The two price ladders a player can be given here. The row at 19.99, the most popular price,
    // is at index 2 in the first and index 3 in the second.
    const std::vector<double> aroundTwenty{99.99, 49.99, 19.99, 9.99, 4.99, 1.99};
    const std::vector<double> aroundFifty{199.99, 99.99, 49.99, 19.99, 9.99, 4.99};
    // The default is the cheapest row that costs at least the last purchase: after 49.99 that is
    // index 2 of the second ladder. After 999.99 no row is dear enough, so the default falls back
    // to 19.99 at index 3. With nothing spent it is 19.99 as well, at index 2 of the first.
    const Case cases[] = {
        {"a new player gets the most popular row", 0, 0, aroundTwenty, 2},
        {"a middling buyer gets the cheapest row not below the last price", 120, 49.99F,
         aroundFifty, 2},
        {"a buyer of 19.99 is no longer new", 19.99F, 19.99F, aroundTwenty, 2},
        {"a buyer above every row falls back to the most popular", 1500, 999.99F, aroundFifty, 3},
    };
    StoreTabContentsRadio& radio = OpenCredits();
    // The same tab serves all four cases, so each Refresh must also clear the default, selection
    // and tags left by the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().TotalPurchase(c.total);
        player().LastPurchasePrice(c.last);
        radio.Refresh();
        EXPECT_EQ(Prices(radio), c.prices);
        EXPECT_EQ(DefaultRow(radio), c.defaultRow);
        EXPECT_EQ(radio.selectedIndex, c.defaultRow);
        // Rows run from dearest to cheapest, so the first is the one tagged as best value whatever
        // the ladder.
        const auto& best = *radio.radioButtons[0];
        EXPECT_TRUE(best.specialTagDisplay->ActiveSelf());
        EXPECT_EQ(best.specialTagLabel->text(), "Best\nValue");
        for (const auto& row : radio.radioButtons) {
            // Comparing exactly is sound because the price check above has already matched the
            // rows with these same literals.
            const bool popular = row->package.SalePrice == 19.99;
            // Only two rows carry a tag: indexes 0 and 2 in the first ladder, 0 and 3 in the
            // second. The others must have theirs switched off.
            EXPECT_EQ(row->specialTagDisplay->ActiveSelf(),
                      popular || row == radio.radioButtons[0]);
            if (popular) {
                EXPECT_EQ(row->specialTagLabel->text(), "Most\nPopular");
            }
        }
    }
}

TEST_F(StoreTabsTest, EveryRowShowsTheVipBonusArithmetic) {
    StoreTabContentsRadio& radio = OpenCredits();
    const StoreTabContentsRadioButton& popular = *radio.radioButtons[2];
    // The bonus is added to the initial value: 63,000 plus 200% of it, 126,000, makes 189,000.
    EXPECT_EQ(popular.initialValueLabel->text(), "63,000");
    EXPECT_EQ(popular.purchasePercentLabel->text(), "+ 200% =") << "a new player's first purchase";
    EXPECT_EQ(popular.finalValueLabel->text(), "189,000") << "three times the initial value";
    EXPECT_EQ(popular.priceLabel->text(), "$19.99");
    EXPECT_EQ(radio.radioButtons[5]->priceLabel->text(), "$1.99");
    EXPECT_EQ(popular.itemDisplay->textures[0]->spriteName(), "currencies/credits_gold_4");
    // Any money spent ends the first-purchase bonus. The rows are then read through radioButtons
    // again, not through the reference taken before the Refresh.
    player().TotalPurchase(19.99F);
    radio.Refresh();
    EXPECT_EQ(radio.radioButtons[2]->purchasePercentLabel->text(), "+ 0% =")
        << "no VIP table: nothing more after the first purchase";
    EXPECT_EQ(radio.radioButtons[2]->finalValueLabel->text(),
              radio.radioButtons[2]->initialValueLabel->text());
}

TEST_F(StoreTabsTest, TheBuyButtonBuysTheSelectedRowAndASelectionPastTheRowsBuysNothing) {
    StoreTabContentsRadio& radio = OpenCredits();
    Settle();
    // Only scripts the billing answer. Buy is not used because it calls the manager itself, and
    // the purchase has to come from the tab's own button.
    billing().ScriptNext("blackjack_credits4", {});
    Press(radio.gameObject(), "BuyButton");
    // Asked before any frame is stepped, while the tab still remembers the purchase it started;
    // once the purchase completes the tab is rebuilt and forgets it.
    EXPECT_TRUE(radio.DidUserPurchaseDefault("blackjack_credits4"));
    EXPECT_FALSE(radio.DidUserPurchaseDefault("blackjack_credits5"));
    world.StepFrames(5);
    EXPECT_EQ(player().NumPurchase(), 1);
    EXPECT_EQ(player().MaxItemPurchased(), "blackjack_credits4") << "the default row";
    EXPECT_FALSE(radio.DidUserPurchaseFromHere()) << "the purchase rebuilt the tab";

    // Selects the last row by its checkbox. This index is what the bundles below will no longer
    // have.
    radio.radioButtons[5]->buttonCheckbox->SetChecked(true);
    EXPECT_EQ(radio.selectedIndex, 5);
    EXPECT_FALSE(radio.DidUserPurchaseDefault("blackjack_credits1"));
    // Back to a player who has bought nothing, so the earlier purchase does not influence the
    // default row.
    player().TotalPurchase(0);
    player().LastPurchasePrice(0);
    // There are five bundles for six rows, so the sixth row is removed. With no bundle at 19.99
    // there is no default to move the selection, which stays at 5 while the rows now end at 4.
    radio.Setup(Consumable::bundles);
    ASSERT_EQ(radio.radioButtons.size(), 5u) << "a row without a package goes for good";
    EXPECT_EQ(DefaultRow(radio), -1) << "no bundle at the most popular price";
    EXPECT_EQ(radio.SelectedRow(), nullptr) << "the remembered row is gone";
    // With no selected row this must log and return; the purchase count staying at 1 shows that
    // nothing reached billing.
    radio.BuyClicked();
    world.StepFrames(5);
    EXPECT_EQ(player().NumPurchase(), 1) << "nothing bought";
    EXPECT_TRUE(log.Contains("No package selected on the store tab: nothing bought"));
    // Credits filled six rows before, but Setup only reuses the rows that are left, so the tab now
    // shows five.
    radio.Setup(Consumable::credits);
    EXPECT_EQ(radio.radioButtons.size(), 5u) << "the removed row does not come back";
}

class PackageButtonTest : public StoreTabsTest {
protected:
    // Made outside any tab, so a test can place the button in a grid of its own or fill it with a
    // package of its own.
    StoreItemButton& NewButton() {
        engine::GameObject* made = engine::Instantiate(kItemButtonTemplate);
        return *made->GetComponent<StoreItemButton>();
    }
};

TEST_F(PackageButtonTest, GridSlotsKeepTheLastPackageLastAndHideAllWithoutPackages) {
    engine::GameObject& root = engine::GameObject::Create("Grid");
    auto& grid = root.AddComponent<StoreTabContents>();
    // Seven slots for five bundles, so that two are left over and their place in the grid can be
    // checked.
    for (int i = 0; i < 7; ++i) {
        StoreItemButton& slot = NewButton();
        slot.gameObject().SetParent(&root);
        grid.buttons.emplace_back(slot);
    }
    grid.Setup(Consumable::bundles);
    // The expected package of each slot, with an empty name for a hidden one. The first four
    // bundles fill slots 0 to 3, the fifth goes to the last slot, 6, and slots 4 and 5 between
    // them are hidden.
    const std::vector<std::string> names = {"blackjack_app_bundle1",
                                            "blackjack_app_bundle2",
                                            "blackjack_app_bundle3",
                                            "blackjack_app_bundle4",
                                            "",
                                            "",
                                            "blackjack_bundle5"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grid.buttons[i]->gameObject().ActiveSelf(), !names[i].empty());
        if (!names[i].empty()) {
            EXPECT_EQ(grid.buttons[i]->packageId, names[i]);
        }
    }
    EXPECT_EQ(grid.buttons[0]->salePriceLabel->text(), "$6.99");
    EXPECT_EQ(grid.buttons[0]->regPriceLabel->text(), "$25.00");
    EXPECT_TRUE(grid.buttons[0]->saleDisplayRoot->ActiveSelf());
    // The object's name counts from 1, so slot 0 ends in 1.
    EXPECT_EQ(grid.buttons[0]->gameObject().Name(), "store_item_bundles_1");
    // The grid has just shown bundles, so this also checks that slots already visible are hidden
    // again.
    grid.Setup(Consumable::keys);
    for (const auto& slot : grid.buttons) {
        EXPECT_FALSE(slot->gameObject().ActiveSelf()) << "no package: every slot hidden";
    }
}

TEST_F(PackageButtonTest, BundleSlotsCentreAndASinglePackageShowsItsLastCount) {
    StoreItemButton& bundle = NewButton();
    PurchaseModel pack({{"credits", 13000}, {"eggs", 3}});
    pack.Id = "blackjack_app_bundle1";
    pack.PurchaseType = Consumable::bundles;
    bundle.Setup(pack);
    EXPECT_TRUE(bundle.bundleItemRoot->ActiveSelf());
    EXPECT_FALSE(bundle.itemDisplay->gameObject().ActiveSelf());
    // Collects the x positions of the visible slots only; a hidden slot must not take up room in
    // the centring.
    std::vector<float> shown;
    for (const auto& slot : bundle.bundleItemDisplay) {
        if (slot->gameObject().ActiveSelf()) {
            shown.push_back(engine::ui::Transform::Of(slot->gameObject()).localPosition().x);
        }
    }
    ASSERT_EQ(shown.size(), 2u) << "credits and eggs";
    // Two slots centred about zero lie at opposite positions, so one x is the negative of the
    // other.
    EXPECT_FLOAT_EQ(shown[0], -shown[1]) << "centred";
    EXPECT_EQ(bundle.bundleItemDisplay[0]->itemValue->text(), "13,000");
    // Each currency has a fixed slot: eggs are at index 3 though they come second in the package.
    EXPECT_EQ(bundle.bundleItemDisplay[3]->itemValue->text(), "3");

    StoreItemButton& single = NewButton();
    // The eggs come after the keys, so their 3 is shown and not the 5, even though the package is
    // of the keys type.
    PurchaseModel keys({{"keys", 5}, {"eggs", 3}});
    keys.Id = "blackjack_keys2";
    keys.PurchaseType = Consumable::keys;
    single.Setup(keys);
    EXPECT_FALSE(single.bundleItemRoot->ActiveSelf());
    EXPECT_EQ(single.itemDisplay->itemValue->text(), "3") << "the last positive count";
    PurchaseModel freebie({{"credits", 1000}});
    // The package's id alone makes it the free item, which swaps the price and sale display for
    // the free one.
    freebie.Id = StoreItemButton::kFreePackage;
    single.Setup(freebie);
    EXPECT_TRUE(single.isFreeItem);
    EXPECT_TRUE(single.freeDisplay->ActiveSelf());
    EXPECT_FALSE(single.priceAndSale->ActiveSelf());
}

TEST_F(PackageButtonTest, CurrencyPicturesAreCappedShrunkAtTheSmallestAndKeptWhenMissing) {
    struct Case {
        Consumable kind;
        int scale;
        const char* path;
        float width;  // the picture's pixels, the smallest credits picture at 0.7
    };
    // Scale 9 is above the highest credits picture and is capped at 6. The smallest is 120 pixels
    // wide and drawn at 0.7, so 84. Keys have one picture, without a number and at full size.
    const Case cases[] = {{Consumable::credits, 9, "currencies/credits_gold_6", 220},
                          {Consumable::credits, 1, "currencies/credits_gold_1", 84},
                          {Consumable::keys, 1, "currencies/keys", 120}};
    ItemDisplay& display = *NewButton().itemDisplay;
    // One display takes the pictures in turn, so keys at 120 right after the shrunk 84 show that
    // the shrinking does not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        display.SetSprite(c.kind, c.scale);
        EXPECT_EQ(display.textures[0]->spriteName(), c.path);
        EXPECT_FLOAT_EQ(display.textures[0]->localSize().x, c.width);
    }
    // Taken away after the loop, when the display holds the keys picture; a failed lookup must log
    // and leave that one in place.
    CurrencyTextures::Remove("currencies/eggs");
    display.SetSprite(Consumable::eggs, 1);
    EXPECT_TRUE(log.Contains("could not find: currencies/eggs"));
    EXPECT_EQ(display.textures[0]->spriteName(), "currencies/keys") << "the picture it had";
}

}  // namespace
}  // namespace zentorra
