/*
 * Tests the colour and currency themes together with the components and widgets that take their
 * look from them. The Themed fixture makes a default colour theme current and keeps an equal one
 * as a member, so expected colours come from that member and not from repeated numbers. Some tests
 * query a theme directly; others attach components, apply the theme or step frames, and then read
 * colours, depths and sizes from the resulting parts. The current theme, the configured currency
 * and the level source are shared state, so the order of set-up matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "store/StoreConfig.h"
#include "ui/CurrentLevel.h"
#include "ui/theme/ApplyGameColorTheme.h"
#include "ui/theme/GameColorTheme.h"
#include "ui/theme/GameCurrencyTheme.h"
#include "ui/theme/NiceWidgets.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::SameColor;
using engine::ui::Transform;
using S = GameColorThemeSettings;

class Themed : public ::testing::Test {
protected:
    Themed() {
        engine::log::SetEcho(false);
        // The current theme is a copy, so changing the member later would not reach the
        // components.
        GameColorTheme::SetCurrent(std::make_shared<const GameColorTheme>(theme));
        // Comes before any widget is created, as the nice widgets build their parts from these
        // templates.
        RegisterNiceWidgetTemplates();
    }
    ~Themed() override { engine::log::SetEcho(true); }

    engine::HeadlessWorld world;
    GameColorTheme theme;
};

TEST_F(Themed, LookupsServeTheirSettingsAndWarnOtherwise) {
    struct Case {
        S setting;
        Color color;
        bool colorWarns, textWarns;
    };
    // Colours and text settings are looked up separately and do not cover the same names:
    // VIPWindow has a colour but no text setting, TitleText the reverse. A setting without a
    // colour, including the cast 99, gives opaque white and a warning.
    const std::vector<Case> cases = {
        {S::None, {1, 1, 1, 1}, true, true},
        {S::ButtonDefault, theme.buttonDefault, false, false},
        {S::Window, theme.windowSolid, false, false},
        {S::WindowBackground, theme.windowBackground, false, false},
        {S::VIPWindow, theme.VIPWindow, false, true},
        {S::SpecialOverlay, {1, 1, 1, 1}, true, true},
        {S::SpinButton, {1, 1, 1, 1}, true, true},
        {S::TitleText, {1, 1, 1, 1}, true, false},
        {S::WindowGradientTop, theme.windowTop, false, true},
        {S::WindowGradientBottom, theme.windowBottom, false, true},
        {static_cast<S>(99), {1, 1, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        engine::log::Capture log;
        EXPECT_TRUE(SameColor(theme.GetColor(c.setting), c.color)) << SettingName(c.setting);
        EXPECT_EQ(log.Contains("Color not implemented?"), c.colorWarns) << SettingName(c.setting);
        // Empties the capture so that the second check sees only what the text lookup logs.
        log.Clear();
        // The result is not needed; only whether the call warns is checked.
        theme.GetTextColorSetting(c.setting);
        EXPECT_EQ(log.Contains("Text setting not implemented"), c.textWarns)
            << SettingName(c.setting);
    }
    EXPECT_EQ(theme.GetSpriteSuffix(), "");
    GameColorTheme gold;
    gold.spriteSuffix = "_gold";
    EXPECT_EQ(gold.GetSpriteSuffix(), "_gold");
}

TEST_F(Themed, ThemeAssetsOverrideTheClassDefaults) {
    // Two raw strings joined into one JSON object. "trough" holds a string where a colour array
    // belongs, to show that one bad field does not spoil the others.
    const auto asset = engine::Json::Parse(
        R"({"buttonDefault": [0.5, 0.25, 0, 1], "spriteSuffix": "Gold", "trough": "bad",)"
        R"( "titleText": {"color": [1, 0, 0, 1]}})");
    ASSERT_TRUE(asset);
    const GameColorTheme loaded = GameColorTheme::FromJson(*asset, "Test");
    EXPECT_TRUE(SameColor(loaded.buttonDefault, {0.5F, 0.25F, 0, 1}));
    EXPECT_TRUE(SameColor(loaded.trough, {1, 1, 1, 1}));  // a wrong type keeps the default
    EXPECT_TRUE(SameColor(loaded.titleText.color, {1, 0, 0, 1}));
    EXPECT_EQ(loaded.GetSpriteSuffix(), "Gold");

    GameColorTheme::LoadGameColorTheme("Brevanto");  // shipped with the class defaults
    ASSERT_TRUE(GameColorTheme::currentGameColorTheme());
    EXPECT_EQ(GameColorTheme::currentGameColorTheme()->buttonSpriteName, "sliced_btn_fill_bg");
    engine::log::Capture log;
    // The name goes into the path twice, as folder and as file ending. A failed load clears the
    // current theme, so Brevanto does not stay in force.
    GameColorTheme::LoadGameColorTheme("../config");
    EXPECT_FALSE(GameColorTheme::currentGameColorTheme());
    EXPECT_TRUE(log.Contains("Color scheme not found: game/../config/ColorTheme_../config"));
}

TEST(CurrencyTheme, TexturesSpriteNamesAndSuffixes) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    GameCurrencyTheme theme;
    // With an empty list there is nothing to clamp to, so the result is null.
    EXPECT_EQ(theme.GetCurrencyTexture(1), nullptr);
    // Texture number n is made n wide, so the width tells which one was returned.
    for (int i = 0; i < 6; ++i)
        theme.currencyTextures.push_back(std::make_shared<engine::Texture>(i + 1, 1));
    struct Case {
        int scale, width;
    };
    // The scale counts from 1 and is clamped to the list: 7 and 9 give the sixth texture, 0 and -3
    // the first.
    for (const Case& c : std::vector<Case>{{1, 1}, {6, 6}, {7, 6}, {9, 6}, {0, 1}, {-3, 1}}) {
        EXPECT_EQ(theme.GetCurrencyTexture(c.scale)->Width(), c.width) << c.scale;
    }
    EXPECT_EQ(theme.GetCurrencySpriteName(3), "sprite_store_credits_3_something");
    // Only {0} is filled. {1} has no value and the last brace is never closed, so both stay in the
    // name.
    theme.atlasSpriteNameFormat = "coin_{0}_{1}{";
    EXPECT_EQ(theme.GetCurrencySpriteName(4), "coin_4_{1}{");
    EXPECT_EQ(theme.MainCurrencyPrettyName(), "Coins");

    // Must run before StoreConfig::Install, which configures a currency; from then on the suffix
    // is the coins' one.
    EXPECT_EQ(GameCurrencyTheme::GetCurrencySpriteSuffix(), "");  // none configured yet
    StoreConfig::Install();
    EXPECT_EQ(GameCurrencyTheme::GetCurrencySpriteSuffix(), "_gold");
    // The cast 9 matches no currency and gives an empty suffix, the same as Credits.
    const std::vector<std::pair<StoreCurrencySprites, std::string>> suffixes = {
        {StoreCurrencySprites::Credits, ""},
        {StoreCurrencySprites::Coins, "_gold"},
        {StoreCurrencySprites::Chips, "_chips"},
        {StoreCurrencySprites::Cash, "_cash"},
        {StoreCurrencySprites::GoldChips, "_goldChips"},
        {static_cast<StoreCurrencySprites>(9), ""}};
    for (const auto& [type, suffix] : suffixes) {
        EXPECT_EQ(GameCurrencyTheme::SpriteSuffixOf(type), suffix);
    }
    engine::log::SetEcho(true);
}

TEST_F(Themed, ApplyingTheTheme) {
    GameObject& labelObject = GameObject::Create("Title");
    auto& label = labelObject.AddComponent<engine::ui::UILabel>();
    auto& onLabel = labelObject.AddComponent<ApplyGameColorTheme>();
    onLabel.applyColor = S::ButtonDefault;
    // On a label the setting stands for its text colour, so the label gets buttonDefaultText and
    // not the button's own colour.
    onLabel.ApplyColorTheme();
    EXPECT_TRUE(SameColor(label.color(), theme.buttonDefaultText.color));

    GameObject& buttonObject = GameObject::Create("Button");
    auto& sprite = buttonObject.AddComponent<engine::ui::UISprite>();
    auto& button = buttonObject.AddComponent<engine::ui::UIButton>();
    auto& onButton = buttonObject.AddComponent<ApplyGameColorTheme>();
    onButton.applyColor = S::ButtonDefault;
    onButton.setSprite = true;
    onButton.ApplyColorTheme();
    const Color c = theme.buttonDefault;
    EXPECT_TRUE(SameColor(sprite.color(), c));
    EXPECT_EQ(sprite.spriteName(), "sliced_btn_fill_bg");
    EXPECT_TRUE(SameColor(button.defaultColor(), c));
    // The button's other states are derived from the theme colour: disabled at half, hover at one
    // and a quarter, pressed at one and a half times.
    EXPECT_TRUE(SameColor(button.disabledColor, Scaled(c, 0.5F, 0.5F)));
    EXPECT_TRUE(SameColor(button.hover, Scaled(c, 1.25F, 1.25F)));
    EXPECT_TRUE(SameColor(button.pressed, Scaled(c, 1.5F, 1.5F)));

    // With a gradient the roles shift: the main colour moves to color01, and color takes the
    // gradient colour.
    onButton.gradientColor = S::WindowGradientBottom;
    onButton.ApplyColorTheme();
    EXPECT_EQ(sprite.BeGradient(), engine::ui::E_Check::Yes);
    EXPECT_TRUE(SameColor(sprite.color01(), c));
    EXPECT_TRUE(SameColor(sprite.color(), theme.windowBottom));

    const Color before = label.color();
    // None means "leave alone": the label keeps its colour and is not turned white.
    onLabel.applyColor = S::None;
    onLabel.ApplyColorTheme();
    EXPECT_TRUE(SameColor(label.color(), before));
}

TEST_F(Themed, LabelColoursFromTheMachine) {
    CurrentLevelInfo level;
    level.levelName = "Tessel1";
    // The alpha of 0.5 must not reach the label, which is expected to be opaque.
    level.buttons = {0.2F, 0.4F, 0.6F, 0.5F};
    SetCurrentLevelSource({[level] { return &level; }, [] { return false; }, {}});
    GameObject& object = GameObject::Create("Label");
    object.SetActive(false);
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& setter = object.AddComponent<SetLabelColorFromTheme>();
    // The level sets only its buttons colour here, and the effect colour asked for comes out as
    // magenta, {1, 0, 1, 1}.
    setter.effectColor = ColorTheme::SpinButtonColor;
    object.SetActive(true);
    EXPECT_TRUE(SameColor(label.color(), {0.2F, 0.4F, 0.6F, 1}));
    EXPECT_TRUE(SameColor(label.effectColor(), {1, 0, 1, 1}));
}

TEST_F(Themed, NiceWidgetsMakeTheirParts) {
    GameObject& windowObject = GameObject::Create("Window");
    windowObject.AddComponent<engine::ui::BoxCollider>();
    auto& window = windowObject.AddComponent<NiceWindow>();
    GameObject& troughObject = GameObject::Create("Trough");
    auto& trough = troughObject.AddComponent<NiceTrough>();
    GameObject& buttonObject = GameObject::Create("Button");
    buttonObject.AddComponent<engine::ui::UIButton>();
    buttonObject.AddComponent<engine::ui::BoxCollider>();
    auto& button = buttonObject.AddComponent<NiceButton>();
    // Set before the first frame, so that the label is made along with the button's other parts.
    button.useLabel = true;
    // The parts do not exist until the widgets have run, so nothing can be read from them before
    // these frames.
    world.StepFrames(2);

    engine::ui::UISprite* background = window.background();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->gameObject().Name(), "Background");
    EXPECT_EQ(background->depth(), 3);
    EXPECT_EQ(Transform::Of(background->gameObject()).localScale().x, 500);
    EXPECT_EQ(background->BeGradient(), engine::ui::E_Check::Yes);
    EXPECT_TRUE(SameColor(background->color01(), theme.windowTop));
    const auto* windowTouch = windowObject.GetComponent<engine::ui::BoxCollider>();
    // The touch area is 4 larger than the background: 504 against 500 here, and 84 against 80 for
    // the button's height below.
    EXPECT_EQ(windowTouch->size().x, 504);
    EXPECT_EQ(windowTouch->center().z, 2);

    EXPECT_EQ(trough.background()->depth(), 5);
    auto* troughOverlay = troughObject.FindChild("Overlay")->GetComponent<engine::ui::UIStretch>();
    ASSERT_NE(troughOverlay, nullptr);
    EXPECT_EQ(troughOverlay->pixelOffset.x, -16);  // 8 in on both sides

    EXPECT_EQ(button.background()->depth(), 10);
    EXPECT_EQ(Transform::Of(button.background()->gameObject()).localScale().y, 80);
    EXPECT_EQ(buttonObject.GetComponent<engine::ui::BoxCollider>()->size().y, 84);
    ASSERT_NE(button.label, nullptr);
    EXPECT_EQ(button.label->text(), "Button");
    auto* overlay = buttonObject.FindChild("Overlay")->GetComponent<engine::ui::UISprite>();
    // Drawn above the background at depth 10. The centre is not filled, so the background shows
    // through.
    EXPECT_EQ(overlay->depth(), 12);
    EXPECT_FALSE(overlay->fillCenter());
}

TEST_F(Themed, ButtonStylesAndSetColor) {
    EXPECT_EQ(NiceButton::StyleSetting(NiceButton::ButtonStyle::Subtle), S::Window);
    EXPECT_EQ(NiceButton::StyleSetting(NiceButton::ButtonStyle::None), S::None);
    GameObject& object = GameObject::Create("Button");
    auto& uiButton = object.AddComponent<engine::ui::UIButton>();
    auto& button = object.AddComponent<NiceButton>();
    world.StepFrames(2);
    // A colour set by hand detaches the button from the theme: its style becomes None. Disabled
    // and hover are derived at 0.8 and 1.2 times the colour, and values above 1 are not cut off.
    button.SetColor(Color{1, 1, 1, 1});
    EXPECT_EQ(button.buttonStyle, NiceButton::ButtonStyle::None);
    EXPECT_TRUE(SameColor(uiButton.disabledColor, {0.8F, 0.8F, 0.8F, 0.8F}));
    EXPECT_TRUE(SameColor(uiButton.hover, {1.2F, 1.2F, 1.2F, 1.2F}));
    button.UpdateColorTheme();  // detached: the theme leaves the background alone
    EXPECT_TRUE(SameColor(button.background()->color(), {1, 1, 1, 1}));
    button.label.Reset();
    // Without a label this call must simply do nothing; the test passes if it returns.
    button.ToggleLabel(false);
}

}  // namespace
}  // namespace zentorra
