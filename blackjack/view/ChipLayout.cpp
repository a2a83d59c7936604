/*
 * Keeps one bet spot's chips in two lists: chipsTabled for the stack in play and chipsToClear for
 * chips waiting to be destroyed. Spawning makes a chip from the template and AddToTable works out
 * its place from the number of chips tabled. A sweep moves the chips to one side, shifts them to
 * the second list and destroys them at once or after a delay.
 */
#include "blackjack/view/ChipLayout.h"

#include <array>

#include "blackjack/view/TableTexts.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Transform.h"

namespace zentorra::blackjack {

namespace {

using engine::ui::Transform;

// Indexed by the numeric value of E_CHIP_COLOR, so the order here decides which picture each
// colour gets.
constexpr std::array<const char*, 7> kChipSprites = {
    "chipRed", "chipGreen", "chipBlue", "chipYellow", "chipPurple", "chipBlack", "chipWhite"};

// Placeholder art of the chips: one flat colour per chip sprite.
engine::ui::Color ChipTint(const std::string& sprite) {
    if (sprite == "chipRed") return {0.85F, 0.15F, 0.15F, 1};
    if (sprite == "chipBlue") return {0.2F, 0.35F, 0.9F, 1};
    if (sprite == "chipYellow") return {0.95F, 0.8F, 0.1F, 1};
    if (sprite == "chipPurple") return {0.6F, 0.2F, 0.75F, 1};
    if (sprite == "chipBlack") return {0.1F, 0.1F, 0.1F, 1};
    if (sprite == "chipWhite") return {0.95F, 0.95F, 0.95F, 1};
    return {0.15F, 0.7F, 0.25F, 1};
}

// A side that isn't set gives the zero vector.
engine::ui::Vec3 LocalOf(const engine::Ref<engine::GameObject>& side) {
    return side ? Transform::Of(*side).localPosition() : engine::ui::Vec3{};
}

}  // namespace

void ChipFace::SetSprite(const std::string& name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->SetColor(ChipTint(name));
}

void ChipFace::Toggle2X(bool on) {
    if (label2x) label2x->SetActive(on);
}

std::string ChipLayout::getChipSpriteName(int color) {
    if (color < 0 || color >= static_cast<int>(kChipSprites.size())) return "chipGreen";
    return kChipSprites[static_cast<std::size_t>(color)];
}

void ChipLayout::Awake() {
    // Registers the name that ClearExistingChips passes to Invoke; the two strings must match.
    Answers("ClearChips", &ChipLayout::ClearChips);
}

// Zero-based column of the newest chip. With 5 per column, 5 chips give column 0 and 6 give column
// 1; an empty stack gives 0. chipsPerColumn must not be zero.
int ChipLayout::CurrentChipColumn() const {
    return (ChipsTableCount() - 1) / chipsPerColumn;
}

// Counts the newest chip too: with 5 per column, 5 chips give 5, and 6 chips give 6 - 5 = 1.
int ChipLayout::NumChipsInCurrentColumn() const {
    return ChipsTableCount() - std::max(0, NumFullChipColumns() * chipsPerColumn);
}

void ChipLayout::SetChipValue(std::int64_t amount) {
    if (chipAmount) chipAmount->SetText(Amount(amount));
}

void ChipLayout::ShowChipAmount() {
    if (chipAmount) chipAmount->gameObject().SetActive(true);
}

void ChipLayout::HideChipAmount() {
    if (chipAmount) chipAmount->gameObject().SetActive(false);
}

void ChipLayout::Spawn(E_CHIP_COLOR color) {
    SpawnAt(color, spawnLocation);
}

void ChipLayout::SpawnFromDealer(E_CHIP_COLOR color) {
    SpawnAt(color, dealerLocation);
}

void ChipLayout::SpawnAt(E_CHIP_COLOR color, const engine::Ref<engine::GameObject>& side) {
    if (!testPrefab) return;
    engine::GameObject& chip = testPrefab(gameObject());
    if (auto* face = chip.GetComponent<ChipFace>()) face->SetSprite(getChipSpriteName(color));
    AddToTable(chip, LocalOf(side));
}

void ChipLayout::AddToTable(engine::GameObject& chip, Vec3 position) {
    previousChip = currentChip;
    currentChip = &chip;
    // Added before the position is worked out, because the height and column below count this
    // chip. With 5 per column, the sixth chip gets height 1 and column 1, so it lands at x =
    // offset.x - 75 and y = offset.y.
    chipsTabled.emplace_back(&chip);
    ShowChipAmount();
    Transform& transform = Transform::Of(chip);
    transform.SetLocalPosition(position);
    if (!chip.ActiveSelf()) chip.SetActive(true);
    // A fresh stack's first column stands a little to the right; further ones step left.
    const float columnStep = previousChip ? -75.0F : 20.0F;
    const auto height = static_cast<float>(NumChipsInCurrentColumn());
    const auto column = static_cast<float>(CurrentChipColumn());
    transform.SetLocalPosition({newChipPositionOffset.x * height + columnStep * column,
                                newChipPositionOffset.y * height,
                                newChipPositionOffset.z * height});
}

void ChipLayout::SweepTo(const engine::Ref<engine::GameObject>& side, double clearAfter) {
    HideChipAmount();
    const Vec3 target = LocalOf(side);
    for (const auto& chip : chipsTabled) {
        if (chip) Transform::Of(*chip).SetLocalPosition(target);
    }
    ClearExistingChips(clearAfter);
}

void ChipLayout::GiveToDealer() {
    SweepTo(dealerLocation, 0.25);
}

void ChipLayout::ReturnToPlayer() {
    SweepTo(spawnLocation, 2.25);
}

void ChipLayout::ReturnToPlayerAndClearChipsAtTime(double seconds) {
    SweepTo(spawnLocation, seconds);
}

void ChipLayout::ClearExistingChips(double seconds) {
    // Appended, not assigned, so chips still waiting from an earlier sweep stay queued. Emptying
    // chipsTabled straight away lets a new stack count from zero while the old chips are still on
    // screen.
    chipsToClear.insert(chipsToClear.end(), chipsTabled.begin(), chipsTabled.end());
    chipsTabled.clear();
    if (seconds > 0) {
        Invoke("ClearChips", seconds);
    } else {
        ClearChips();
    }
}

void ChipLayout::ClearChips() {
    HideChipAmount();
    if (chipsToClear.empty()) return;
    for (const auto& chip : chipsToClear) {
        // The check skips chips whose reference has already gone null.
        if (chip) engine::Destroy(*chip);
    }
    chipsToClear.clear();
    previousChip.Reset();
    currentChip.Reset();
}

void ChipLayout::ToggleChipBonusLabel() {
    // Only the newest chip gets the mark, and an empty stack is left alone.
    if (chipsTabled.empty() || !chipsTabled.back()) return;
    if (auto* face = chipsTabled.back()->GetComponent<ChipFace>()) face->Toggle2X(true);
}

}  // namespace zentorra::blackjack
