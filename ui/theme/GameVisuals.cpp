/*
 * Applies the look of the current game, machine and currency to UI objects as they wake, start or
 * are enabled. The behaviours mostly look up a component on their own object, read a theme or the
 * current level, and leave things as they are when either is missing. Currency icons follow the
 * configured currency theme, colours come from the colour theme or the level, and machine images
 * from bundles or packed resources. The fireworks run on timers instead, which start on enabling
 * and end by deactivating the object.
 */
#include "ui/theme/GameVisuals.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweens.h"
#include "ui/CurrentLevel.h"
#include "ui/PlainName.h"
#include "ui/theme/GameCurrencyTheme.h"

namespace zentorra {
namespace {

// The build's game, whose logos the machine-logo textures are.
constexpr const char* kGameName = "Brevanto";

// Both ends are given to std::equal, so texts of different length are unequal. The casts are
// needed because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

Color MachineColor(const CurrentLevelInfo& level, ColorTheme which) {
    switch (which) {
        case ColorTheme::ButtonColor:
            return level.buttons;
        case ColorTheme::BackgroundColor:
            return level.background;
        case ColorTheme::ReelColor:
            return level.reelsBG;
        case ColorTheme::MachineLevelColor:
            return level.machineLevelColor;
        default:
            // Values without a machine colour, SpinButtonColor among them, show up as bright
            // magenta.
            return {1, 0, 1, 1};
    }
}

void SetTweenEnd(engine::ui::TweenColor& tween, FromOrTo end, Color color, bool preserveAlpha) {
    Color& target = end == FromOrTo::To ? tween.to : tween.from;
    // The alpha kept is that of the end being replaced, so it has to be taken before the
    // assignment below.
    if (preserveAlpha) color.a = target.a;
    target = color;
}

}  // namespace

// Null means either a missing resource or bytes that are not a readable image; nothing is logged
// here, so a caller that wants a message writes its own.
std::shared_ptr<const engine::Texture> LoadPackedTexture(const std::string& path) {
    const auto bytes = engine::Resources::LoadText(path);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    // The string serves only as a container of bytes. Its size is passed along, so zero bytes
    // inside the image do not cut it short.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes->size()))) return nullptr;
    return texture;
}

// --- VariableGameBasedSprite ---

const char* VariableGameBasedSprite::TypeName(VariableSpriteType type) {
    switch (type) {
        case VariableSpriteType::credits:
            return "credits";
        case VariableSpriteType::keys:
            return "keys";
        case VariableSpriteType::eggs:
            return "eggs";
        case VariableSpriteType::powerups:
            return "powerups";
        case VariableSpriteType::flat:
            return "flat";
        case VariableSpriteType::face:
            return "face";
    }
    return "credits";
}

// Numbers other than 1, 2 and 3 are shown as credits, so a new consumable needs a case here to get
// its own icon.
VariableSpriteType VariableGameBasedSprite::ConvertConsumableToSpriteType(std::int32_t consumable) {
    switch (consumable) {
        case 1:
            return VariableSpriteType::powerups;
        case 2:
            return VariableSpriteType::keys;
        case 3:
            return VariableSpriteType::eggs;
        default:
            return VariableSpriteType::credits;
    }
}

// Flat sprites use other words for two currencies: no suffix becomes "_credit" and "_gold" becomes
// "_coin", while "_cash" stays as it is. With Coins configured, SpriteName thus builds
// "Sprite_coinLayingFlat".
std::string VariableGameBasedSprite::FlatCurrencyNameFromSuffix(std::string_view suffix) {
    if (suffix.empty()) return "_credit";
    if (suffix == "_gold") return "_coin";
    return std::string(suffix);
}

std::string VariableGameBasedSprite::SpriteName(VariableSpriteType type, int suffix,
                                                bool withCurrencyAtlas) {
    // Below 0 there is no icon either: "credits_-1" would name nothing.
    suffix = std::clamp(suffix, 0, kMaxSuffix);
    // Placed ahead of the zero test, so eggs get their numbered sprite even for suffix 0.
    if (type == VariableSpriteType::eggs) suffix = 1;
    // Zero selects the bare type name, such as "credits" or "keys", without any currency part.
    if (suffix == 0) return TypeName(type);
    const std::string currency = GameCurrencyTheme::GetCurrencySpriteSuffix();
    switch (type) {
        // With Chips configured and suffix 1, this is "credits_1" in the currency atlas and
        // "sprite_store_credits_1_chips" outside it.
        case VariableSpriteType::credits:
            return withCurrencyAtlas ? "credits_" + std::to_string(suffix)
                                     : "sprite_store_credits_" + std::to_string(suffix) + currency;
        case VariableSpriteType::keys:
            return "sprite_store_keys_1";
        case VariableSpriteType::eggs:
            return "sprite_store_eggs_1";
        case VariableSpriteType::powerups:
            return "sprite_store_powerups_1";
        case VariableSpriteType::flat:
            return withCurrencyAtlas
                       ? "stackable"
                       : "Sprite" + FlatCurrencyNameFromSuffix(currency) + "LayingFlat";
        case VariableSpriteType::face:
            return "sprite_face_credits" + currency;
    }
    return {};
}

// Only credits use the scale, and the theme clamps it, so 0 still gives the first texture. The
// other types load one fixed image, for instance "currencies/keys", and a face gets plain white.
std::shared_ptr<const engine::Texture> VariableGameBasedSprite::GetTexture(VariableSpriteType type,
                                                                           int scale) {
    if (type == VariableSpriteType::face) return engine::ui::UITexture::WhiteTexture();
    if (type == VariableSpriteType::credits) {
        const GameCurrencyTheme* theme = GameCurrencyTheme::Configured();
        return theme != nullptr ? theme->GetCurrencyTexture(scale) : nullptr;
    }
    return LoadPackedTexture(std::string("currencies/") + TypeName(type));
}

void VariableGameBasedSprite::Start() {
    // Tells OnEnable that the first change is done or under way.
    started_ = true;
    ChangeSprite(iconType, spriteSuffixNumber);
}

void VariableGameBasedSprite::OnEnable() {
    // Before Start has run this does nothing, as Start makes the first change itself. Later
    // enables apply the stored type and number again.
    if (started_ && setSpriteOnEnable) ChangeSprite(iconType, spriteSuffixNumber);
}

// Stores the request in its limited form before looking for a component, so that OnEnable can
// repeat it. A sprite on the object takes precedence; a texture widget is considered only without
// one.
void VariableGameBasedSprite::ChangeSprite(VariableSpriteType type, int suffixNumber) {
    iconType = type;
    spriteSuffixNumber =
        type == VariableSpriteType::eggs ? 1 : std::clamp(suffixNumber, 0, kMaxSuffix);
    const GameCurrencyTheme* theme = GameCurrencyTheme::Configured();
    // If the theme has no atlas, the request for it is dropped and the store sprite names are used
    // with whatever atlas the sprite already has.
    const bool atlas = useCurrencyAtlas && theme != nullptr && theme->atlas != nullptr;
    if (auto* sprite = GetComponent<engine::ui::UISprite>()) {
        const std::string name = SpriteName(type, spriteSuffixNumber, atlas);
        if (name.empty()) return;
        if (atlas) {
            auto& transform = engine::ui::Transform::Of(gameObject());
            auto position = transform.localPosition();
            // Only the depth changes, and it is set rather than added, so repeated calls do not
            // move the icon further.
            transform.SetLocalPosition({position.x, position.y, -20});
            sprite->SetAtlas(theme->atlas);
        }
        sprite->SetSpriteName(name);
        if (sprite->atlas() && makePixelPerfect) sprite->MakePixelPerfect();
        return;
    }
    if (auto* texture = GetComponent<engine::ui::UITexture>()) {
        // If no texture is found, the widget keeps both its present image and its size.
        if (auto found = GetTexture(type, spriteSuffixNumber)) {
            texture->SetMainTexture(std::move(found));
            if (makePixelPerfect) texture->MakePixelPerfect();
        }
    }
}

// --- colours and sprites from the themes ---

float VariableGameBasedParticle::GravityFor(StoreCurrencySprites currency) const {
    // Cash alone has a gravity of its own; Credits, Chips and GoldChips fall like Coins.
    return currency == StoreCurrencySprites::Cash ? cashGravity : coinGravity;
}

void VariableGameBasedParticle::Start() {
    const GameCurrencyTheme* theme = GameCurrencyTheme::Configured();
    auto* particles = GetComponent<engine::ui::ParticleSystem>();
    if (theme == nullptr || particles == nullptr) return;
    particles->startColor = theme->GetCurrencyColor();
    if (affectParticleGravity) particles->gravityModifier = GravityFor(theme->mainCurrencyType);
}

// Prefers the themed sprite and falls back to the plain one. With base "btn" and suffix "Gold" it
// tries "btnGold", then "btn"; the suffix "Default" counts as empty, so both names are then the
// same. If neither exists, the sprite name stays unchanged.
void SetSpriteToGameColorThemeSuffix::Refresh() {
    auto* sprite = GetComponent<engine::ui::UISprite>();
    const auto theme = GameColorTheme::currentGameColorTheme();
    if (sprite == nullptr || !theme) return;
    const std::string name = baseSpriteName + theme->GetSpriteSuffix();
    const auto& atlas = sprite->atlas();
    if (atlas && atlas->HasSprite(name)) {
        sprite->SetSpriteName(name);
    } else if (atlas && atlas->HasSprite(baseSpriteName)) {
        sprite->SetSpriteName(baseSpriteName);
    } else {
        // Also reached when the sprite has no atlas at all, hence the guard around its name.
        engine::log::Error("Sprites: '" + name + "' & '" + baseSpriteName +
                           "' not found in atlas " + (atlas ? atlas->name() : std::string()));
    }
}

void SetTweenColorToGameColorTheme::Awake() {
    auto* tween = GetComponent<engine::ui::TweenColor>();
    const auto theme = GameColorTheme::currentGameColorTheme();
    if (tween == nullptr || !theme) return;
    // The multiplier affects red, green and blue only; the factor of 1 leaves the theme's alpha as
    // it is.
    SetTweenEnd(*tween, fromOrTo, Scaled(theme->GetColor(colorToUse), colorMultiply, 1),
                preserveAlpha);
}

void SetTweenColorToColorTheme::Awake() {
    auto* tween = GetComponent<engine::ui::TweenColor>();
    const CurrentLevelInfo* level = CurrentLevel();
    if (tween == nullptr || level == nullptr) return;
    // The machine's colour goes in unscaled, unlike in the theme version above.
    SetTweenEnd(*tween, fromOrTo, MachineColor(*level, colorToUse), preserveAlpha);
}

// --- transforms and textures by game and machine ---

void SetTransformBasedOnGame::Start() {
    // The loop below does not stop at a match, so if two settings list the game the later one
    // wins. Without a match the default stays chosen.
    const TransformSetting* chosen = &defaultSettings;
    for (const auto& setting : scaleSettings) {
        const auto& games = setting.gameNames;
        if (std::find(games.begin(), games.end(), kGameValue) != games.end()) chosen = &setting;
    }
    auto& transform = engine::ui::Transform::Of(gameObject());
    transform.SetLocalPosition(chosen->position);
    transform.SetLocalEulerAngles(chosen->rotation);
    transform.SetLocalScale(chosen->scale);
}

void SetTextureBasedOnLevel::Awake() {
    if (whenToApply == WhenToApply::OnAwake) Apply();
}

void SetTextureBasedOnLevel::Start() {
    if (whenToApply == WhenToApply::OnStart) Apply();
    if (whenToApply == WhenToApply::After1stFrame) StartCoroutine(NextFrame());
}

// Puts Apply off until after Start has returned, for the setting After1stFrame.
engine::Routine SetTextureBasedOnLevel::NextFrame() {
    co_await engine::WaitForFrames{};
    Apply();
}

void SetTextureBasedOnLevel::Apply() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr || level->backgroundSetName.empty()) return;
    auto texture =
        LoadTextureFromBundle(level->name, level->backgroundSetName, level->downloadOnly);
    auto* widget = GetComponent<engine::ui::UITexture>();
    // A failed load clears the widget, so no earlier background remains. The load screen below
    // differs: it keeps the image it has.
    if (!texture) {
        engine::log::Warning("Did not load " + level->backgroundSetName + " (" +
                             gameObject().Path() + ")");
        if (widget != nullptr) widget->SetMainTexture(nullptr);
        return;
    }
    if (widget == nullptr) return;
    widget->SetMainTexture(std::move(texture));
    if (applyCustomOffset) {
        // The offset becomes the position of the UV rectangle and the scale its width and height.
        widget->SetUvRect(
            {textureUVOffset.x, textureUVOffset.y, textureUVScale.x, textureUVScale.y});
    }
}

