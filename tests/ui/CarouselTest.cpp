/*
 * Builds wheels of tiles in a headless world and checks how a carousel turns hinge angles into
 * stops, springs, tile positions and fades. Stops lie 360 / n degrees apart, so the ten-tile wheel
 * used by most tests has one every 36 degrees. A test sets the hinge's angle or speed, then steps,
 * clicks or releases, and runs frames until the spring lets go. UICarousel::lastStopRotation is
 * static and shared by all wheels, so the fixture resets it for each test. Most checks need at
 * least one frame first, because the layout is read after stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/fx/HingeJoint.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "ui/carousel/UICarousel.h"
#include "ui/carousel/UICarouselItems.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::fx::HingeJoint;
using engine::ui::Transform;

// Holds plain pointers to objects that live in the world; it owns nothing and is valid only while
// they exist. sprites[i] belongs to tiles[i].
struct Wheel {
    UICarousel* carousel = nullptr;
    HingeJoint* hinge = nullptr;
    std::vector<GameObject*> tiles;
    std::vector<engine::ui::UISprite*> sprites;
};

// A wheel of n tiles (a collider of the tile's width, a sprite, an alpha fade and a tilt each)
// under parent, as the lobby's tile builders make it.
Wheel BuildWheel(GameObject& parent, int n, float tileWidth = 200) {
    Wheel wheel;
    auto& object = GameObject::Create("Carousel");
    object.SetParent(&parent);
    Transform::Of(object);
    wheel.hinge = &object.AddComponent<HingeJoint>();
    for (int i = 0; i < n; ++i) {
        auto& tile = GameObject::Create("Tile" + std::to_string(i));
        tile.SetParent(&object);
        tile.AddComponent<engine::ui::BoxCollider>().SetSize({tileWidth, 260, 1});
        auto& art = GameObject::Create("Machine " + std::to_string(i));
        art.SetParent(&tile);
        auto& sprite = art.AddComponent<engine::ui::UISprite>();
        // Sprite and object share the name "Machine i", which lets the screenshot test recognise a
        // tile in the draw list.
        sprite.SetSpriteName(art.Name());
        sprite.SetDimensions(static_cast<int>(tileWidth), 260);
        sprite.SetDepth(10);
        auto& fade = tile.AddComponent<UICarouselItemAlpha>();
        fade.targets = {&sprite};
        fade.transparency = 1;
        auto& tilt = tile.AddComponent<UICarouselItemTiltAngle>();
        tilt.rotationalTarget = &art;
        wheel.tiles.push_back(&tile);
        wheel.sprites.push_back(&sprite);
    }
    // The carousel is added once its tiles are already children, so it never starts on an empty
    // wheel.
    wheel.carousel = &object.AddComponent<UICarousel>();
    wheel.carousel->hingeJoint = wheel.hinge;
    // A second pass is needed because the fades were made before there was a carousel to point
    // them at.
    for (auto* tile : wheel.tiles) {
        tile->GetComponent<UICarouselItemAlpha>()->carousel = wheel.carousel;
        tile->AddComponent<UICarouselDraggableItem>().carousel = wheel.carousel;
    }
    return wheel;
}

class Carousel : public ::testing::Test {
protected:
    Carousel() {
        engine::log::SetEcho(false);
        // This runs after the members are built, so the wheel already exists, but before the test
        // steps a frame. Without the reset a stop left by one test would carry over into the next.
        UICarousel::lastStopRotation = 0;
    }
    // The echo setting is global, so it is put back for the tests that follow.
    ~Carousel() override { engine::log::SetEcho(true); }

    // Ends a drag at a given speed. The speed is set before the press ends, because the release
    // decides from it whether to snap or coast.
    void Release(float speed) {
        wheel.hinge->SetAngularVelocity(speed);
        wheel.carousel->OnHingePress(wheel.hinge->gameObject(), false);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        // Time is turned into a limit in frames at 60 a second, so the default of 10 seconds
        // allows 600 frames.
        return world.RunUntil(done, static_cast<int>(seconds * 60));
    }

    // Declaration order matters: the world comes first, then the root, and the wheel is built
    // under that root.
    engine::HeadlessWorld world;
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    Wheel wheel = BuildWheel(root.gameObject(), 10);
};

// The angle is rounded to the nearest multiple of 36: 100 / 36 is 2.78, which gives stop 3 at 108,
// and 18 is exactly half way and goes up to 36. Results stay within 0 to 360: -50 gives 0, while
// NaN, infinity and huge values give 360. Near the full turn the answer is 360 and not 0.
TEST_F(Carousel, ClosestStopsOfATenTileWheel) {
    world.StepFrames(1);
    struct Case {
        float angle;
        float stop;
    };
    for (const Case& c :
         {Case{100, 108}, Case{350, 360}, Case{0, 0}, Case{17.9F, 0}, Case{18, 36},
          Case{341.9F, 324}, Case{-50, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 360},
          Case{1e30F, 360}, Case{std::numeric_limits<float>::infinity(), 360}}) {
        EXPECT_FLOAT_EQ(wheel.carousel->GetClosestStop(c.angle), c.stop) << c.angle;
        // The call also stores its result in the static, so it is not a pure query.
        EXPECT_FLOAT_EQ(UICarousel::lastStopRotation, c.stop);
    }
    EXPECT_FLOAT_EQ(wheel.carousel->stopAngle(), 36);
}

// A step starts from the stop the wheel is at, so 359 counts as 360 and the next stop is 36. Going
// back from 36 gives 360 instead of 0, while going back from 0 gives 324.
TEST_F(Carousel, StepsTargetTheNextStopAndSwitchTheSpringOnAtTheEndOfTheFrame) {
    world.StepFrames(1);
    struct Case {
        float from;
        bool counterClockwise;
        float target;
    };
    for (const Case& c : {Case{0, true, 324}, Case{324, false, 360}, Case{0, false, 36},
                          Case{36, true, 360}, Case{359, false, 36}}) {
        // The previous round left the spring on; it must be off for the check before the frame to
        // mean anything.
        wheel.hinge->useSpring = false;
        wheel.hinge->SetAngle(c.from);
        if (c.counterClockwise) {
            wheel.carousel->StepOnceCCW();
        } else {
            wheel.carousel->StepOnceCW();
        }
        EXPECT_FLOAT_EQ(wheel.hinge->spring.targetPosition, c.target) << c.from;
        EXPECT_FLOAT_EQ(wheel.hinge->spring.spring, 60);
        EXPECT_TRUE(wheel.carousel->hasStepped);
        // The target is set at once, but the spring itself comes on only when the frame has run.
        EXPECT_FALSE(wheel.hinge->useSpring);
        world.StepFrames(1);
        EXPECT_TRUE(wheel.hinge->useSpring);
    }
}

TEST_F(Carousel, TheArrowStepsAndTheWheelSettlesOnTheNextTile) {
    auto& arrow = GameObject::Create("Arrow").AddComponent<UICarouselArrowSpin>();
    arrow.carousel = wheel.carousel;
    world.StepFrames(1);
    arrow.gameObject().SendMessage("OnClick");
    ASSERT_TRUE(RunUntil(
        [&] { return !wheel.hinge->useSpring && world.GetEngine().Clock().frameCount > 5; }));
    // DeltaAngle compares round the circle, so an angle a full turn away counts as the same place.
    EXPECT_NEAR(engine::fx::DeltaAngle(wheel.carousel->hingeAngle(), 36), 0, 1);
    EXPECT_FALSE(wheel.carousel->hasStepped);
}

TEST_F(Carousel, TheRadiusComesFromTheTilesAndTheTilesStandOnTheCircle) {
    world.StepFrames(1);
    // The radius is in world units; the tiles stand at it in the wheel's own units.
    const float scale = Transform::Of(wheel.carousel->gameObject()).lossyScale().x;
    // Ten tiles of 202 units each, the width of 200 plus 1 on either side, make a circumference of
    // 2020 and a radius of about 321.5.
    const float radius = 10 * (2 * 1 + 200) / 6.28318F;
    EXPECT_NEAR(wheel.carousel->radius, scale * radius, 1e-4);
    const auto at = [&](int i) {
        return Transform::Of(*wheel.tiles[static_cast<std::size_t>(i)]).localPosition();
    };
    EXPECT_NEAR(at(0).x, 0, 1e-3);
    // The front of the wheel is at negative z, so tile 0 starts there and tile 5, half a turn on,
    // stands at positive z.
    EXPECT_NEAR(at(0).z, -radius, 1e-3);
    EXPECT_NEAR(at(1).x, radius * std::sin(36 * 3.14159265F / 180), 1e-2);
    EXPECT_NEAR(at(5).z, radius, 1e-2);
    EXPECT_FLOAT_EQ(Transform::Of(*wheel.tiles[2]).localEulerAngles().y, -72);
    // Turning the hinge a stop brings tile 1 to the front.
    wheel.hinge->SetAngle(36);
    world.StepFrames(1);
    EXPECT_NEAR(at(1).x, 0, 1e-2);
    EXPECT_NEAR(at(1).z, -radius, 1e-2);
}

TEST_F(Carousel, FarTilesAreHiddenAndTheCentreTileIsOpaqueOnTop) {
    world.StepFrames(2);
    EXPECT_TRUE(wheel.tiles[0]->ActiveSelf());
    EXPECT_TRUE(wheel.tiles[2]->ActiveSelf());   // 72 degrees round: still in front
    EXPECT_FALSE(wheel.tiles[3]->ActiveSelf());  // 108: behind the axis
    EXPECT_FALSE(wheel.tiles[5]->ActiveSelf());
    EXPECT_TRUE(wheel.tiles[8]->ActiveSelf());
    EXPECT_FLOAT_EQ(wheel.sprites[0]->alpha(), 1);
    // BuildWheel gives each sprite depth 10. The centre tile is raised by 2 and the tile two
    // places away is lowered by 2.
    EXPECT_EQ(wheel.sprites[0]->depth(), 12);
    EXPECT_LT(wheel.sprites[2]->alpha(), wheel.sprites[1]->alpha());
    EXPECT_EQ(wheel.sprites[2]->depth(), 8);
    EXPECT_FLOAT_EQ(Transform::Of(wheel.sprites[0]->gameObject()).localEulerAngles().y, 0);
    EXPECT_GT(Transform::Of(wheel.sprites[1]->gameObject()).localEulerAngles().y, 0);
}

TEST_F(Carousel, ASlowReleaseSnapsToTheNearestStop) {
    world.StepFrames(1);
    wheel.hinge->SetAngle(100);
    wheel.carousel->OnHingePress(wheel.hinge->gameObject(), true);
    EXPECT_TRUE(wheel.carousel->isDragging);
    Release(0);
    EXPECT_TRUE(wheel.hinge->useSpring);
    // 100 is closer to 108 than to 72, and a release at speed 0 snaps immediately.
    EXPECT_FLOAT_EQ(wheel.hinge->spring.targetPosition, 108);
    EXPECT_FLOAT_EQ(wheel.hinge->spring.spring, 60);
    ASSERT_TRUE(RunUntil([&] { return !wheel.hinge->useSpring; }));
    EXPECT_NEAR(wheel.carousel->hingeAngle(), 108, 1);
    EXPECT_FLOAT_EQ(UICarousel::lastStopRotation, 108);
}

// A release at 30 is too fast to snap. The wheel coasts until it slows to about 12, then takes the
// softer spring of 36 instead of the 60 used by steps and slow releases, and is let go at a speed
// of 2 or less.
TEST_F(Carousel, AFlingCoastsThenSnapsWith36AndLetsGoBelow2) {
    world.StepFrames(1);
    wheel.carousel->OnHingePress(wheel.hinge->gameObject(), true);
    Release(30);
    EXPECT_FALSE(wheel.hinge->useSpring);
    world.StepFrames(5);
    EXPECT_FALSE(wheel.hinge->useSpring);  // still coasting above 12
    ASSERT_TRUE(RunUntil([&] { return wheel.hinge->useSpring; }));
    EXPECT_LE(std::fabs(wheel.hinge->angularVelocity()), 12.5F);
    EXPECT_FLOAT_EQ(wheel.hinge->spring.spring, 36);
    ASSERT_TRUE(RunUntil([&] { return !wheel.hinge->useSpring; }));
    EXPECT_LE(std::fabs(wheel.hinge->angularVelocity()), 2);
    const float stop = wheel.hinge->spring.targetPosition;
    EXPECT_NEAR(engine::fx::DeltaAngle(wheel.carousel->hingeAngle(), stop), 0, 1.5);
    EXPECT_FALSE(wheel.carousel->hasStepped);
}

// Speed passes through zero where the wheel reverses, which is below the let-go speed of 2
// although the wheel is still away from its stop. Low speed alone must therefore not release the
// spring.
TEST_F(Carousel, ASnapThatTurnsTheWheelRoundIsNotLetGoAtTheTurn) {
    world.StepFrames(1);
    // Slow enough to snap, moving away from its closest stop (0): the spring turns it round.
    wheel.hinge->SetAngle(10);
    wheel.hinge->SetAngularVelocity(11);
    ASSERT_TRUE(RunUntil([&] { return wheel.hinge->useSpring; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !wheel.hinge->useSpring; }));
    // The extra time would reveal a wheel that drifts on after being let go.
    world.RunFor(2);
    EXPECT_NEAR(engine::fx::DeltaAngle(wheel.carousel->hingeAngle(), 0), 0, 1.5);
}

TEST_F(Carousel, TwoWheelsKeepTheirOwnTiles) {
    const Wheel narrow = BuildWheel(root.gameObject(), 10, 50);
    world.StepFrames(2);
    // Different radii are a precondition: with equal ones, a fade that used the wrong wheel would
    // still give the right number.
    ASSERT_NE(wheel.carousel->radius, narrow.carousel->radius);
    for (const Wheel* w : std::vector<const Wheel*>{&wheel, &narrow}) {
        const auto& fade = *w->tiles[1]->GetComponent<UICarouselItemAlpha>();
        EXPECT_EQ(fade.carousel.Get(), w->carousel);
        const float expected = 1 - std::fabs(OffsetFromCentre(*w->tiles[1]) / w->carousel->radius);
        EXPECT_NEAR(fade.Visibility(), expected, 1e-5);
        EXPECT_NEAR(w->sprites[1]->alpha(), expected, 1e-5);
    }
}

TEST_F(Carousel, AFadeWhoseFocusEqualsTheRadiusNeverDivides) {
    // The radius has to be worked out before it can be copied into focus.
    world.StepFrames(2);
    for (auto* tile : wheel.tiles)
        tile->GetComponent<UICarouselItemAlpha>()->focus = wheel.carousel->radius;
    world.StepFrames(2);
    // With focus equal to the radius their difference is zero. The result must become a plain
    // step, 1 at the centre and 0 for the next tile, and remain finite.
    EXPECT_FLOAT_EQ(wheel.sprites[0]->alpha(), 1);
    EXPECT_FLOAT_EQ(wheel.sprites[1]->alpha(), 0);
    EXPECT_TRUE(std::isfinite(wheel.sprites[1]->alpha()));
}

// The fade is given neither a carousel nor targets. It must pick up the wheel it stands under, and
// the empty target list only causes a log entry.
TEST_F(Carousel, ATileFadeWithoutACarouselFindsOne) {
    auto& loose = GameObject::Create("Loose");
    loose.SetParent(wheel.tiles[0]);
    auto& fade = loose.AddComponent<UICarouselItemAlpha>();
    engine::log::Capture log;
    world.StepFrames(2);
    EXPECT_EQ(fade.carousel.Get(), wheel.carousel);
    EXPECT_TRUE(log.Contains("UICarouselItemAlpha.targets array is empty."));
}

TEST_F(Carousel, TheOpeningTweenSpinsHalfATurnIntoTheLastStop) {
    UICarousel::lastStopRotation = 108;
    auto& holder = GameObject::Create("Lobby");
    // The holder stays inactive while the wheel is built, so the tween and its duration are
    // assigned before the carousel starts.
    holder.SetActive(false);
    const Wheel opening = BuildWheel(holder, 10);
    auto& tween = opening.carousel->gameObject().AddComponent<engine::ui::TweenRotation>();
    tween.duration = 0.5F;
    opening.carousel->hingeTween = &tween;
    holder.SetActive(true);
    // The range is set on activation, before a frame runs: with the last stop at 108 the tween
    // goes from 72 to 108.
    EXPECT_FLOAT_EQ(tween.from.y, 72);
    EXPECT_FLOAT_EQ(tween.to.y, 108);
    EXPECT_FALSE(opening.hinge->useSpring);
    // Just past the tween's 0.5 seconds. The spring is off while the tween turns the wheel and
    // then holds it at the same stop.
    world.RunFor(0.6);
    EXPECT_TRUE(opening.hinge->useSpring);
    EXPECT_FLOAT_EQ(opening.hinge->spring.targetPosition, 108);
    EXPECT_FLOAT_EQ(opening.hinge->spring.spring, 60);
}

TEST_F(Carousel, RepositionOfAnEmptyWheelOnlyWarns) {
    auto& object = GameObject::Create("Empty");
    auto& carousel = object.AddComponent<UICarousel>();
    engine::log::Capture log;
    carousel.Reposition();
    EXPECT_TRUE(log.Contains("transform child count is 0 when trying to reposition carousel"));
    // Without tiles there is a single stop per turn, so 100 rounds down to 0 and nothing is
    // divided by zero.
    EXPECT_FLOAT_EQ(carousel.stopAngle(), 360);
    EXPECT_FLOAT_EQ(carousel.GetClosestStop(100), 0);
}

// The wheel as the lobby shows it, drawn off-screen: the tiles round the front of the wheel,
// the centre one on top, the ones behind the axis hidden.
TEST_F(Carousel, AScreenshotShowsTheTilesRoundTheWheel) {
    wheel.hinge->SetAngle(10);  // a little off the stop, so the picture is not symmetric
    const auto file = std::filesystem::path(::testing::TempDir()) / "brevanto-carousel.png";
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    // Matches the size asked of the screenshot below, and also applies to the draw list filled
    // afterwards.
    engine::ui::Screen::SetSize(1280, 720);
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 3, 1280, 720}));
    EXPECT_TRUE(std::filesystem::exists(file));
    engine::render::DrawList list;
    engine::ui::FillDrawList(list);
    std::vector<std::string> drawn;
    for (const auto& command : list.commands) {
        // A command can hold other kinds than quads, and get_if yields null for those.
        if (const auto* quad = std::get_if<engine::render::Quad>(&command))
            drawn.push_back(quad->sprite);
    }
    // At hinge angle 10 tile i stands at 36 * i - 10 degrees. Tiles 8, 9, 0, 1 and 2 are at -82,
    // -46, -10, 26 and 62, within 90 of the front; tile 3 at 98 is already hidden.
    EXPECT_EQ(drawn.size(), 5U);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Machine 5"), 0);
    // Drawn back to front: the two tiles nearest the front last.
    EXPECT_TRUE(drawn.back() == "Machine 0" || drawn.back() == "Machine 1") << drawn.back();
}

}  // namespace
}  // namespace zentorra
