#pragma once
// The two kinds of tournament record the product keeps: the definitions packed with the app
// (one selection plate each) and the results of finished tournaments and duels, with their JSON
// forms. Readers are lenient: a field that does not read takes its default with a warning.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace zentorra::blackjack {

struct TournamentDefinition {
    std::string name;
    // The buy-in as written in the resource ("5000"), a positive whole number.
    std::string fee;
    std::string icon;
    // Position in the resource, counted from 1.
    std::int32_t order = 0;
    std::int32_t exp = 0;
};

// The fee as a whole number; 0 when its text is not a positive whole number.
std::int32_t FeeOf(const TournamentDefinition& definition);

struct TournamentResult {
    std::string name;
    engine::DateTime date;
    std::int32_t rank = 0;
    std::int32_t payout = 0;
    std::int32_t exp = 0;
};

// The history file keeps this many results.
inline constexpr std::size_t kKeptResults = 20;

// The definitions of a packed document {"tournaments": [...]}. An entry without "exp" takes the
// experience of the place index "rank" in a tournament of its own fee. An entry whose fee is not
// a positive whole number is left out with an error line; its place still counts for "order".
std::vector<TournamentDefinition> ReadDefinitions(const engine::Json& document);

// The results of a history document {"tournaments": [...]}, in file order, the last 20 at most;
// nothing when the document has no such list.
std::optional<std::vector<TournamentResult>> ReadHistory(const engine::Json& document);
// {"tournaments": [the last 20 results]}.
engine::Json WriteHistory(const std::vector<TournamentResult>& results);

}  // namespace zentorra::blackjack