void SetLoadScreenBasedOnLevel::Start() {
    const CurrentLevelInfo* level = CurrentLevel();
    auto* widget = GetComponent<engine::ui::UITexture>();
    // The widget is tested before the load, so without one no texture is fetched.
    if (level == nullptr || level->loadScreenSetName.empty() || widget == nullptr) return;
    auto texture =
        LoadTextureFromBundle(level->name, level->loadScreenSetName, level->downloadOnly);
    if (!texture) {
        engine::log::Warning(level->loadScreenSetName + " was not loaded");
        return;
    }
    widget->SetMainTexture(std::move(texture));
}

void SetUITextureToMachineLogo::Awake() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (setToCurrentMachineOnAwake && level != nullptr && !level->name.empty()) {
        SetLogoToMachine(level->name);
    }
}

void SetUITextureToMachineLogo::SetLogoToMachine(const std::string& machineName) {
    auto* widget = GetComponent<engine::ui::UITexture>();
    if (widget == nullptr) {
        engine::log::Warning(machineName + " tex is null man");
        return;
    }
    const std::string path = std::string("atlas/") + kGameName + "/GameLogos/" + machineName;
    // The machine name becomes part of a resource path, so anything but a plain name is turned
    // away before reading.
    if (!IsPlainName(machineName)) {
        engine::log::Warning("could not find: " + path + " (not a plain machine name)");
        return;
    }
    auto texture = LoadPackedTexture(path);
    if (!texture) {
        engine::log::Warning("could not find: " + path);
        return;
    }
    // A shader that was set beforehand is kept; the default goes only to a widget without one.
    if (widget->shader().empty()) widget->SetShader(engine::ui::UITexture::kDefaultShader);
    widget->SetMainTexture(std::move(texture));
}

