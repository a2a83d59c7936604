/*
 * Reads bound values and label texts from the text-binding code in a headless world and compares
 * them with literal strings. The Binding fixture seeds the state those values come from: two
 * support emails, the player's support id and three club figures. Its tests ask for a value
 * directly or let a component fill a label during a frame. The two plain tests at the end build
 * only a world of their own, so none of that app data is set up for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "services/DeviceIdPlugin.h"
#include "social/ClubManager.h"
#include "ui/text/DataBinding.h"

namespace zentorra {
namespace {

class Binding : public testing::AppFixture {
protected:
    Binding() {
        engine::log::SetEcho(false);
        // The base fixture and the world member already exist when this body runs, so the app is
        // built inside a live world. Only a pointer to it is kept.
        app = &testing::BuildScoredApp();
        auto config = std::make_shared<ApplicationConfig>();
        config->vip_email = "vip@example.com";
        config->Free_Android = std::make_shared<AndroidConfig>();
        config->Free_Android->supportEmail = "help@example.com";
        app->appConfig = config;
        app->playerData->support = "1234-5678";
        ClubManager::Install();
        // Three different figures, so that a swapped pair shows up: 5 comes back as bonus credits,
        // 7 as level-up and 9 as big win.
        ClubManager::SetEarned({5, 7, 9});
    }
    ~Binding() override { engine::log::SetEcho(true); }

    engine::ui::UILabel& Label(const std::string& text) {
        auto& object = engine::GameObject::Create("Label");
        auto& label = object.AddComponent<engine::ui::UILabel>();
        label.SetText(text);
        return label;
    }

    engine::HeadlessWorld world;
    App* app = nullptr;
};

TEST_F(Binding, BoundValues) {
    struct Case {
        DefaultDataType type;
        float purchases;
        std::string expected;
    };
    // The casts pass 7 and -1, which must end in the same text as NONE. For the email, cents are
    // dropped before the comparison: 90.99 counts as 90 and still gets the ordinary address, while
    // 91 gets the VIP one.
    const std::vector<Case> cases = {
        {DefaultDataType::NONE, 0, "No Data"},
        {static_cast<DefaultDataType>(7), 0, "No Data"},
        {static_cast<DefaultDataType>(-1), 0, "No Data"},
        {DefaultDataType::SUPPORT_ID, 0, "1234-5678"},
        {DefaultDataType::VERSION, 0, DeviceIdPlugin::GetClientVersion()},
        {DefaultDataType::EMAIL, 90.99F, "help@example.com"},  // whole dollars: 90
        {DefaultDataType::EMAIL, 91.0F, "vip@example.com"},
        {DefaultDataType::EMAIL, 1e30F, "help@example.com"},  // out of range counts as none
        {DefaultDataType::CLUB_BONUS_CREDITS, 0, "5"},
        {DefaultDataType::CLUB_LEVELUP, 0, "7"},
        {DefaultDataType::CLUB_BIGWIN, 0, "9"},
    };
    for (const Case& c : cases) {
        // Written for each row, because the email depends on it and the 91 of one row would
        // otherwise carry over into the next.
        app->playerData->TotalPurchase(c.purchases);
        EXPECT_EQ(UIDataBinding::BindData(c.type), c.expected) << static_cast<int>(c.type);
    }
}

// Two keys fill {0} and {1}. {2} has no value, {x} is no index and the last braces are reversed,
// so all three stay as typed.
TEST_F(Binding, LocalizedTextsFilledWithBoundValuesKeepStrayBraces) {
    auto& label = Label("Id {0} / {1} / {2} {x} }{");
    auto& bind = label.gameObject().AddComponent<LocalizeDataBind>();
    bind.keys = {DefaultDataType::SUPPORT_ID, DefaultDataType::CLUB_BIGWIN};
    // The component was added to an active object before its keys were set. Switching the object
    // off and on gives it a fresh activation with the keys in place.
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(label.text(), "Id 1234-5678 / 9 / {2} {x} }{");

    auto& params = Label("Win {0} of {1}").gameObject().AddComponent<UILocalizeParams>();
    params.Params = {"3"};
    // Called directly, so no frame is needed. One parameter fills {0}, and {1} stays in the text.
    params.refreshLabel();
    EXPECT_EQ(params.GetComponent<engine::ui::UILabel>()->text(), "Win 3 of {1}");
}

TEST_F(Binding, ReplacedMarkersAfterLocalisation) {
    // The codes stand for the characters: by default line breaks become blanks.
    auto& label = Label("one\ntwo\nthree");
    // Inactive while the component is added, so that its first activation is the SetActive(true)
    // below and finds the text already set.
    label.gameObject().SetActive(false);
    label.gameObject().AddComponent<OnLocalizeReplaceStringAll>();
    label.gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(label.text(), "one two three");
}

TEST(DefaultDataBind, RefreshesEveryNthFrameAndNeverWithZero) {
    // The storage manager is not up in this world: the binding leaves its label alone.
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("Bound");
    auto& label = object.AddComponent<engine::ui::UILabel>();
    label.SetText("as authored");
    auto& bind = object.AddComponent<DefaultDataBind>();
    bind.constantRefresh = true;
    // With a skipper of zero the counter must still be 0 after ten frames, even though
    // constantRefresh is on.
    bind.frameSkipper = 0;
    world.StepFrames(10);
    EXPECT_EQ(label.text(), "as authored");
    EXPECT_EQ(bind.currentFrame, 0U);
}

TEST(PopupListHelpers, SelectQuietlyListAndIndex) {
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("Bets");
    auto& list = object.AddComponent<engine::ui::UIPopupList>();
    list.items = {"10", "20", "50"};
    int heard = 0;
    list.onSelectionChange.Add([&heard](const std::string&) { ++heard; });
    list.SelectWithoutNotifying("20");
    EXPECT_EQ(list.selection(), "");  // no text label: cleared again
    auto& labelObject = engine::GameObject::Create("Text");
    // From here on a selection is kept, because the list has a label to show it in.
    list.textLabel = &labelObject.AddComponent<engine::ui::UILabel>();
    list.SelectWithoutNotifying("50");
    EXPECT_EQ(list.selection(), "50");
    EXPECT_EQ(list.textLabel->text(), "50");
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    // A value outside the items is found at no position, so the index becomes -1 instead of
    // staying at 2.
    list.SelectWithoutNotifying("99");
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    // Covers all three quiet selections above, including the unknown value.
    EXPECT_EQ(heard, 0);
    // Each item gets a blank before it and a comma and blank after it, which gives two blanks
    // between items and a trailing ", ".
    EXPECT_EQ(list.GetItemsAsString(), " 10,  20,  50, ");
    list.SetLabelText("custom");
    EXPECT_EQ(list.textLabel->text(), "custom");
}

}  // namespace
}  // namespace zentorra
