#pragma once
// The VIP table: one row per level, where the level begins in points and the perks it grants.

#include <cstdint>
#include <span>

namespace zentorra {

struct VipLevelRow {
    std::int32_t req_points;    // the VIP points at which the level begins
    std::int32_t purchase_pct;  // extra percentage of a purchase's goods
    std::int32_t vip_pct;       // extra percentage of a purchase's VIP points
    std::int32_t login_pct;     // extra percentage of the login bonus
    std::int32_t club_points;   // free club points per purchase
};

class VipEconomy {
public:
    // Row i belongs to level i + 1; 25 rows, fixed.
    static std::span<const VipLevelRow> GetVipConfiguration();
};

}  // namespace zentorra