void SetUISpriteToMachineLogo::Awake() {
    const CurrentLevelInfo* level = CurrentLevel();
    // Sprites go by the level's levelName, whereas the texture version above goes by its name.
    if (setToCurrentMachineOnAwake && level != nullptr && !level->levelName.empty()) {
        SetLogoToMachine(level->levelName);
    }
}

void SetUISpriteToMachineLogo::SetLogoToMachine(const std::string& machineName) {
    if (auto* sprite = GetComponent<engine::ui::UISprite>()) sprite->SetSpriteName(machineName);
}

void ChangeSpriteByLevelName::Awake() {
    const CurrentLevelInfo* level = CurrentLevel();
    auto* sprite = GetComponent<engine::ui::UISprite>();
    if (level == nullptr || sprite == nullptr) return;
    // All entries are visited, so if two match the level, the last one decides. Without a match
    // the sprite keeps its name.
    for (const Override& entry : spriteNameOverrides) {
        if (SameIgnoringCase(entry.levelName, level->name)) sprite->SetSpriteName(entry.spriteName);
    }
}

// --- fireworks ---

void FireworkColorChanger::OnEnable() {
    // Both repetitions begin after 0.1 and run until StopFireworks cancels them at durationTime.
    // With a duration of 5, the object is deactivated at about 8, because StopFireworks adds a
    // delay of 3.
    EmitRepeat(0.1F, repeatTime);
    ColorChangeRepeat(0.1F, colorChangeTime);
    Invoke("StopFireworks", &FireworkColorChanger::StopFireworks, durationTime);
}

