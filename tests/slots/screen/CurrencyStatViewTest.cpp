// The currency counters: what each currency shows, the hold, the label's room beside the more
// button, and the counter of a currency the store does not sell.

#include <gtest/gtest.h>

#include <string>

#include "app/player/PlayerProperties.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "store/StoreConfig.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Builds currency counters by hand and checks their text, active state and layout against the
// player's holdings and the store's purchase list. Counter() assembles one from a Shape and wakes
// it last, so a test sets the player and the store before calling it. Later changes reach a
// counter through posted notifications, and counting needs world time to pass. The purchase list
// is shared by the whole program, so the fixture copies it at the start and puts it back at the
// end.
class CurrencyCounters : public testing::MachineScreenFixture {
protected:
    ~CurrencyCounters() override { StoreConfig::Current().availablePurchases = sold_; }

    struct Shape {
        VariableSpriteType currency = VariableSpriteType::credits;
        // withMoreButton decides whether a button is built and wired, while showMoreButton is the
        // flag the counter reads. They are separate so that a test can ask for a button that is
        // not there.
        bool withMoreButton = true;
        bool showMoreButton = true;
        bool moreIsPlus = false;
        float scale = 1;
    };
    // A counter 300 by 40 on its trough, woken with its parts.
    CurrencyStatView& Counter(const Shape& shape) {
        engine::GameObject& view = engine::GameObject::Create("Counter");
        // The object stays inactive until its last line of setup, so the counter wakes with its
        // fields and parts already filled in.
        view.SetActive(false);
        engine::ui::Transform::Of(view).SetLocalScale({shape.scale, shape.scale, 1});
        auto& counter = view.AddComponent<CurrencyStatView>();
        counter.currency = shape.currency;
        counter.width = 300;
        counter.height = 40;
        counter.showMoreButton = shape.showMoreButton;
        counter.moreIsPlus = shape.moreIsPlus;
        counter.UI.trough = &windows::AddSprite(view, "Trough", {}, {1, 1});
        counter.UI.label = &windows::AddLabel(view, "Amount", {}, 30);
        counter.UI.tickLabel = &counter.UI.label->gameObject().AddComponent<TickUpLabel>();
        if (shape.withMoreButton) {
            auto& more = windows::AddButton(view, "More", {120, 0, 0}, {100, 30}, "MORE", [] {});
            counter.UI.moreButton = &more.gameObject().AddComponent<ButtonOpenStore>();
        }
        view.SetActive(true);
        return counter;
    }
    static std::string Shown(const CurrencyStatView& counter) { return counter.UI.label->text(); }
    static void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }

    // Copied while the fixture is constructed, before a test body can replace the list.
    std::vector<Consumable> sold_ = StoreConfig::Current().availablePurchases;
};

TEST_F(CurrencyCounters, EachCurrencyShowsItsHoldingAndPowerUpsShowNothingHeld) {
    App::Player()->SetCredits(1234567);
    App::Player()->Properties().keys = 1500;
    // All four currencies are on sale here, because a counter whose currency is missing from the
    // list hides itself and would fail the active check.
    StoreConfig::Current().availablePurchases = {Consumable::credits, Consumable::keys,
                                                 Consumable::powerups, Consumable::eggs};
    struct Case {
        VariableSpriteType currency;
        const char* shown;
    };
    for (const Case c :
         {Case{VariableSpriteType::credits, "1,234,567"}, Case{VariableSpriteType::keys, "1,500"},
          Case{VariableSpriteType::eggs, "0"}, Case{VariableSpriteType::powerups, "0"}}) {
        const CurrencyStatView& counter = Counter({.currency = c.currency});
        EXPECT_EQ(Shown(counter), c.shown) << VariableGameBasedSprite::TypeName(c.currency);
        EXPECT_TRUE(counter.gameObject().ActiveSelf());
    }
}

