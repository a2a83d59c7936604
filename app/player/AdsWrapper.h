#pragma once
// The advert rules' reading of the player record.

namespace zentorra {

class AdsWrapper {
public:
    // True when there is no player record yet, when the player has bought anything, or when
    // the record's no-ads counter is above 1.
    static bool IsPurchaser();
};

}  // namespace zentorra
