/*
 * Checks how UI elements make room for an ad banner and how opening one UI root takes the other
 * cameras off screen. In the banner tests an element first sets itself up, which needs the ads
 * controller, then follows SetBannerShowing by moving, scaling, re-anchoring or growing its root.
 * In the camera tests activating a root starts a delayed switch and TurnOff reverses it. Set-up,
 * scaling and camera switching run on simulated time, so the lengths passed to RunFor decide what
 * a check can see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsUIController.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "ui/anchor/UIAnchor.h"
#include "ui/layout/UISavedLayoutUIRoot.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/screen/CameraManager.h"
#include "ui/screen/UIReactToBanner.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;
using Mode = UIReactToBanner::ComponentMode;

class Banner : public ::testing::Test {
protected:
    Banner() {
        engine::log::SetEcho(false);
        engine::ui::Screen::SetSize(1280, 720);
    }
    ~Banner() override { engine::log::SetEcho(true); }

    UIReactToBanner& Element(Mode mode, Vec3 position = {10, 20, 0}) {
        GameObject& object = GameObject::Create("Element");
        Transform::Of(object).SetLocalPosition(position);
        object.AddComponent<UIAnchor>().relativeOffset = {0.25F, 0};
        auto& react = object.AddComponent<UIReactToBanner>();
        react.currentMode = mode;
        // Leaves set-up to the delayed attempts, so a test has to run the world for over a second
        // before banner changes take effect.
        react.RunOnStart = false;
        return react;
    }
    Vec3 Position(const UIReactToBanner& r) const {
        return Transform::Of(r.gameObject()).localPosition();
    }
    Vec3 Scale(const UIReactToBanner& r) const {
        return Transform::Of(r.gameObject()).localScale();
    }

    engine::HeadlessWorld world;
};

TEST_F(Banner, SetUpWaitsForTheAdsControllerAndRetriesEveryTwoSeconds) {
    auto& react = Element(Mode::YOffset);
    react.yOffsetPercentage = 0.1F;
    // Attempts fall at about 1 s and then every two seconds, so by 2.5 s one has failed for lack
    // of a controller.
    world.RunFor(2.5);
    EXPECT_FALSE(react.initialized);
    auto& ads = world.Spawn<AdsUIController>("Ads");
    ads.SetBannerShowing(true);
    world.RunFor(1.0);  // the retry at 3 s
    EXPECT_TRUE(react.initialized);
    // A positive percentage moves the element down: 0.1 gives 102 units, which is not a tenth of
    // the 720 screen height.
    EXPECT_EQ(Position(react), (Vec3{10, 20 - 102, 0}));
}

TEST_F(Banner, ModesFollowAFlippingBanner) {
    auto& ads = world.Spawn<AdsUIController>("Ads");
    auto& shift = Element(Mode::YOffset);
    shift.yOffsetPercentage = 0.1F;
    shift.xOffsetPercentage = 0.1F;
    auto& sideways = Element(Mode::XOffset);
    sideways.xOffsetPercentage = 0.1F;
    // XOffset mode leaves y alone even with a y percentage set, while YOffset mode above applies
    // both percentages.
    sideways.yOffsetPercentage = 0.5F;
    auto& shrink = Element(Mode::ScaleDown);
    auto& anchored = Element(Mode::AnchoredUI);
    // Hiding the banner later has to bring back the anchor's own 0.25 in x, set in Element.
    anchored.offset = {0, 0.1F};
    world.RunFor(1.1);
    for (auto* r : {&shift, &sideways, &shrink, &anchored}) ASSERT_TRUE(r->initialized);

    ads.SetBannerShowing(true);
    world.RunFor(0.05);
    EXPECT_LT(Scale(shrink).x, 1);
    EXPECT_GT(Scale(shrink).x, 0.85F);
    world.RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(shrink).x, 0.85F);
    EXPECT_EQ(Position(shift), (Vec3{10 - 128, 20 - 102, 0}));
    EXPECT_EQ(Position(sideways), (Vec3{10 - 128, 20, 0}));
    EXPECT_FLOAT_EQ(anchored.GetComponent<UIAnchor>()->relativeOffset.y, 0.1F);

    // Flipping back before the shrink finished: the tween restarts towards the initial scale.
    ads.SetBannerShowing(false);
    ads.SetBannerShowing(true);
    ads.SetBannerShowing(false);
    world.RunFor(0.15);
    EXPECT_FLOAT_EQ(Scale(shrink).x, 1);
    EXPECT_EQ(Position(shift), (Vec3{10, 20, 0}));
    EXPECT_EQ(Position(sideways), (Vec3{10, 20, 0}));
    EXPECT_FLOAT_EQ(anchored.GetComponent<UIAnchor>()->relativeOffset.x, 0.25F);
}

TEST_F(Banner, SetModeWaitsForTheNextBannerChange) {
    auto& ads = world.Spawn<AdsUIController>("Ads");
    auto& react = Element(Mode::None);
    react.yOffsetPercentage = 0.1F;
    world.RunFor(1.1);
    ads.SetBannerShowing(true);
    // Setting the mode moves nothing although the banner is showing; the new mode is used from the
    // next change, and showing the banner again then moves the element at once.
    react.SetMode(Mode::YOffset);
    EXPECT_EQ(Position(react), (Vec3{10, 20, 0}));
    ads.SetBannerShowing(false);
    ads.SetBannerShowing(true);
    EXPECT_EQ(Position(react), (Vec3{10, 20 - 102, 0}));
}

TEST_F(Banner, RootHeightModeGrowsTheUIOnAWakeBeforeTheRootIsEnabled) {
    // A layout without a manager removes itself, so one has to exist before the root is activated.
    world.Spawn<UISavedLayoutsManager>("Layouts");
    auto& ads = world.Spawn<AdsUIController>("Ads");
    ads.SetBannerShowing(true);
    GameObject& object = GameObject::Create("UI Root");
    object.SetActive(false);
    object.AddComponent<engine::ui::UIRoot>().SetScalingStyle(
        engine::ui::UIRoot::Scaling::FixedSize);
    auto& react = object.AddComponent<UIReactToBanner>();
    react.currentMode = Mode::RootHeight;
    react.RunOnStart = true;
    // Added after the banner reaction, so the reaction can run while the layout has not been
    // enabled yet. The height must still end at 480 x 1.15 = 552.
    auto& layout = object.AddComponent<UISavedLayoutUIRoot>();
    object.SetActive(true);
    EXPECT_EQ(layout.uiRoot->manualHeight(), 552);
    ads.SetBannerShowing(false);
    EXPECT_EQ(layout.uiRoot->manualHeight(), 480);
}

class Cameras : public ::testing::Test {
protected:
    Cameras() {
        engine::log::SetEcho(false);
        world.Spawn<CameraManager>("Cameras");
        for (int i = 0; i < 3; ++i) {
            scene.push_back(&world.Spawn<engine::ui::UICamera>("Scene" + std::to_string(i)));
        }
    }
    ~Cameras() override { engine::log::SetEcho(true); }

    // The root is returned inactive because activating it is what opens it. Its camera sits on a
    // child object and is already there when the operator is added.
    CameraOperator& Root(const std::string& name) {
        GameObject& root = GameObject::Create(name);
        root.SetActive(false);
        GameObject& cameraObject = GameObject::Create(name + " Camera");
        cameraObject.SetParent(&root);
        cameraObject.AddComponent<engine::ui::UICamera>();
        return root.AddComponent<CameraOperator>();
    }
    int SceneCamerasOn() const {
        int on = 0;
        for (auto* camera : scene) on += camera->Enabled() ? 1 : 0;
        return on;
    }

    engine::HeadlessWorld world;
    std::vector<engine::ui::UICamera*> scene;
};

TEST_F(Cameras, OpeningSwitchesTheOthersOffAfterItsDelayAndClosingRestoresThem) {
    auto& store = Root("Store");
    store.gameObject().SetActive(true);
    // The switch happens between 0.65 s and 0.75 s after opening; until then the scene's cameras
    // stay on.
    world.RunFor(0.65);
    EXPECT_EQ(SceneCamerasOn(), 3);
    world.RunFor(0.1);
    EXPECT_EQ(SceneCamerasOn(), 0);
    EXPECT_TRUE(store.camera->Enabled());

    // Closing restores the cameras at once, but the root itself stays active a little longer and
    // is off by 0.12 s.
    EXPECT_TRUE(store.TurnOff());
    EXPECT_EQ(SceneCamerasOn(), 3);
    EXPECT_TRUE(store.gameObject().ActiveSelf());
    world.RunFor(0.12);
    EXPECT_FALSE(store.gameObject().ActiveSelf());
}

TEST_F(Cameras, ACloseWhileAnOperationRunsIsRefused) {
    auto& store = Root("Store");
    store.gameObject().SetActive(true);
    world.RunFor(0.2);
    EXPECT_FALSE(store.TurnOff());
    world.RunFor(0.6);
    EXPECT_TRUE(store.TurnOff());
}

TEST_F(Cameras, NestedRootsEachRestoreWhatTheySwitchedOff) {
    auto& store = Root("Store");
    auto& inner = Root("Inner");
    store.gameObject().SetActive(true);
    // The opening gets 0.8 s to finish, because a close is refused while the switch is still
    // pending.
    world.RunFor(0.8);
    inner.gameObject().SetActive(true);
    world.RunFor(0.8);
    EXPECT_FALSE(store.camera->Enabled());

    EXPECT_TRUE(inner.TurnOff());
    world.RunFor(0.2);
    EXPECT_TRUE(store.camera->Enabled());
    // Inner switched off only the store's camera, so closing it must leave the scene's three off;
    // restoring those is up to the store.
    EXPECT_EQ(SceneCamerasOn(), 0);
    EXPECT_TRUE(store.TurnOff());
    world.RunFor(0.2);
    // With a single snapshot the scene's cameras stayed off here: a black screen.
    EXPECT_EQ(SceneCamerasOn(), 3);
    EXPECT_FALSE(store.gameObject().ActiveSelf());
}

TEST(CamerasWithoutManager, TheOperatorLogsAndRefuses) {
    engine::HeadlessWorld world;
    engine::log::Capture log;
    GameObject& root = GameObject::Create("Store");
    root.SetActive(false);
    auto& op = root.AddComponent<CameraOperator>();
    // With no manager TurnOff returns false and logs, so a caller can tell that the close did not
    // happen.
    EXPECT_FALSE(op.TurnOff());
    EXPECT_TRUE(log.Contains("CameraManager is missing from"));
}

}  // namespace
}  // namespace zentorra
