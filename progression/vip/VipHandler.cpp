/*
 * Turns the player's VIP points into a level, reads that level's row for its perks, and applies
 * both to a purchase. The public calls rest on two lookups: by level, counted from 1 and held to
 * the last row, and by row index, counted from 0 and empty outside the table. Amounts pass through
 * saturating helpers, so large sums stop at the 32-bit limits instead of wrapping. ProcessPurchase
 * works out the extras and the level before it adds the new points, so a purchase is paid at the
 * level held when it was made.
 */
#include "progression/vip/VipHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/VipPoints.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

constexpr std::int32_t kMostInt32 = std::numeric_limits<std::int32_t>::max();

std::span<const VipLevelRow> Rows() {
    return VipEconomy::GetVipConfiguration();
}

std::int32_t RowCount() {
    return static_cast<std::int32_t>(Rows().size());
}

// The row of a level from 1; levels past the table read its last row.
const VipLevelRow* RowOfLevel(std::int32_t level) {
    // Resolved first, because -1 would otherwise fall into the check below and read as no row.
    if (level == -1) level = VipHandler::GetVIPLevel(-1);
    // Level 0 is what negative points give; it has no row, so its perks come out as 0.
    if (level < 1) return nullptr;
    // Level n sits at index n - 1: with 25 rows, level 25 reads index 24, and so does level 30.
    return &Rows()[static_cast<std::size_t>(std::min(level, RowCount()) - 1)];
}

// Unlike RowOfLevel, this neither clamps nor treats -1 specially: index 25 of 25 rows gives null,
// not the last row.
const VipLevelRow* RowAt(std::int32_t index) {
    if (index < 0 || index >= RowCount()) return nullptr;
    return &Rows()[static_cast<std::size_t>(index)];
}

// A column of a row; 0 without a row.
std::int32_t Column(const VipLevelRow* row, std::int32_t VipLevelRow::*column) {
    return row != nullptr ? row->*column : 0;
}

float Percent(const VipLevelRow* row, std::int32_t VipLevelRow::*column) {
    return static_cast<float>(Column(row, column)) / 100.0f;
}

// Casting a double outside the int32 range is undefined, so both ends are clamped before the cast.
// NaN is tested first because it fails both comparisons and would reach the cast.
std::int32_t SaturatedInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(kMostInt32)) return kMostInt32;
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// A double holds the sum of two int32 values exactly, so the clamp sees the true sum: 2147483647 +
// 1 stays 2147483647.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    return SaturatedInt32(static_cast<double>(a) + static_cast<double>(b));
}

// The extra multiplied out of a share, truncated toward zero and kept within 32 bits.
std::int32_t TruncatedShare(float share, std::int64_t amount) {
    return SaturatedInt32(std::trunc(static_cast<double>(share * static_cast<float>(amount))));
}

// The points a purchase's price earns before the level's bonus; none for a price that is not a
// price, so a damaged catalogue entry cannot hand out points.
std::int32_t PointsFromSalePrice(double salePrice, const std::string& id) {
    if (!std::isfinite(salePrice) || salePrice < 0) {
        engine::log::Warning(
            fmt::format("VIP points refused for package {}: price {}", id, salePrice));
        return 0;
    }
    return VipHandler::CalculateVIPPointsFromPrice(static_cast<float>(salePrice));
}

float PurchaseShare(bool considerFirstPurchase) {
    return considerFirstPurchase ? VipHandler::GetPurchasePercentByLevel(-1)
                                 : VipHandler::GetPurchasePercentWithoutFirst(-1);
}

// The bonus is truncated before it is added: 101 points at a share of 0.5 give 50 extra, 151 in
// all.
std::int32_t WithVipBonus(std::int32_t points) {
    return SaturatedSum(points, TruncatedShare(VipHandler::GetVIPPercentBonus(), points));
}

}  // namespace

// The result is never negative, so it can be passed on as a points argument without being taken
// for the -1 that means the current player.
std::int32_t VipHandler::TotalPlayerPoints() {
    const Player* player = App::Player();
    if (player == nullptr) return 0;
    const std::int32_t points = player->VipPonts();
    if (points < 0) {
        engine::log::Warning(fmt::format("Negative VIP points {} read as 0", points));
        return 0;
    }
    return points;
}

