/*
 * Builds the visual effects of the store pages and fills in the text of their item widgets. An
 * item view takes a package number, swaps the default marker for a real package and hands the
 * result to the effect component on its own object, which clears its earlier props and spawns new
 * ones. The spawners keep references to what they create, so a later spawn or a disable can
 * destroy it. Buy items work separately: setters scale and store the amounts, then show, hide and
 * place the currency groups to match.
 */
#include "store/screen/ItemViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "appui/screens/LocalizedText.h"
#include "appui/screens/UIButtonLog.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/SlotsSounds.h"

namespace zentorra {
namespace {

using engine::ui::Transform;
using engine::ui::Vec3;

// The parts of a ring or an egg that the physics moves: every one but the ring itself.
template <class Visit>
void ForEachPart(engine::GameObject& object, const Visit& visit) {
    // The name is tested at each level, and the children of a skipped object are still visited. An
    // egg's root has no such name, so it counts as a part itself.
    if (object.Name() != "Ring") visit(object);
    for (engine::GameObject* child : object.Children()) ForEachPart(*child, visit);
}

// Empty references are skipped, and the list is emptied at the end so that a second call has
// nothing left to destroy.
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (object) engine::Destroy(*object);
    }
    objects.clear();
}

// A value that cannot be turned into a Decimal is formatted as a default one, so the caller gets
// text either way.
std::string Formatted(double value, std::string_view pattern) {
    return engine::Decimal::FromDouble(value).value_or(engine::Decimal()).Format(pattern);
}

}  // namespace

// One random draw is stretched over the range: between 4 and 7, a draw of 0.5 gives 5.5.
float RandomBetween(float min, float max) {
    return min + (max - min) * engine::Random::value();
}

// --- key rings ---

void storeKeys::SpawnKeys(int input) {
    // Clearing comes before the anchor check, so the old rings go even when no new ones can be
    // placed.
    ClearKeys();
    // The three anchors are required together, even for input 1, which uses just the middle one.
    if (!positionLeft || !positionMiddle || !positionRight) return;
    if (input == 1) {
        SpawnAt(*positionMiddle, 0);
        return;
    }
    for (const auto* anchor : {&positionLeft, &positionMiddle, &positionRight})
        SpawnAt(**anchor, 0);
    if (input == 2) return;
    // The second row's offset comes from the anchors' heights themselves, not from a fixed
    // spacing. With left and middle both at 100 it is 100 - 107 = -7, so the row sits 7 lower;
    // moving the anchors changes the gap.
    const float offset = Transform::Of(*positionLeft).position().y -
                         1.07F * Transform::Of(*positionMiddle).position().y;
    for (const auto* anchor : {&positionLeft, &positionMiddle, &positionRight}) {
        SpawnAt(**anchor, offset);
    }
    // Inputs 1 and 2 have returned by now, so the particles play for 4 and above, and also for
    // zero or negative input.
    if (input != 3 && keyParticles) keyParticles->Play();
}

// Works on a copy of the anchor's position, so the anchor stays put. An anchor without a transform
// spawns nothing.
void storeKeys::SpawnAt(const engine::GameObject& anchor, float yOffset) {
    const Transform* place = Transform::Find(anchor);
    if (place == nullptr) return;
    Vec3 position = place->position();
    position.y += yOffset;
    SpawnKeyInPosition(position, place->localEulerAngles());
}

void storeKeys::SpawnKeyInPosition(Vec3 pos, Vec3 rot) {
    // Rings hang under keysRoot when it is set, else under this object. The rotation is applied as
    // a local one, so the ring matches its anchor's look only if both parents are turned the same
    // way.
    engine::GameObject* ring =
        engine::Instantiate(keyRing, keysRoot ? keysRoot.Get() : &gameObject());
    if (ring == nullptr) return;
    Transform& transform = Transform::Of(*ring);
    transform.SetPosition(pos);
    transform.SetLocalEulerAngles(rot);
    // A random strength per ring keeps the rings of one spawn from springing in step.
    ring->GetOrAddComponent<SpringToPosition>().strength = RandomBetween(4, 7);
    ChangeKeyMass(*ring);
    // Recorded last, so the list holds just rings that were really created and ClearKeys can find
    // them.
    currentKeys.emplace_back(*ring);
}

// Adds one ring to those already present after half a second; unlike SpawnKeys, it does not clear
// first.
void storeKeys::DelayedSpawnKeys() {
    Invoke("SpawnMiddle", &storeKeys::SpawnMiddle, kDelayedSpawnSeconds);
}

void storeKeys::SpawnMiddle() {
    if (positionMiddle) SpawnAt(*positionMiddle, 0);
}

