// The paytable's rows from the running machine and the how-to-play toggle's way back.

#include <gtest/gtest.h>

#include <string>

#include "app/AppTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/Paytable.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;

// Checks the paytable against a Tessel1 machine whose line symbols and payouts the fixture
// replaces with three known rows. A factory builds its rows from the registered template once a
// frame is stepped, so tests set its fields first and step after; a hand-made row fills as soon as
// it is activated, with no frame between. The tests share the running machine and rewrite its line
// symbols to set up their cases. The how-to-play test needs only plain objects and direct calls.
class Paytable : public testing::AppFixture {
protected:
    Paytable() {
        engine::log::SetEcho(false);
        testing::BuildScoredApp();
        world.StepFrames(1);
        SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1);
        Machine().lineSymbols = {"01", "02", "03"};
        // Entry i of a payout list is the prize for i + 2 symbols, and a 0 means that count pays
        // nothing: here four pay 40 and five pay 200, while two and three are unpaid.
        Machine().payoutData["01"] = {0, 0, 40, 200};
        Machine().payoutData["02"] = {5, 10, 40, 200};
        Machine().payoutData["03"] = {0, 0, 0, 0};
        // The name has to be known before a test steps a frame with a factory that uses it.
        engine::RegisterTemplate(kRow, &Paytable::BuildRow);
    }
    ~Paytable() override { engine::log::SetEcho(true); }
    static SlotMachine& Machine() { return *SlotsEngine::Instance()->machine(); }

    static constexpr const char* kRow = "prefabs/PaytableRow";
    static void BuildRow(GameObject& object) {
        auto& row = object.AddComponent<PaytableSpriteCluster>();
        row.reelSymbol = &object.AddComponent<engine::ui::UISprite>();
        GameObject& counts = GameObject::Create("Count");
        counts.SetParent(&object);
        row.count = &counts.AddComponent<engine::ui::UILabel>();
        GameObject& prizes = GameObject::Create("Prize");
        prizes.SetParent(&object);
        row.prize = &prizes.AddComponent<engine::ui::UILabel>();
    }
    static PaytableSpriteCluster& Row() {
        GameObject& object = GameObject::Create("Row");
        // Inactive before the component is added, so the caller can still set symbolName; the
        // later SetActive(true) is what fills the row.
        object.SetActive(false);
        BuildRow(object);
        return *object.GetComponent<PaytableSpriteCluster>();
    }
    static std::string Texts(const PaytableSpriteCluster& row) {
        return row.count->text() + "|" + row.prize->text();
    }
};

TEST_F(Paytable, EachLineSymbolGetsARowOfItsPaidCountsFromTheLargestDown) {
    GameObject& page = GameObject::Create("Paytable");
    page.AddComponent<engine::ui::UIGrid>();
    auto& factory = page.AddComponent<PaytableFactory>();
    factory.rowPrefab = kRow;
    world.StepFrames(1);
    ASSERT_EQ(page.ChildCount(), 3U);
    const auto& first = *page.Children()[0]->GetComponent<PaytableSpriteCluster>();
    EXPECT_EQ(page.Children()[0]->Name(), "1");
    EXPECT_EQ(first.reelSymbol->spriteName(), "01");
    EXPECT_EQ(Texts(first), "5\n4|200\n40");
    // All four counts of 02 pay, so {5, 10, 40, 200} is read from the back: 5 with 200 down to 2
    // with 5.
    EXPECT_EQ(Texts(*page.Children()[1]->GetComponent<PaytableSpriteCluster>()),
              "5\n4\n3\n2|200\n40\n10\n5");
    // A symbol with no paid count keeps its row, with both texts empty.
    EXPECT_EQ(Texts(*page.Children()[2]->GetComponent<PaytableSpriteCluster>()), "|");

    GameObject& capped = GameObject::Create("Capped");
    auto& small = capped.AddComponent<PaytableFactory>();
    small.rowPrefab = kRow;
    small.maxItemsToShow = 2;
    world.StepFrames(1);
    // The cap cuts the three line symbols to two rows; the first page, which left the field alone,
    // showed all three.
    EXPECT_EQ(capped.ChildCount(), 2U);
}

TEST_F(Paytable, NineSymbolsTakeTheSecondPlacementAndEightStay) {
    GameObject& second = GameObject::Create("Over8");
    Transform::Of(second).SetPosition({0, -200, 0});
    Transform::Of(second).SetLocalScale({0.8F, 0.8F, 1});
    // At eight symbols the page keeps y 0 and scale 1; at nine it takes y -200 and scale 0.8 from
    // the object above.
    for (const int symbols : {8, 9}) {
        Machine().lineSymbols.clear();
        for (int i = 1; i <= symbols; ++i) Machine().lineSymbols.push_back("0" + std::to_string(i));
        GameObject& page = GameObject::Create("Paytable");
        auto& factory = page.AddComponent<PaytableFactory>();
        factory.rowPrefab = kRow;
        factory.over8ItemsMatchTranform = &second;
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(Transform::Of(page).position().y, symbols > 8 ? -200.0F : 0.0F) << symbols;
        EXPECT_FLOAT_EQ(Transform::Of(page).localScale().x, symbols > 8 ? 0.8F : 1.0F) << symbols;
    }
}

TEST_F(Paytable, AHandPlacedHighestRowShowsTheLastLineSymbolAndFillsOnce) {
    PaytableSpriteCluster& row = Row();
    row.symbolName = "Highest";
    row.gameObject().SetActive(true);
    EXPECT_EQ(row.reelSymbol->spriteName(), "03");
    // This makes 04 the last line symbol, so a row that filled again on activation would show it.
    Machine().lineSymbols.push_back("04");
    row.gameObject().SetActive(false);
    row.gameObject().SetActive(true);
    EXPECT_EQ(row.reelSymbol->spriteName(), "03") << "a row fills once";

    Machine().lineSymbols.clear();
    PaytableSpriteCluster& none = Row();
    none.symbolName = "highest";
    none.gameObject().SetActive(true);
    EXPECT_FALSE(none.initialized) << "no line symbols, nothing shown";
}

TEST_F(Paytable, HowToPlayClosesBackToWhereItWasOpened) {
    GameObject& settings = GameObject::Create("Settings");
    GameObject& help = GameObject::Create("HowToPlay");
    help.SetActive(false);
    auto& toggle = GameObject::Create("Toggle").AddComponent<HowToPlayToggle>();
    toggle.SettingsWindow = &settings;
    toggle.HowToPlayWindow = &help;

    toggle.SendFromOptionWheel();
    EXPECT_TRUE(help.ActiveSelf());
    EXPECT_FALSE(settings.ActiveSelf());
    toggle.SendAction();
    EXPECT_FALSE(help.ActiveSelf());
    EXPECT_TRUE(settings.ActiveSelf());

    // Put away by hand, since the first round left the settings open; only then can the last check
    // tell whether closing reopened them.
    settings.SetActive(false);
    toggle.SendFromPayTable();
    EXPECT_TRUE(help.ActiveSelf());
    toggle.SendAction();
    EXPECT_FALSE(help.ActiveSelf());
    EXPECT_FALSE(settings.ActiveSelf()) << "the paytable's way leaves the settings alone";
}

}  // namespace
}  // namespace zentorra