TEST_F(CurrencyCounters, AHeldCounterIgnoresRefreshesAndItsReleaseTicksUpToTheCredits) {
    App::Player()->SetCredits(1000);
    CurrencyStatView& counter = Counter({});
    counter.HoldDisplayValue(true);
    App::Player()->SetCredits(5000);
    Post(notification::UpdatePlayerStats);
    Post(notification::OnServerDataReceived);
    // Three seconds give a wrongly started count time to reach the label.
    world.RunFor(3);
    EXPECT_EQ(Shown(counter), "1,000");
    counter.HoldDisplayValue(false);
    EXPECT_GT(counter.GetTickTimeLeft(), 0) << "counted, not jumped";
    // Two frames are enough to start the count but not to finish it, so a label already at 5,000
    // would mean a jump.
    world.StepFrames(2);
    EXPECT_NE(Shown(counter), "5,000");
    // The remaining time is read after those two frames, and the extra 0.1 s carries the count
    // past its end.
    world.RunFor(counter.GetTickTimeLeft() + 0.1);
    EXPECT_EQ(Shown(counter), "5,000");

    // Unlike HoldDisplayValue(false), this setter's release starts no count: the label stays at
    // 5,000 until UpdatePlayerStats is posted.
    counter.SetHoldDisplayValue(true);
    App::Player()->SetCredits(6000);
    counter.SetHoldDisplayValue(false);
    world.RunFor(3);
    EXPECT_EQ(Shown(counter), "5,000") << "a plain release waits for the next refresh";
    Post(notification::UpdatePlayerStats);
    world.RunFor(3);
    EXPECT_EQ(Shown(counter), "6,000");
}

TEST_F(CurrencyCounters, TheLabelLeavesRoomForTheMoreButtonOfItsKind) {
    struct Case {
        const char* name;
        Shape shape;
        int lineWidth;
    };
    // The expected widths come to 162, 225, 270 and 88. In the last case 177 / 2 is 88.5, which
    // the cast cuts to 88.
    const Case cases[] = {
        {"wide button", {}, 300 - 30 - 108},
        {"plus button", {.moreIsPlus = true}, 300 - 30 - 45},
        {"no button", {.withMoreButton = false, .showMoreButton = false}, 300 - 30},
        {"scaled by two", {.scale = 2}, static_cast<int>((300 - 15 - 108) / 2.0F)},
    };
    for (const Case& c : cases) {
        const CurrencyStatView& counter = Counter(c.shape);
        EXPECT_EQ(counter.UI.label->lineWidth(), c.lineWidth) << c.name;
        // The trough sprite was made 1 by 1, so its local scale is its size. It stays 300 by 40
        // even when the counter itself is scaled by two.
        const auto trough = engine::ui::Transform::Of(counter.UI.trough->gameObject()).localScale();
        EXPECT_EQ(trough.x, 300) << c.name;
        EXPECT_EQ(trough.y, 40) << c.name;
        if (counter.UI.moreButton) {
            // The button was built 30 high, so a height of 40 can only come from the counter's
            // layout.
            const auto* visual =
                counter.UI.moreButton->button()->GetComponent<engine::ui::UIWidget>();
            EXPECT_EQ(visual->localSize().y, 40)
                << c.name << ": the button takes the trough's height";
        }
    }
}

TEST_F(CurrencyCounters, AHiddenMoreButtonMovesTheLabelAndAMissingOneIsReported) {
    const CurrencyStatView& hidden = Counter({.showMoreButton = false});
    EXPECT_FALSE(hidden.UI.moreButton->gameObject().ActiveSelf());
    // The label was created at x 0, so the -8 is the counter's own shift for a hidden button.
    EXPECT_EQ(engine::ui::Transform::Of(hidden.UI.label->gameObject()).localPosition().x, -8);

    // The capture has to exist before the counter is built, since the error is logged during that
    // call.
    engine::log::Capture errors;
    Counter({.withMoreButton = false});
    EXPECT_TRUE(errors.Contains("UI.moreButton is null"));
}

TEST_F(CurrencyCounters, ACounterOfACurrencyTheStoreDoesNotSellHidesItself) {
    StoreConfig::Current().availablePurchases = {Consumable::keys, Consumable::powerups};
    // Counter() activates the object as its last step, so finding it inactive means the counter
    // switched itself off.
    EXPECT_FALSE(Counter({}).gameObject().ActiveSelf()) << "credits are not sold";
    EXPECT_TRUE(Counter({.currency = VariableSpriteType::keys}).gameObject().ActiveSelf());
}

}  // namespace
}  // namespace zentorra