// Runs before each SpawnKeys and when the page is disabled, so rings and particles do not carry
// over to the next showing.
void storeKeys::ClearKeys() {
    if (keyParticles) {
        keyParticles->Stop();
        keyParticles->Clear();
    }
    DestroyAll(currentKeys);
}

void storeKeys::ChangeKeyMass(engine::GameObject& k) {
    // Each part draws its own mass, so the keys on one ring differ from each other.
    ForEachPart(k, [](engine::GameObject& part) {
        part.GetOrAddComponent<ItemBody>().mass = RandomBetween(0.5F, 1);
    });
}

// --- power-up icons ---

void storePowerUps::Reset(int count) {
    // Package 1 gives 5 icons and package 5 gives 9; package 6 would give 10 and is held at 9. The
    // quantity is stored before the active check, so an inactive page remembers it without
    // rebuilding.
    quantity = std::clamp(count + 4, 1, 9);
    if (!gameObject().ActiveInHierarchy()) return;
    // Stops a rebuild that is still waiting, so two runs never work on the same list.
    StopAllCoroutines();
    StartCoroutine(Rebuild());
}

// Swaps the icons while the parent is hidden, then shows it and lays out the grid. Repositioning
// comes last, once the new icons are in place and the parent is active.
engine::Routine storePowerUps::Rebuild() {
    if (parent) parent->SetActive(false);
    Clear();
    CreatePowerUps();
    // A Reset during this pause ends the run with the parent still hidden; the run that replaces
    // it shows the parent again.
    co_await engine::WaitForSeconds{kRebuildSeconds};
    if (parent) parent->SetActive(true);
    if (grid) grid->Reposition();
}

void storePowerUps::CreatePowerUps() {
    // Icons must be children of the grid for its Reposition to arrange them; without a grid they
    // go under this object.
    engine::GameObject* holder = grid ? &grid->gameObject() : &gameObject();
    for (int i = 0; i < quantity; ++i) {
        if (engine::GameObject* icon = engine::Instantiate(powerUp, holder))
            list.emplace_back(*icon);
    }
}

void storePowerUps::Clear() {
    DestroyAll(list);
}

// --- eggs ---

void StoreEggs::SpawnEggs(int input) {
    // Also cancels eggs that are still due, which would otherwise drop into the new batch.
    ClearEggs();
    CancelInvoke("createEgg");
    if (input == 1) {
        // A single egg waits one timeMod, whereas the first egg of a larger batch has no delay.
        Invoke("createEgg", &StoreEggs::createEgg, timeMod);
        return;
    }
    // Ten is the fallback for inputs outside 1 to 4, and the count of ten is what turns on the
    // glow below.
    int count = 10;
    if (input == 2) count = 3;
    if (input == 3) count = 6;
    if (input == 4) count = 9;
    if (count == 10 && glowEffect) glowEffect->SetActive(true);
    for (int i = 0; i < count; ++i) {
        // With timeMod 0.25, three eggs are due at 0, 0.25 and 0.5 seconds. The name passed here
        // must match the one given to CancelInvoke, or ClearEggs could not stop them.
        Invoke("createEgg", &StoreEggs::createEgg, static_cast<double>(timeMod) * i);
    }
}

void StoreEggs::createEgg() {
    engine::GameObject* at = spawnPoint ? spawnPoint.Get() : &gameObject();
    engine::GameObject* egg = engine::Instantiate(eggPrefab, at);
    if (egg == nullptr) return;
    // Zero local position puts the egg exactly on its spawn point, whatever offset the template
    // has.
    Transform::Of(*egg).SetLocalPosition({});
    ChangeEggMass(*egg);
    eggList.emplace_back(*egg);
}

void StoreEggs::ChangeEggMass(engine::GameObject& k) {
    // Mass and push are drawn for each part separately, so the pieces of one egg can move apart.
    ForEachPart(k, [](engine::GameObject& part) {
        auto& body = part.GetOrAddComponent<ItemBody>();
        body.mass = RandomBetween(0.5F, 1);
        body.pushX = static_cast<float>(engine::Random::Range(-5, 5));
    });
}

void StoreEggs::ClearEggs() {
    // Pending eggs are cancelled as well as existing ones destroyed, so none appears after the
    // page has been disabled.
    CancelInvoke("createEgg");
    DestroyAll(eggList);
    if (glowEffect) glowEffect->SetActive(false);
}

// --- item views ---

void ItemView::Awake() {
    _panel = gameObject().GetComponentInParent<engine::ui::UIPanel>(true);
    if (!_panel) {
        engine::log::Error(fmt::format("Could not find ItemView {}'s panel!", gameObject().Name()));
    }
}

