#pragma once
// The server-tunable settings ("knobs"). The packed knobs object is the model's data and the
// server never changes it; the knobs the server sends are kept as JSON text in the preference
// store under their own names, and some getters prefer that copy to the packed knob.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/storage/DataModel.h"
#include "app/storage/JsonDictionary.h"

namespace zentorra::storage {

class KnobsModel : public DefaultModel {
public:
    using DefaultModel::DefaultModel;

    // The stored copy of a copied knob, parsed; nothing for another name, an empty or missing
    // copy, or text that is not JSON.
    static std::optional<engine::Json> IsDynamicKnob(std::string_view knobId);

    // "update_prompt": the copy, else the packed knob; an empty dictionary when neither is an
    // object (a copy that is not an object hides the packed knob).
    JsonDictionary getUpdatePromptConfiguration() const;
    // "leaderboard", read like the update prompt's knob.
    JsonDictionary getLeaderboardConfiguration() const;
    // "gameplay"."cu_lp_days" from the copy only: 30 without one, 0 when it is not a whole
    // number.
    std::int32_t DaysToShowCSForSpender() const;

private:
    JsonDictionary CopyThenPacked(std::string_view knobId) const;
};

}  // namespace zentorra::storage
