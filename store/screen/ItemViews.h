#pragma once
// The secondary-currency store pages and the store's item widgets: key rings that drop into
// place, power-up icons in a grid, eggs that fall one after another; the item views that play
// the preset effect fitting a package's size and the collect effect; and the self-contained
// buy items, power-spin items and power-up confirmation. They run from their own wake, enable
// and press events and from the controls that their templates bind to them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class ParticleSystem;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
}  // namespace engine::ui

namespace zentorra {

class UIButtonLog;

// What the engine's physics takes from a page for one part of a ring or an egg: its mass and
// the push it starts with.
class ItemBody : public engine::Behaviour {
public:
    float mass = 1;
    float pushX = 0;
};

// What the toolkit's spring-to-position motion takes from a page for one ring.
class SpringToPosition : public engine::Behaviour {
public:
    float strength = 5;
};

// A random value in [min, max].
float RandomBetween(float min, float max);

class storeKeys : public engine::Behaviour {
public:
    static constexpr double kDelayedSpawnSeconds = 0.5;

    std::string keyRing;  // the ring's template
    engine::Ref<engine::GameObject> positionLeft;
    engine::Ref<engine::GameObject> positionMiddle;
    engine::Ref<engine::GameObject> positionRight;
    engine::Ref<engine::ui::ParticleSystem> keyParticles;
    std::vector<engine::Ref<engine::GameObject>> currentKeys;
    engine::Ref<engine::GameObject> keysRoot;

    // 1: one ring; 2: three; 3: six; anything else six and the particles.
    void SpawnKeys(int input);
    void SpawnKeyInPosition(engine::ui::Vec3 pos, engine::ui::Vec3 rot);
    void DelayedSpawnKeys();
    void ClearKeys();
    static void ChangeKeyMass(engine::GameObject& k);

protected:
    void OnDisable() override { ClearKeys(); }

private:
    void SpawnAt(const engine::GameObject& anchor, float yOffset);
    void SpawnMiddle();
};

class storePowerUps : public engine::Behaviour {
public:
    static constexpr double kRebuildSeconds = 0.05;

    int quantity = 3;
    engine::Ref<engine::ui::UIGrid> grid;
    std::string powerUp;  // the icon's template
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<engine::GameObject>> list;

    // count + 4 icons, within 1..9.
    void Reset(int count);
    void CreatePowerUps();
    void Clear();

private:
    engine::Routine Rebuild();
};

class StoreEggs : public engine::Behaviour {
public:
    std::string eggPrefab;  // the egg's template
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<engine::GameObject> glowEffect;
    float timeMod = 0.25F;
    std::vector<engine::Ref<engine::GameObject>> eggList;

    // 1: one egg; 2: three; 3: six; 4: nine; anything else ten and the glow; timeMod apart.
    void SpawnEggs(int input);
    void createEgg();
    static void ChangeEggMass(engine::GameObject& k);
    void ClearEggs();

protected:
    void OnDisable() override { ClearEggs(); }
};

// The coin-stack effect a coin item view plays: the machine screen's stacks fill it in.
class CoinStackEffect : public engine::Behaviour {
public:
    virtual void BuildStacksPreset(int num) = 0;
    virtual void CashOutStacks() = 0;
};

class ItemView : public engine::Behaviour {
public:
    static constexpr int DEFAULT_PACKAGE = -1;

    engine::Ref<engine::ui::UIPanel> _panel;

    virtual void PlayPresetEffect(int /*packageNumber*/) {}
    virtual void PlayerCollected() {}

protected:
    void Awake() override;
    // Hides the drawing panel; nothing without one.
    void HidePanel();
};

class ItemViewCoins : public ItemView {
public:
    void PlayPresetEffect(int packageNumber) override;
    void PlayerCollected() override;

protected:
    void Awake() override;

private:
    engine::Ref<CoinStackEffect> stacks_;
};

// A view that plays its page's visualiser, found on its own object; package -1 plays
// defaultPackage.
template <class Effect>
class PageItemView : public ItemView {
public:
    int defaultPackage = 2;
    void PlayerCollected() override { HidePanel(); }

protected:
    void Awake() override {
        ItemView::Awake();
        effect_ = GetComponent<Effect>();
    }
    Effect* effect() const { return effect_.Get(); }
    int Package(int packageNumber) const {
        return packageNumber == DEFAULT_PACKAGE ? defaultPackage : packageNumber;
    }

private:
    engine::Ref<Effect> effect_;
};

class ItemViewEggs : public PageItemView<StoreEggs> {
public:
    void PlayPresetEffect(int packageNumber) override;
};

class ItemViewKeys : public PageItemView<storeKeys> {
public:
    void PlayPresetEffect(int packageNumber) override;
};

class ItemViewPowerups : public PageItemView<storePowerUps> {
public:
    void PlayPresetEffect(int packageNumber) override;
};

class PowerSpinItemButton : public engine::Behaviour {
public:
    std::string powerUpString;
    std::string packageID;
    engine::Ref<engine::ui::UILabel> titleLabel;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::ui::UILabel> priceLabel;
    engine::Ref<engine::ui::ParticleSystem> particleEffect;
    engine::Ref<engine::GameObject> priceRoot;
    bool purchaseNeeded = false;
    // The logging button on the same object.
    engine::Ref<UIButtonLog> button;