void ItemView::HidePanel() {
    // Changes the alpha alone: the object is not deactivated here, and what the effect spawned is
    // not cleared.
    if (_panel) _panel->SetAlpha(0);
}

void ItemViewCoins::Awake() {
    // The base must run too, or _panel would stay unset.
    ItemView::Awake();
    stacks_ = GetComponent<CoinStackEffect>();
}

void ItemViewCoins::PlayPresetEffect(int packageNumber) {
    // The default marker is tested before clamping, because -1 would otherwise become preset 1
    // instead of 2. Package 0 becomes 1 and package 9 becomes 6.
    const int preset = packageNumber == DEFAULT_PACKAGE ? 2 : std::clamp(packageNumber, 1, 6);
    if (stacks_) stacks_->BuildStacksPreset(preset);
}

void ItemViewCoins::PlayerCollected() {
    if (stacks_) stacks_->CashOutStacks();
}

void ItemViewEggs::PlayPresetEffect(int packageNumber) {
    engine::log::Info(fmt::format("packageNumber = {}", packageNumber));
    if (StoreEggs* eggs = effect()) eggs->SpawnEggs(Package(packageNumber));
}

void ItemViewKeys::PlayPresetEffect(int packageNumber) {
    if (storeKeys* keys = effect()) keys->SpawnKeys(Package(packageNumber));
}

void ItemViewPowerups::PlayPresetEffect(int packageNumber) {
    // Reset adds 4 to the package, so an unchanged defaultPackage of 2 shows 6 icons, while the
    // same default gives 3 eggs or 3 rings.
    if (storePowerUps* powerUps = effect()) powerUps->Reset(Package(packageNumber));
}

// --- power-spin items ---

void PowerSpinItemButton::SetButtonTitle(const std::string& title) {
    if (titleLabel) titleLabel->SetText(title);
}

// A quantity of zero or less means a purchase is needed and shows the price, such as "$1.50".
// Otherwise the item is free: a price of exactly 0 shows the free text alone, and other prices add
// the quantity, as in "free! (3)". The flag is set even without a label, since OnClick depends on
// it.
void PowerSpinItemButton::Setup(int quantity, float price) {
    if (priceRoot) priceRoot->SetActive(true);
    purchaseNeeded = quantity <= 0;
    std::string text;
    if (purchaseNeeded) {
        text = fmt::format("${}", Formatted(price, "0.00"));
    } else if (price == 0) {
        text = LocalizedText("free!");
    } else {
        text = fmt::format("{} ({})", LocalizedText("free!"), quantity);
    }
    if (priceLabel) priceLabel->SetText(text);
}

void PowerSpinItemButton::OnClick() {
    if (particleEffect && !purchaseNeeded) particleEffect->Play();
}

void PowerSpinActivateChoice::Start() {
    for (const auto& item : powerSpinButtons) {
        if (item && item->button) item->button->onClick.Add([] {});
    }
}

void PowerSpinActivateChoice::OnEnable() {
    if (SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.powerupChargeSpin, "UI");
    }
}

void PowerSpinActivateChoice::OnGetMorePressed() {
    // The walk does not stop at the first object that answers, so several ancestors may react to
    // one press.
    for (engine::GameObject* object = &gameObject(); object != nullptr; object = object->Parent()) {
        object->SendMessage("OnButtonGetMorePressed",
                            engine::SendMessageOptions::DontRequireReceiver);
    }
}

void PowerupPurchaseSucceededWindow::Start() {
    if (activateButton) activateButton->onClick.Add([] {});
}

void PowerupPurchaseSucceededWindow::SetPowerup(int mult) {
    multiplier = mult;
    if (mutliplierLabel) mutliplierLabel->SetText(fmt::format("{}X", mult));
}

// --- buy items ---

void BuyItem::Awake() {
    // These names must match the ones BuyItemSaleText sends to its parent.
    Answers("OnPriceLoaded", &BuyItem::OnPriceLoaded);
    Answers("OnSalePriceLoaded", &BuyItem::OnSalePriceLoaded);
}

void BuyItem::Multiplier(std::int32_t value) {
    if (value == multiplier_) return;
    multiplier_ = value;
    // Starts again from the unscaled values, so multipliers do not compound: 100 at 2 shows 200,
    // and a change to 3 gives 300, not 600.
    for (std::size_t i = 0; i < 4; ++i) SetAmount(i, given_[i]);
}

