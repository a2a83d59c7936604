#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "ui/motion/EffectBehaviours.h"
#include "ui/motion/MotionBehaviours.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

class Motion : public testing::AppFixture {
protected:
    Motion() { engine::log::SetEcho(false); }
    ~Motion() override { engine::log::SetEcho(true); }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }
};

TEST_F(Motion, ARandomShakeWaitsTwelveToThirtyFiveSecondsAndEndsWhereItBegan) {
    auto& object = GameObject::Create("Badge");
    object.SetActive(false);
    Transform::Of(object).SetLocalPosition({10, 20, 0});
    Transform::Of(object).SetLocalEulerAngles({0, 0, 5});
    auto& shaker = object.AddComponent<shake>();
    shaker.shakePosition = shaker.shakeRotate = true;
    shaker.positionMagnitude = {5, 5, 0};
    shaker.rotationMagnitude = {0, 0, 10};
    shaker.randomDelay = true;
    object.SetActive(true);
    Run(11.9);
    EXPECT_EQ(Transform::Of(object).localPosition(), (Vec3{10, 20, 0}));
    EXPECT_FLOAT_EQ(Transform::Of(object).localEulerAngles().z, 5);
    Run(25);
    EXPECT_EQ(Transform::Of(object).localPosition(), (Vec3{10, 20, 0}));
    EXPECT_FLOAT_EQ(Transform::Of(object).localEulerAngles().z, 5);
}

TEST_F(Motion, SaveRotationRoundTripsAndRefusesNonFiniteAngles) {
    auto& wheel = GameObject::Create("Wheel");
    Transform::Of(wheel).SetLocalEulerAngles({0, 30, 0});
    wheel.AddComponent<SaveRotation>();
    world.StepFrames(1);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                          notification::OnLevelLoadingSoon);
    EXPECT_FLOAT_EQ(prefs().GetFloat("myRotation"), 30);

    auto& other = GameObject::Create("Other");
    Transform::Of(other).SetLocalEulerAngles({10, 0, 20});
    other.AddComponent<SaveRotation>();
    world.StepFrames(1);
    EXPECT_EQ(Transform::Of(other).localEulerAngles(), (Vec3{10, 30, 20}));

    engine::log::Capture log;
    prefs().SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
    auto& third = GameObject::Create("Third");
    Transform::Of(third).SetLocalEulerAngles({0, 45, 0});
    third.AddComponent<SaveRotation>().uniqueKey = "broken";
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Transform::Of(third).localEulerAngles().y, 45);
    EXPECT_TRUE(log.Contains("not a finite number"));

    Transform::Of(wheel).SetLocalEulerAngles({0, std::numeric_limits<float>::infinity(), 0});
    NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                          notification::OnLevelLoadingSoon);
    EXPECT_FLOAT_EQ(prefs().GetFloat("myRotation"), 30);
}

TEST_F(Motion, WithoutASavedKeyTheObjectKeepsItsTurn) {
    auto& wheel = GameObject::Create("Wheel");
    Transform::Of(wheel).SetLocalEulerAngles({0, 12, 0});
    wheel.AddComponent<SaveRotation>().uniqueKey = "never";
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Transform::Of(wheel).localEulerAngles().y, 12);
}

TEST_F(Motion, FreezeScaleFitsToTheCurrentProportionsAndSkipsAScaleOfZero) {
    struct Case {
        Vec3 current;
        Vec3 manual;
        Vec3 cached;
    };
    for (const Case& c :
         {Case{{4, 1, 1}, {2, 2, 1}, {2, 0.5F, 1}}, Case{{1, 4, 1}, {2, 2, 1}, {0.5F, 2, 1}},
          Case{{0, 0, 1}, {2, 2, 1}, {2, 2, 1}}}) {
        auto& object = GameObject::Create("Icon");
        Transform::Of(object).SetLocalScale(c.current);
        auto& freeze = object.AddComponent<FreezeScale>();
        freeze.manualScale = true;
        freeze.cachedScale = c.manual;
        world.StepFrames(1);
        EXPECT_EQ(freeze.cachedScale, c.cached);
        EXPECT_TRUE(std::isfinite(freeze.cachedScale.x) && std::isfinite(freeze.cachedScale.y));
        EXPECT_EQ(Transform::Of(object).localScale(), c.cached);
    }
}

