#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

const char* ConsumableName(Consumable kind) {
    switch (kind) {
        case Consumable::credits:
            return "credits";
        case Consumable::powerups:
            return "powerups";
        case Consumable::keys:
            return "keys";
        case Consumable::eggs:
            return "eggs";
        case Consumable::powerspins:
            return "powerspins";
        case Consumable::coupons:
            return "coupons";
        case Consumable::bundles:
            return "bundles";
        case Consumable::special:
            return "special";
        case Consumable::chest:
            return "chest";
        case Consumable::subscription:
            return "subscription";
        case Consumable::sale:
            return "sale";
    }
    return "";
}

}  // namespace zentorra