void BuyItem::SetAmount(std::size_t index, double value) {
    given_[index] = value;
    // Fractions are dropped after scaling: 2.5 times 3 is 7.5 and becomes 7. The clamp then comes
    // before the cast, because converting an out-of-range double to an integer is undefined.
    const double scaled = std::trunc(value * multiplier_);
    amounts_[index] = static_cast<std::int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
    PlaceGroups();
}

// Packs the groups with a positive amount into the leading positions. With credits 100, keys 0 and
// eggs 2, credits take position 0, eggs take position 1 and the keys group is hidden. A group is
// the label's grandparent, so changing that nesting in a template would move or hide the wrong
// object.
void BuyItem::PlaceGroups() {
    const engine::Ref<engine::ui::UILabel>* labels[] = {&CreditsLabel, &KeysLabel, &EggsLabel,
                                                        &PowerupsLabel};
    std::size_t shown = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        engine::ui::UILabel* label = labels[i]->Get();
        if (label == nullptr) continue;
        engine::GameObject* group = label->gameObject().Parent() != nullptr
                                        ? label->gameObject().Parent()->Parent()
                                        : nullptr;
        if (group == nullptr) continue;
        if (amounts_[i] <= 0) {
            group->SetActive(false);
            continue;
        }
        group->SetActive(true);
        label->SetText(Formatted(amounts_[i], "#,###"));
        // Groups beyond the listed positions are still shown, but stay where they are.
        if (shown < GroupPositions.size())
            Transform::Of(*group).SetLocalPosition(GroupPositions[shown]);
        ++shown;
    }
}

void BuyItem::Price(float value) {
    price_ = value;
    if (!priceLabel) return;
    isFree = value <= 0;
    // A price of zero or less reads as free; 1234.5 reads "$1,234.50".
    priceLabel->SetText(isFree ? LocalizedText("free!")
                               : fmt::format("${}", Formatted(value, "#,##0.00")));
}

void BuyItem::Setup(float price, double amount, const std::string& itemId) {
    // The zeros hide the other three groups, so amounts from an earlier setup do not linger.
    Setup(price, amount, 0, 0, 0, itemId);
}

void BuyItem::Setup(float price, double creditsAmt, double keysAmt, double eggsAmt,
                    double powerupsAmt, const std::string& itemId) {
    Price(price);
    // Each setter lays out the groups again, with old amounts still in those not yet set; the last
    // call settles the layout. The current multiplier applies to them.
    CreditsAmount(creditsAmt);
    KeysAmount(keysAmt);
    EggsAmount(eggsAmt);
    PowerupsAmount(powerupsAmt);
    id = itemId;
    Repaint();
}

void BuyItem::SetLocked(bool locked) {
    if (ButtonToLock) ButtonToLock->SetIsEnabled(!locked);
}

void BuyItem::OnClick() {
    engine::log::Info("clicked");
    ItemClicked(*this);
}

void BuyItem::Repaint() {
    // This label stands in for the credits when there is no CreditsLabel, which PlaceGroups would
    // fill. Its pattern prints a zero amount as 0.
    if (itemValueLabel && !CreditsLabel) itemValueLabel->SetText(Formatted(amounts_[0], "#,##0"));
}

void BuyItemSaleText::Awake() {
    Answers("OnPriceLoaded", &BuyItemSaleText::OnPriceLoaded);
    Answers("OnSalePriceLoaded", &BuyItemSaleText::OnSalePriceLoaded);
}

void BuyItemSaleText::OnPriceLoaded() {
    if (engine::GameObject* parent = gameObject().Parent()) {
        // Sent to the parent, not to this object, which answers the same name and would call
        // itself again.
        parent->SendMessage("OnPriceLoaded", engine::SendMessageOptions::DontRequireReceiver);
    }
}

void BuyItemSaleText::OnSalePriceLoaded() {
    if (engine::GameObject* parent = gameObject().Parent()) {
        parent->SendMessage("OnSalePriceLoaded", engine::SendMessageOptions::DontRequireReceiver);
    }
}

void PurchaseItem::Setup(float itemPrice, std::int32_t itemAmount, const std::string& itemId,
                         std::function<void(const std::string&)> callback) {
    price = itemPrice;
    amount = itemAmount;
    id = itemId;
    clickCallback = std::move(callback);
    Repaint();
}

void PurchaseItem::Repaint() {
    if (amountLabel) amountLabel->SetText(Formatted(amount, "##,##0"));
    if (priceLabel) priceLabel->SetText(fmt::format("${}", price));
}

void PurchaseItem::OnClick() {
    engine::log::Info("Clicked");
    // Calling an empty std::function throws, so an item set up without a callback ignores the
    // press.
    if (clickCallback) clickCallback(id);
}

}  // namespace zentorra