TEST(ScrollOffsets, MoveAndWrapAtOne) {
    struct Case {
        float from;
        float speed;
        float dt;
        float to;
    };
    for (const Case& c : {Case{0, 0.5F, 1, 0.5F}, Case{0.5F, 0.5F, 1, 0}, Case{-0.9F, -0.2F, 1, 0},
                          Case{0.2F, -0.1F, 1, 0.1F}}) {
        EXPECT_FLOAT_EQ(ScrollOffset({c.from, 0}, {c.speed, 0}, c.dt).x, c.to) << c.from;
    }
}

TEST_F(Motion, EightRubiesShowFiveThenTheLast) {
    auto& object = GameObject::Create("Rubies");
    object.SetActive(false);
    auto& sequence = object.AddComponent<FlyingRubiesSequence>();
    std::vector<GameObject*> rubies;
    for (int i = 0; i < 8; ++i) {
        rubies.push_back(&GameObject::Create("Ruby" + std::to_string(i)));
        sequence.gameObjects.emplace_back(rubies.back());
    }
    auto& last = GameObject::Create("Last");
    sequence.lastGameObject = &last;
    object.SetActive(true);
    EXPECT_TRUE(rubies[0]->ActiveSelf());
    EXPECT_FALSE(last.ActiveSelf());
    Run(1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rubies[static_cast<std::size_t>(i)]->ActiveSelf(), i < 5) << i;
    EXPECT_TRUE(last.ActiveSelf());
}

TEST_F(Motion, ACoinWithAShortPathIsNeverMovedPastItsEnd) {
    for (const int points : {0, 1, 3}) {
        auto& coin = GameObject::Create("Coin");
        coin.SetActive(false);
        auto& effect = coin.AddComponent<CoinStarEffect>();
        for (int i = 0; i < points; ++i) {
            auto& point = GameObject::Create("P" + std::to_string(i));
            Transform::Of(point).SetLocalPosition({100.0F * static_cast<float>(i), 0, 0});
            effect.pathPoints.emplace_back(&point);
        }
        coin.SetActive(true);
        Run(1.2);
        if (points == 3) {
            EXPECT_FLOAT_EQ(Transform::Of(coin).position().x, 200);
        }
        coin.SetActive(false);
        if (points == 3) {
            EXPECT_FLOAT_EQ(Transform::Of(coin).position().x, 100);  // back at the second point
        }
        coin.SetActive(true);
        coin.SendMessage("ShutOff");
        EXPECT_FALSE(coin.ActiveSelf());
    }
}

TEST_F(Motion, SpriteChangeSwapsOnlyToSpritesOfItsAtlas) {
    auto atlas = std::make_shared<engine::ui::UIAtlas>("Chips");
    engine::ui::AtlasSprite chip;
    chip.name = "chip_100";
    atlas->AddSprite(chip);
    auto& object = GameObject::Create("Chip");
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    auto& label = GameObject::Create("2X");
    auto& change = object.AddComponent<SpriteChange>();
    change.sprite = &sprite;
    change.label = &label;
    change.SetAtlas(atlas);
    change.SetSprite("chip_100");
    EXPECT_EQ(sprite.spriteName(), "chip_100");
    EXPECT_EQ(object.Name(), "chip_100");
    engine::log::Capture log;
    change.SetSprite("chip_5000");
    EXPECT_EQ(sprite.spriteName(), "chip_100");
    EXPECT_TRUE(
        log.Contains("Sprite chip_5000 does not exist in atlas Chips Check to see if the correct "
                     "atlas is being used"));
    change.Toggle2X(false);
    EXPECT_FALSE(label.ActiveSelf());
}

TEST_F(Motion, MakeEffectReplacesItsEffectTheFrameAfter) {
    engine::RegisterTemplate("effects/Sparkle", [](GameObject& root) { root.SetName("Sparkle"); });
    auto& anchor = GameObject::Create("Anchor");
    auto& maker = GameObject::Create("Maker").AddComponent<MakeEffect>();
    maker.effectPos = &anchor;
    maker.effectPrefab = "effects/Sparkle";
    world.StepFrames(2);
    ASSERT_NE(maker.effect(), nullptr);
    EXPECT_EQ(maker.effect()->Parent(), &anchor);
    maker.DestroyEffect();
    world.StepFrames(2);
    EXPECT_NE(maker.effect(), nullptr);
    EXPECT_EQ(anchor.ChildCount(), 1U);
}

}  // namespace
}  // namespace zentorra
