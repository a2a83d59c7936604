#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "support/UiPictures.h"
#include "ui/anchor/UIAnchor.h"
#include "ui/layout/UISavedLayoutUIRoot.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/numbers/TickUpLabel.h"
#include "ui/text/Localization.h"
#include "ui/theme/GameColorTheme.h"
#include "ui/theme/NiceWidgets.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// One test screen of the framework: a themed window with two buttons, four corner anchors, a
// panel placed by its saved layout, a metric count-up and localised texts.
class FrameworkScreen : public testing::AppFixture {
protected:
    FrameworkScreen() {
        engine::log::SetEcho(false);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        GameColorTheme::SetCurrent(std::make_shared<const GameColorTheme>());
        RegisterNiceWidgetTemplates();
    }
    ~FrameworkScreen() override { engine::log::SetEcho(true); }

    void Build(int width, int height) {
        engine::ui::Screen::SetSize(width, height);
        world.Spawn<UISavedLayoutsManager>("Layouts");
        GameObject& localizationObject = GameObject::Create("Localization");
        localizationObject.SetActive(false);
        localization = &localizationObject.AddComponent<Localization>();
        localization->languages = {{"tests",
                                    "orientation_portrait = Hochformat\n"
                                    "orientation_landscape = Querformat\n"
                                    "connection_failed = Zweite Tabelle\n"
                                    "support_id = Kundennummer"}};
        localizationObject.SetActive(true);

        root = &engine::ui::UIRoot::Create();
        root->SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
        root->gameObject().AddComponent<UISavedLayoutUIRoot>();
        GameObject& rootObject = root->gameObject();

        for (const auto& [name, side] : std::vector<std::pair<std::string, UIAnchor::Side>>{
                 {"corner_tl", UIAnchor::Side::TopLeft},
                 {"corner_tr", UIAnchor::Side::TopRight},
                 {"corner_bl", UIAnchor::Side::BottomLeft},
                 {"corner_br", UIAnchor::Side::BottomRight}}) {
            GameObject& corner = Child(rootObject, name);
            auto& sprite = corner.AddComponent<engine::ui::UISprite>();
            sprite.SetSpriteName(name);
            sprite.SetDimensions(60, 60);
            sprite.SetPivot(PivotFor(side));
            corner.AddComponent<UIAnchor>().side = side;
        }

        GameObject& panel = Child(rootObject, "Panel");
        panel.AddComponent<engine::ui::UIPanel>();
        auto& placed = panel.AddComponent<UISavedLayoutTransform>();
        placed.landscapeLayout.position = {-338, 0, 0};
        placed.portraitLayout.position = {0, 190, 0};
        GameObject& panelBox = Child(panel, "panel_box");
        auto& box = panelBox.AddComponent<engine::ui::UISprite>();
        box.SetSpriteName("saved_layout_panel");
        box.SetDimensions(150, 120);

        GameObject& windowObject = Child(rootObject, "Window");
        auto& window = windowObject.AddComponent<NiceWindow>();
        window.useBevelOverlay = false;
        // A portrait screen is 320 units wide here: the window shrinks to fit.
        auto& windowLayout = windowObject.AddComponent<UISavedLayoutTransform>();
        windowLayout.portraitLayout.position = {0, -60, 0};
        windowLayout.portraitLayout.scale = {0.6F, 0.6F, 1};
        Label(windowObject, "connection_failed", {0, 140, -1}, 34);
        GameObject& counterObject = Child(windowObject, "Counter", {0, 40, -1});
        auto& counterLabel = counterObject.AddComponent<engine::ui::UILabel>();
        Transform::Of(counterObject).SetLocalScale({30, 30, 1});
        counterLabel.SetDepth(20);
        counter = &counterObject.AddComponent<TickUpLabel>();
        counter->useMetricDisplay = true;
        Label(windowObject, "support_id", {0, -30, -1}, 24);
        for (const auto& [key, x] : std::vector<std::pair<std::string, float>>{
                 {"orientation_portrait", -110}, {"orientation_landscape", 110}}) {
            GameObject& buttonObject = Child(windowObject, key + "_button", {x, -130, -1});
            auto& button = buttonObject.AddComponent<NiceButton>();
            button.useBevelOverlay = false;
            button.useLabel = true;
            world.StepFrames(1);
            if (button.label) {
                button.label->gameObject().AddComponent<engine::ui::UILocalize>().key = key;
                button.label->SetDepth(30);
            }
        }
        world.StepFrames(2);
        counter->TickTo(engine::Decimal(50'000'000), "#,##0", TickOptions::TickTo);
    }