void FireworkColorChanger::SetActive(bool active) {
    gameObject().SetActive(active);
}

void FireworkColorChanger::EmitNow() {
    if (PS) PS->Emit(1);
}

void FireworkColorChanger::EmitRepeat(float delay, float rate) {
    // A rate of 0 or less starts nothing, not even a single emission after the delay.
    if (rate > 0) InvokeRepeating("EmitNow", &FireworkColorChanger::EmitNow, delay, rate);
}

void FireworkColorChanger::ColorChangeRepeat(float delay, float rate) {
    if (rate > 0) InvokeRepeating("ColorChange", &FireworkColorChanger::ColorChange, delay, rate);
}

void FireworkColorChanger::ColorChange() {
    // Drawn once per call, so all the particle systems below share the same random colour; alpha
    // stays at 1.
    const Color color{engine::Random::value(), engine::Random::value(), engine::Random::value(), 1};
    for (auto* particles : gameObject().GetComponentsInChildren<engine::ui::ParticleSystem>(true)) {
        particles->startColor = color;
    }
}

void FireworkColorChanger::StopFireworks() {
    // Calls are cancelled by name, so these strings must match those given to InvokeRepeating.
    // Otherwise emission and colour changes would go on after the stop.
    CancelInvoke("EmitNow");
    CancelInvoke("ColorChange");
    if (PS) PS->Stop();
    // The object stays active a while longer, which leaves particles already emitted time to play
    // out.
    Invoke("Deactivate", &FireworkColorChanger::Deactivate, 3.0);
}

}  // namespace zentorra