// The level is the number of rows whose start has been reached. With starts of 0, 100 and 300, 150
// points reach two rows, level 2; exactly 300 reach level 3.
std::int32_t VipHandler::GetVIPLevel(std::int32_t fromPoints) {
    const std::int32_t points = fromPoints == -1 ? TotalPlayerPoints() : fromPoints;
    const auto rows = Rows();
    return static_cast<std::int32_t>(
        std::count_if(rows.begin(), rows.end(),
                      [points](const VipLevelRow& row) { return points >= row.req_points; }));
}

std::int32_t VipHandler::GetMaxVIPLevel() {
    return RowCount();
}

bool VipHandler::IsMaxLevel() {
    return GetVIPLevel(-1) >= GetMaxVIPLevel();
}

// Index n is also where level n + 1 begins, so passing a level as the index gives the start of the
// next level. GetTotalPointsToEarnThisLevel relies on this.
std::int32_t VipHandler::GetRequiredPointsByIndex(std::int32_t index) {
    if (index < 0) return 0;
    const VipLevelRow* row = RowAt(index);
    return row != nullptr ? row->req_points : GetMaxRequiredPoints();
}

std::int32_t VipHandler::GetMaxRequiredPoints() {
    return Rows().back().req_points;
}

// With a level that starts at 1000, 1250 points give 250. Negative points reach no row and end as
// 0.
std::int32_t VipHandler::GetPointsEarnedThisLevel(std::int32_t totalPlayerPoints) {
    const std::int32_t points = totalPlayerPoints == -1 ? TotalPlayerPoints() : totalPlayerPoints;
    const VipLevelRow* row = RowOfLevel(GetVIPLevel(points));
    return std::max(row != nullptr ? points - row->req_points : points, 0);
}

std::int32_t VipHandler::GetTotalPointsToEarnThisLevel(std::int32_t level) {
    if (level == -1) level = GetVIPLevel(-1);
    // At the top level the index is past the table and gives the last row's start, which is also
    // this level's own, so the width becomes 0.
    const std::int32_t nextStart = GetRequiredPointsByIndex(level);
    const VipLevelRow* row = RowOfLevel(level);
    return row != nullptr ? nextStart - row->req_points : nextStart;
}

// The argument chooses only the width; the points earned are those of the player's current level.
// The result is therefore a share from 0 to 1 only for the player's own level.
float VipHandler::GetLevelProgressPercent(std::int32_t level) {
    if (IsMaxLevel()) return 1.0f;
    const std::int32_t width = GetTotalPointsToEarnThisLevel(level);
    // Keeps a zero width, as for a level argument at or past the top, out of the division.
    if (width <= 0) return 1.0f;
    return static_cast<float>(GetPointsEarnedThisLevel(-1)) / static_cast<float>(width);
}

// Before the first purchase the level argument has no effect. TotalPurchase must still be 0 at the
// call for the first purchase to get this share.
float VipHandler::GetPurchasePercentByLevel(std::int32_t level) {
    const Player* player = App::Player();
    if (player == nullptr || player->TotalPurchase() <= 0) return 2.0f;
    return GetPurchasePercentWithoutFirst(level);
}

float VipHandler::GetPurchasePercentWithoutFirst(std::int32_t level) {
    return Percent(RowOfLevel(level), &VipLevelRow::purchase_pct);
}

float VipHandler::GetLoginBonusPercentByLevel(std::int32_t cardLevel) {
    return Percent(RowOfLevel(cardLevel), &VipLevelRow::login_pct);
}

float VipHandler::GetVipPercentByLevel(std::int32_t cardLevel) {
    return Percent(RowOfLevel(cardLevel), &VipLevelRow::vip_pct);
}

std::int32_t VipHandler::GetClubPointsByLevel(std::int32_t level) {
    return Column(RowOfLevel(level), &VipLevelRow::club_points);
}

float VipHandler::GetVIPPercentBonus() {
    return GetVipPercentByLevel(-1);
}

std::int32_t VipHandler::GetVIPPurchasePercentByIndex(std::int32_t index) {
    return Column(RowAt(index), &VipLevelRow::purchase_pct);
}