    void SetButtonTitle(const std::string& title);
    void Setup(int quantity, float price);
    void OnClick();
};

class PowerSpinActivateChoice : public engine::Behaviour {
public:
    std::vector<engine::Ref<PowerSpinItemButton>> powerSpinButtons;

    // Tells its object and its parents; nobody need answer.
    void OnGetMorePressed();

protected:
    void Start() override;
    void OnEnable() override;
};

class PowerupPurchaseSucceededWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> mutliplierLabel;
    engine::Ref<engine::ui::UIButton> activateButton;
    int multiplier = 2;

    void SetPowerup(int mult);

protected:
    void Start() override;
};

class BuyItem : public engine::Behaviour {
public:
    engine::ui::Callbacks<BuyItem&> ItemClicked;
    bool priceLoaded = false;
    bool salePriceLoaded = false;
    engine::Ref<engine::ui::UILabel> priceLabel;
    engine::Ref<engine::ui::UILabel> itemValueLabel;
    std::string id;
    bool disableWhenOnSale = false;
    bool isFree = false;
    std::vector<engine::ui::Vec3> GroupPositions;
    engine::Ref<engine::ui::UILabel> CreditsLabel;
    engine::Ref<engine::ui::UILabel> KeysLabel;
    engine::Ref<engine::ui::UILabel> EggsLabel;
    engine::Ref<engine::ui::UILabel> PowerupsLabel;
    engine::Ref<engine::ui::UIButton> ButtonToLock;

    std::int32_t Multiplier() const { return multiplier_; }
    // A new multiplier redraws the amounts given last.
    void Multiplier(std::int32_t value);
    // Each amount is the value given times the multiplier, truncated.
    std::int32_t CreditsAmount() const { return amounts_[0]; }
    std::int32_t KeysAmount() const { return amounts_[1]; }
    std::int32_t EggsAmount() const { return amounts_[2]; }
    std::int32_t PowerupsAmount() const { return amounts_[3]; }
    void CreditsAmount(double value) { SetAmount(0, value); }
    void KeysAmount(double value) { SetAmount(1, value); }
    void EggsAmount(double value) { SetAmount(2, value); }
    void PowerupsAmount(double value) { SetAmount(3, value); }
    float Price() const { return price_; }
    void Price(float value);

    void Setup(float price, double amount, const std::string& itemId);
    void Setup(float price, double creditsAmt, double keysAmt, double eggsAmt, double powerupsAmt,
               const std::string& itemId);
    void SetLocked(bool locked);
    void OnClick();
    void Repaint();
    void OnPriceLoaded() { priceLoaded = true; }
    void OnSalePriceLoaded() { salePriceLoaded = true; }
    void SetupPriceLabels() {}

protected:
    void Awake() override;

private:
    void SetAmount(std::size_t index, double value);
    void PlaceGroups();

    std::int32_t multiplier_ = 1;
    float price_ = 0;
    std::int32_t amounts_[4] = {0, 0, 0, 0};
    double given_[4] = {0, 0, 0, 0};
};

// Passes the price messages on to the buy item on its parent.
class BuyItemSaleText : public engine::Behaviour {
public:
    void OnPriceLoaded();
    void OnSalePriceLoaded();

protected:
    void Awake() override;
};

class PurchaseItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::ui::UILabel> priceLabel;
    std::int32_t amount = 0;
    float price = 0;
    std::string id;
    std::function<void(const std::string&)> clickCallback;

    void Setup(float itemPrice, std::int32_t itemAmount, const std::string& itemId,
               std::function<void(const std::string&)> callback);
    void Repaint();
    void OnClick();
};

}  // namespace zentorra
