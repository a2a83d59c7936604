/*
 * Checks how icons, logos, positions and particle effects follow the configured currency and the
 * current machine. Both are shared state outside the components, so a test sets them first and
 * then wakes the component by activating its object or stepping a frame. The outcome is read from
 * the sprite, transform or particle system on the same object. The fireworks test depends on
 * simulated time instead, which the world advances by exact amounts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/CurrentLevel.h"
#include "ui/theme/GameCurrencyTheme.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

using engine::GameObject;
using Type = VariableSpriteType;

class Visuals : public ::testing::Test {
protected:
    Visuals() { engine::log::SetEcho(false); }
    ~Visuals() override { engine::log::SetEcho(true); }
    // The theme stays configured after the call, so a test that relies on a currency has to choose
    // its own.
    void UseCurrency(StoreCurrencySprites type) {
        auto theme = std::make_shared<GameCurrencyTheme>();
        theme->mainCurrencyType = type;
        GameCurrencyTheme::SetConfigured(theme);
    }
    engine::HeadlessWorld world;
};

TEST_F(Visuals, CurrencyIconNames) {
    struct Case {
        StoreCurrencySprites currency;
        Type type;
        int suffix;
        bool atlas;
        std::string expected;
    };
    // Credits have pictures up to 6, so 9 becomes 6, and zero or less drops the number altogether.
    // Eggs and keys have a single picture: 4, 0 and 3 all become 1. Flat icons ignore the number
    // and are named after the currency, except in the atlas, where the name is "stackable".
    const std::vector<Case> cases = {
        {StoreCurrencySprites::Coins, Type::credits, 9, true, "credits_6"},
        {StoreCurrencySprites::Coins, Type::credits, 9, false, "sprite_store_credits_6_gold"},
        {StoreCurrencySprites::Coins, Type::credits, -1, false, "credits"},  // not "credits_-1"
        {StoreCurrencySprites::Coins, Type::credits, 0, false, "credits"},
        {StoreCurrencySprites::Coins, Type::eggs, 4, false, "sprite_store_eggs_1"},
        {StoreCurrencySprites::Coins, Type::eggs, 0, false, "sprite_store_eggs_1"},
        {StoreCurrencySprites::Credits, Type::flat, 2, false, "Sprite_creditLayingFlat"},
        {StoreCurrencySprites::Coins, Type::flat, 2, false, "Sprite_coinLayingFlat"},
        {StoreCurrencySprites::Cash, Type::flat, 2, false, "Sprite_cashLayingFlat"},
        {StoreCurrencySprites::Coins, Type::flat, 2, true, "stackable"},
        {StoreCurrencySprites::Chips, Type::face, 1, false, "sprite_face_credits_chips"},
        {StoreCurrencySprites::Chips, Type::keys, 3, false, "sprite_store_keys_1"},
    };
    for (const Case& c : cases) {
        UseCurrency(c.currency);
        EXPECT_EQ(VariableGameBasedSprite::SpriteName(c.type, c.suffix, c.atlas), c.expected)
            << c.expected;
    }
    GameObject& object = GameObject::Create("Icon");
    object.AddComponent<engine::ui::UISprite>();
    auto& icon = object.AddComponent<VariableGameBasedSprite>();
    // The component stores the corrected number, not the requested one, so 4 reads back as 1.
    icon.ChangeSprite(Type::eggs, 4);
    EXPECT_EQ(icon.spriteSuffixNumber, 1);
    // The explicit integer type selects the overload that takes the icon type as a number; 2
    // stands for keys.
    icon.ChangeSprite(std::int32_t{2}, 3);
    EXPECT_EQ(icon.iconType, Type::keys);
    // With no texture to give for this icon, the white texture is returned, not null.
    EXPECT_EQ(VariableGameBasedSprite::GetTexture(Type::face, 1),
              engine::ui::UITexture::WhiteTexture());
}

TEST_F(Visuals, MachineOverridesIgnoreCaseAndTheLastMatchWins) {
    CurrentLevelInfo tessel;
    tessel.name = "Tessel1";
    tessel.levelName = "Tessel1";
    // The lambda holds its own copy of the level and returns a pointer to that copy, so the source
    // does not depend on this test's local variable.
    SetCurrentLevelSource({[tessel] { return &tessel; }, [] { return false; }, {}});
    GameObject& object = GameObject::Create("Logo");
    // Kept inactive until the overrides are set, because they are applied on activation: the name
    // is checked without stepping a frame.
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    auto& change = object.AddComponent<ChangeSpriteByLevelName>();
    // The first and third entries both match "Tessel1" once case is ignored. The search does not
    // stop at the first match, so "last" is shown.
    change.spriteNameOverrides = {{"tessel1", "first"}, {"Other", "other"}, {"TESSEL1", "last"}};
    object.SetActive(true);
    EXPECT_EQ(sprite.spriteName(), "last");
}

TEST_F(Visuals, UnsafeMachineNamesNeverReachAPath) {
    engine::log::Capture log;
    GameObject& object = GameObject::Create("Logo");
    object.AddComponent<engine::ui::UITexture>();
    auto& logo = object.AddComponent<SetUITextureToMachineLogo>();
    logo.SetLogoToMachine("../../config/ApplicationConfig");
    EXPECT_TRUE(log.Contains("not a plain machine name"));
    // Here the machine name is fine and the texture name is not; each part is checked, and a
    // refusal gives null.
    EXPECT_EQ(LoadTextureFromBundle("Tessel1", "../x", false), nullptr);
    EXPECT_TRUE(log.Contains("Refused the texture"));
}

TEST_F(Visuals, TransformByTheFixedGameValue) {
    GameObject& object = GameObject::Create("Placed");
    auto& placed = object.AddComponent<SetTransformBasedOnGame>();
    placed.defaultSettings.position = {1, 0, 0};
    GameBoundTransformSetting five;
    // A setting lists several game values and applies if one of them is the fixed value; the 3
    // beside it does no harm.
    five.gameNames = {3, SetTransformBasedOnGame::kGameValue};
    five.position = {5, 0, 0};
    GameBoundTransformSetting fiveAgain = five;
    fiveAgain.position = {6, 0, 0};
    GameBoundTransformSetting twelve;
    twelve.gameNames = {12};
    twelve.position = {12, 0, 0};
    // Two settings match and the later one wins, giving x = 6. The default would give 1 and the
    // setting for 12 does not apply.
    placed.scaleSettings = {five, fiveAgain, twelve};
    world.StepFrames(1);
    EXPECT_EQ(engine::ui::Transform::Of(object).localPosition().x, 6);
}

// Cash falls by its own factor, every coin-like currency by the coins' one; without the flag
// the effect keeps its own gravity. Either type takes the currency's colour.
TEST_F(Visuals, AParticleEffectTakesTheCurrencysColourAndGravity) {
    struct Case {
        StoreCurrencySprites currency;
        E_PARTICLE_TYPE type;
        bool affectGravity;
        float gravity;
    };
    const std::vector<Case> cases = {
        {StoreCurrencySprites::Cash, E_PARTICLE_TYPE::_2D, true, 0.3F},
        {StoreCurrencySprites::Credits, E_PARTICLE_TYPE::_2D, true, 0.6F},
        {StoreCurrencySprites::Coins, E_PARTICLE_TYPE::_3D, true, 0.6F},
        {StoreCurrencySprites::Chips, E_PARTICLE_TYPE::_2D, true, 0.6F},
        {StoreCurrencySprites::GoldChips, E_PARTICLE_TYPE::_3D, true, 0.6F},
        {StoreCurrencySprites::Cash, E_PARTICLE_TYPE::_2D, false, 0.05F},
    };
    const engine::ui::Color gold{1, 0.84F, 0.3F, 1};
    for (const Case& c : cases) {
        auto theme = std::make_shared<GameCurrencyTheme>();
        theme->mainCurrencyType = c.currency;
        theme->currencyColor = gold;
        GameCurrencyTheme::SetConfigured(theme);
        GameObject& object = GameObject::Create("Sparkles");
        auto& particles = object.AddComponent<engine::ui::ParticleSystem>();
        // The effect's own gravity, which has to survive in the row where the flag is off.
        particles.gravityModifier = 0.05F;
        auto& look = object.AddComponent<VariableGameBasedParticle>();
        look.particleType = c.type;
        look.affectParticleGravity = c.affectGravity;
        look.coinGravity = 0.6F;
        look.cashGravity = 0.3F;
        // The fields above are set after the component is added but before this frame, which is
        // when the effect takes its look.
        world.StepFrames(1);
        const std::string name = GameCurrencyTheme::TypeName(c.currency);
        EXPECT_FLOAT_EQ(particles.gravityModifier, c.gravity) << name;
        // Comparing green is enough to tell the gold from plain white: 0.84 against 1.
        EXPECT_FLOAT_EQ(particles.startColor.g, gold.g) << name;
        engine::Destroy(object);
    }
}

TEST_F(Visuals, FireworksEmitRecolourStopAndLeave) {
    GameObject& object = GameObject::Create("Fireworks");
    object.SetActive(false);
    auto& particles = object.AddComponent<engine::ui::ParticleSystem>();
    auto& fireworks = object.AddComponent<FireworkColorChanger>();
    // Assigned while the object is inactive, so the changer has its particle system when it wakes.
    fireworks.PS = &particles;
    object.SetActive(true);
    world.RunFor(0.05);
    EXPECT_EQ(particles.particleCount(), 0);
    // 0.15 s have now passed, just beyond the first emission at 0.1.
    world.RunFor(0.1);
    EXPECT_EQ(particles.particleCount(), 1);
    world.RunFor(2.9);  // 3.05 s: emitted at 0.1, 1.1, 2.1 and stopped at 3
    EXPECT_EQ(particles.particleCount(), 3);
    // At 5.95 s the object is still active; the 0.2 s after this take it to 6.15 s, by which time
    // it has switched itself off.
    world.RunFor(2.9);
    EXPECT_TRUE(object.ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace zentorra