std::int32_t VipHandler::GetLoginBonusPercentByIndex(std::int32_t index) {
    return Column(RowAt(index), &VipLevelRow::login_pct);
}

std::int32_t VipHandler::GetVipPercentByIndex(std::int32_t index) {
    return Column(RowAt(index), &VipLevelRow::vip_pct);
}

std::int32_t VipHandler::GetClubPointsByIndex(std::int32_t index) {
    return Column(RowAt(index), &VipLevelRow::club_points);
}

std::span<const VipLevelRow> VipHandler::GetVIPConfiguration() {
    return Rows();
}

std::int32_t VipHandler::CalculateVIPPointsFromPrice(float price) {
    return VipPointsFromPrice(price);
}

engine::Decimal VipHandler::GetAdditionalAmountByAmountDecimal(const engine::Decimal& amount,
                                                               bool considerFirstPurchase) {
    const float share = PurchaseShare(considerFirstPurchase);
    const float extra = amount.ToFloat() * share;
    // An infinite or NaN product has no decimal form, so it counts as no extra.
    if (!std::isfinite(extra)) return engine::Decimal();
    // Seven significant digits: what a single-precision number carries.
    return engine::Decimal::ParseAny(fmt::format("{:.7g}", extra)).value_or(engine::Decimal());
}

std::int32_t VipHandler::GetAdditionalAmountByAmount(std::int32_t amount,
                                                     bool considerFirstPurchase) {
    const float share = PurchaseShare(considerFirstPurchase);
    return TruncatedShare(share, amount);
}

// Uses the same point and bonus steps as ProcessPurchase, so for an accepted kind the forecast
// matches the award while the player's points stay the same.
std::int32_t VipHandler::HypothesizeTotalVIPPointsFromPurchase(
    const PurchaseModel& hypotheticalPurchase) {
    const std::int32_t points =
        PointsFromSalePrice(hypotheticalPurchase.SalePrice, hypotheticalPurchase.Id);
    return SaturatedSum(TotalPlayerPoints(), WithVipBonus(points));
}

// Call once per purchase: each call grants the extras and adds the points again.
void VipHandler::ProcessPurchase(PurchaseModel& currentPurchase, const RewardPlayer& reward) {
    const auto& accepted = AcceptedVipPurchaseTypes;
    if (std::find(accepted.begin(), accepted.end(), currentPurchase.PurchaseType) == accepted.end())
        return;

    const engine::Decimal creditsExtra =
        GetAdditionalAmountByAmountDecimal(currentPurchase.Credits(), true);
    // Credits are multiplied as a decimal, then cut to whole credits and capped at 2147483647.
    const std::int32_t credits = SaturatedInt32(creditsExtra.Truncate().ToDouble());
    // Read once, before any reward is granted, so keys, eggs and powerups share one rate even if
    // the callback changes the player.
    const float share = GetPurchasePercentByLevel(-1);
    const std::int32_t keys = TruncatedShare(share, currentPurchase.Keys());
    const std::int32_t eggs = TruncatedShare(share, currentPurchase.Eggs());
    const std::int32_t powerups = TruncatedShare(share, currentPurchase.Powerups());
    // An empty callback grants nothing, yet the amounts are still recorded on the purchase below.
    if (reward) {
        reward(Consumable::credits, credits);
        reward(Consumable::keys, keys);
        reward(Consumable::eggs, eggs);
        reward(Consumable::powerups, powerups);
    }

    // The level before this purchase's points are added; the write at the end may raise it.
    currentPurchase.VipLevel = GetVIPLevel(-1);
    const std::int32_t points =
        WithVipBonus(PointsFromSalePrice(currentPurchase.SalePrice, currentPurchase.Id));
    currentPurchase.VipContribution = points;
    currentPurchase.VipApplied = true;
    currentPurchase.VipAddedCredits = credits;
    currentPurchase.VipAddedKeys = keys;
    currentPurchase.VipAddedEggs = eggs;
    currentPurchase.VipAddedPowerups = powerups;
    // A negative stored count is read as 0 here, so -50 plus an award of 100 is stored as 100.
    // Without a player only the purchase record is filled.
    if (Player* player = App::Player()) player->VipPonts(SaturatedSum(TotalPlayerPoints(), points));
}

}  // namespace zentorra
