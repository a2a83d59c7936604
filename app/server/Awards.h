#pragma once
// The server's awards that the player has not cashed yet, kept in the preference store under
// "awards_available" so they survive restarts, and the grant of one award to the player.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"

namespace zentorra {

class Player;

struct Award {
    std::string id;    // made on this device when the award arrived
    std::string kind;  // "credits", "keys", "eggs", "powerups" or another word
    engine::Decimal amount;
    // The server's own id of the award, when it sent one: an award the server sends again is
    // recognised by it and taken in once.
    std::string serverId;
};

class AwardList {
public:
    static constexpr const char* kAvailableKey = "awards_available";
    // The server ids of the awards cashed on this device, newest last, so that an award the
    // server sends again after it was cashed is not granted twice.
    static constexpr const char* kCashedKey = "awards_cashed";
    static constexpr std::size_t kCashedKept = 500;

    // Reads both lists from the store; entries that do not read are skipped, and a stored text
    // that is not a list reads as empty.
    void Load();
    // Writes both lists to the store without flushing, so that a caller can commit them in one
    // flush with what it changed alongside.
    void Write() const;
    // Writes and flushes.
    void Save() const;

    const std::vector<Award>& Awards() const { return awards_; }
    void Add(Award award);
    // Adds them all and saves once, so that they reach the store together.
    void Add(std::vector<Award> awards);
    // Reloads the list, then adds each award of the server's "awards" list that is new, with a
    // local id, and saves. "chances" awards, entries that are not objects, and amounts that
    // are not numbers or are below zero are skipped (the last ones with a warning).
    void TakeIn(const engine::Json& serverAwards);
    // Removes the first award of that id and remembers its server id as cashed.
    std::optional<Award> Remove(const std::string& id);

    // A new local id: the local date "yyyy-MM-dd", "_", the millisecond, "-", a random number.
    static std::string NewLocalId();

private:
    bool Known(const std::string& serverId) const;

    std::vector<Award> awards_;
    std::deque<std::string> cashed_;
};

// Gives the award's goods to the player: credits (also for an empty kind) as a purchase,
// keys, or one egg per unit. Power-ups and other kinds grant nothing here; false for them.
// Nothing is saved.
bool GrantAward(Player& player, const Award& award);

}  // namespace zentorra
