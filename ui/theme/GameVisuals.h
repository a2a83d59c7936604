#pragma once
// Small behaviours that pick a sprite, texture, colour, transform or particle look for the
// running product (its colour and currency themes) or the machine being played, so one set of
// screens serves every product and machine.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "ui/theme/ApplyGameColorTheme.h"
#include "ui/theme/GameColorTheme.h"
#include "ui/theme/GameCurrencyTheme.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class ParticleSystem;
class UISprite;
class UITexture;
}  // namespace engine::ui

namespace zentorra {

// A packed picture ("<path>.bytes" holding PNG or JPEG), or nullptr.
std::shared_ptr<const engine::Texture> LoadPackedTexture(const std::string& path);

enum class VariableSpriteType : std::int32_t {
    credits = 0,
    keys = 1,
    eggs = 2,
    powerups = 3,
    flat = 4,
    face = 5
};

class VariableGameBasedSprite : public engine::Behaviour {
public:
    static constexpr int kMaxSuffix = 6;
    static constexpr const char* kReferenceAtlas = "prefabs/Currency_Reference_Atlas";

    VariableSpriteType iconType = VariableSpriteType::credits;
    int spriteSuffixNumber = 1;
    bool setSpriteOnEnable = true;
    bool makePixelPerfect = true;
    bool useCurrencyAtlas = true;

    void ChangeSprite(VariableSpriteType type, int suffixNumber);
    // The store's consumables by value: 1 powerups, 2 keys, 3 eggs, anything else credits.
    void ChangeSprite(std::int32_t consumable, int suffixNumber) {
        ChangeSprite(ConvertConsumableToSpriteType(consumable), suffixNumber);
    }
    static VariableSpriteType ConvertConsumableToSpriteType(std::int32_t consumable);
    // The icon's sprite name; the suffix is kept within 0..6 (eggs always 1).
    static std::string SpriteName(VariableSpriteType type, int suffix, bool withCurrencyAtlas);
    static std::string FlatCurrencyNameFromSuffix(std::string_view suffix);
    static std::shared_ptr<const engine::Texture> GetTexture(VariableSpriteType type, int scale);
    static const char* TypeName(VariableSpriteType type);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

enum class E_PARTICLE_TYPE : std::int32_t { _2D = 0, _3D = 1 };

// Gives the particle effect of its object the look of the product's currency when it starts.
// Particles draw as flat quads here, with no mesh or material: both types take the currency's
// colour; the gravity follows the currency, cash falling apart from the coin-like ones.
class VariableGameBasedParticle : public engine::Behaviour {
public:
    E_PARTICLE_TYPE particleType = E_PARTICLE_TYPE::_2D;
    bool affectParticleGravity = false;
    float coinGravity = 0;
    float cashGravity = 0;

    // The gravity factor for that currency; Credits, Coins, Chips and GoldChips are coins.
    float GravityFor(StoreCurrencySprites currency) const;

protected:
    void Start() override;
};

class SetSpriteToGameColorThemeSuffix : public engine::Behaviour {
public:
    std::string baseSpriteName;
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

enum class FromOrTo : std::int32_t { From = 0, To = 1 };

class SetTweenColorToGameColorTheme : public engine::Behaviour {
public:
    FromOrTo fromOrTo = FromOrTo::From;
    GameColorThemeSettings colorToUse = GameColorThemeSettings::None;
    bool preserveAlpha = false;
    float colorMultiply = 1;

protected:
    void Awake() override;
};

class SetTweenColorToColorTheme : public engine::Behaviour {
public:
    FromOrTo fromOrTo = FromOrTo::From;
    ColorTheme colorToUse = ColorTheme::ButtonColor;
    bool preserveAlpha = false;

protected:
    void Awake() override;
};

struct TransformSetting {
    engine::ui::Vec3 position;
    engine::ui::Vec3 rotation;
    engine::ui::Vec3 scale{1, 1, 1};
};

struct GameBoundTransformSetting : TransformSetting {
    std::vector<std::int32_t> gameNames;
};

class SetTransformBasedOnGame : public engine::Behaviour {
public:
    // The settings are chosen by this fixed game value, not by the running product's.
    static constexpr std::int32_t kGameValue = 5;

    TransformSetting defaultSettings;
    std::vector<GameBoundTransformSetting> scaleSettings;

protected:
    void Start() override;
};

class SetTextureBasedOnLevel : public engine::Behaviour {
public:
    enum class WhenToApply : std::int32_t { OnAwake = 0, OnStart = 1, After1stFrame = 2 };

    bool applyCustomOffset = false;
    engine::ui::Vec2 textureUVOffset;
    engine::ui::Vec2 textureUVScale{1, 1};
    WhenToApply whenToApply = WhenToApply::OnAwake;

    void Apply();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine NextFrame();
};

class SetLoadScreenBasedOnLevel : public engine::Behaviour {
protected:
    void Start() override;
};

class SetUITextureToMachineLogo : public engine::Behaviour {
public:
    bool setToCurrentMachineOnAwake = false;
    void SetLogoToMachine(const std::string& machineName);

protected:
    void Awake() override;
};

class SetUISpriteToMachineLogo : public engine::Behaviour {
public:
    bool setToCurrentMachineOnAwake = false;
    void SetLogoToMachine(const std::string& machineName);

protected:
    void Awake() override;
};

class ChangeSpriteByLevelName : public engine::Behaviour {
public:
    struct Override {
        std::string levelName = "LevelName";
        std::string spriteName = "sprite_alternate";
    };
    std::vector<Override> spriteNameOverrides;

protected:
    void Awake() override;
};

class FireworkColorChanger : public engine::Behaviour {
public:
    engine::Ref<engine::ui::ParticleSystem> PS;
    float repeatTime = 1;
    float colorChangeTime = 0.7F;
    float durationTime = 3;

    void SetActive(bool active);
    void EmitNow();
    void EmitRepeat(float delay, float rate);
    void ColorChangeRepeat(float delay, float rate);
    void ColorChange();

protected:
    void OnEnable() override;

private:
    void StopFireworks();
    void Deactivate() { gameObject().SetActive(false); }
};

}  // namespace zentorra