    static engine::ui::Pivot PivotFor(UIAnchor::Side side) {
        switch (side) {
            case UIAnchor::Side::TopLeft:
                return engine::ui::Pivot::TopLeft;
            case UIAnchor::Side::TopRight:
                return engine::ui::Pivot::TopRight;
            case UIAnchor::Side::BottomLeft:
                return engine::ui::Pivot::BottomLeft;
            default:
                return engine::ui::Pivot::BottomRight;
        }
    }
    static GameObject& Child(GameObject& parent, const std::string& name, Vec3 position = {}) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&parent);
        Transform::Of(object).SetLocalPosition(position);
        return object;
    }
    static void Label(GameObject& parent, const std::string& key, Vec3 position, float size) {
        GameObject& object = Child(parent, key, position);
        Transform::Of(object).SetLocalScale({size, size, 1});
        auto& label = object.AddComponent<engine::ui::UILabel>();
        label.SetText(key);
        label.SetDepth(20);
        object.AddComponent<engine::ui::UILocalize>().key = key;
    }

    engine::Texture Shoot(const std::string& name, int width, int height) {
        return testing_support::ShootUi(world.GetEngine(), name, 150, width, height);
    }
    static engine::render::Rgba PixelAt(const engine::Texture& picture, int x, int y) {
        return testing_support::PixelAt(picture, x, y);
    }
    static void ExpectCorners(const engine::Texture& picture) {
        const int w = picture.Width();
        const int h = picture.Height();
        const std::vector<std::tuple<std::string, int, int>> corners = {
            {"corner_tl", 3, 3},
            {"corner_tr", w - 4, 3},
            {"corner_bl", 3, h - 4},
            {"corner_br", w - 4, h - 4}};
        for (const auto& [name, x, y] : corners) {
            const auto expected = engine::render::PlaceholderColor(name);
            const auto seen = PixelAt(picture, x, y);
            EXPECT_NEAR(seen.r, expected.r, 0.02F) << name;
            EXPECT_NEAR(seen.g, expected.g, 0.02F) << name;
            EXPECT_NEAR(seen.b, expected.b, 0.02F) << name;
        }
    }
    std::string TextOf(const std::string& path) const {
        GameObject* object = root->gameObject().FindChild("Window/" + path);
        return object != nullptr ? object->GetComponent<engine::ui::UILabel>()->text() : "";
    }
    std::string CounterText() const { return counter->GetComponent<engine::ui::UILabel>()->text(); }

    engine::HeadlessWorld world;
    Localization* localization = nullptr;
    engine::ui::UIRoot* root = nullptr;
    TickUpLabel* counter = nullptr;
};

TEST_F(FrameworkScreen, LandscapeInEnglish) {
    Build(1280, 720);
    const engine::Texture picture = Shoot("framework-screen-1280x720.png", 1280, 720);
    ASSERT_EQ(picture.Width(), 1280);
    ExpectCorners(picture);
    EXPECT_EQ(CounterText(), "50.00[bbbbcc] M[-]");
    EXPECT_EQ(localization->currentLanguage(), "en");
    EXPECT_EQ(TextOf("connection_failed"), "Connection Failed");
    EXPECT_EQ(TextOf("orientation_portrait_button/Label"), "Portrait");
}

TEST_F(FrameworkScreen, PortraitInTheSecondTable) {
    Build(720, 1280);
    localization->SetCurrentLanguage("tests");
    const engine::Texture picture = Shoot("framework-screen-720x1280.png", 720, 1280);
    ASSERT_EQ(picture.Height(), 1280);
    ExpectCorners(picture);
    EXPECT_EQ(CounterText(), "50.00[bbbbcc] M[-]");
    EXPECT_EQ(TextOf("connection_failed"), "Zweite Tabelle");
    EXPECT_EQ(TextOf("orientation_landscape_button/Label"), "Querformat");
    GameObject* panel = root->gameObject().FindChild("Panel");
    EXPECT_EQ(Transform::Of(*panel).localPosition().y, 190);
}

}  // namespace
}  // namespace zentorra
