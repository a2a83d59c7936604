#pragma once
// The data models: named, versioned JSON objects that ship with the app as packed defaults and
// that the game server replaces in its sync replies.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace zentorra {
class Player;
}

namespace zentorra::storage {

class DataModel {
public:
    virtual ~DataModel() = default;

    // The text of the model's "version" entry; "0" when there is none.
    virtual std::string getVersion() const = 0;
    // Replaces the model's data with the server's object and stamps its version.
    virtual void update(engine::JsonObject newData, std::int32_t version) = 0;
    // What the model's data file holds; nothing when the model has no data.
    virtual std::optional<engine::Json> getPersistentData() const = 0;
    // Called with the player record after the models are built and after each server update
    // (the record may be missing before the application object has made it).
    virtual void PostPlayerCreation(Player* player) = 0;
};

// A model that is its JSON object; the base of the concrete models.
class DefaultModel : public DataModel {
public:
    // Over that object; over no data when given none (no packed default).
    explicit DefaultModel(std::shared_ptr<engine::JsonObject> data);

    std::string getVersion() const override;
    // Every update replaces: the version held before is not compared.
    void update(engine::JsonObject newData, std::int32_t version) override;
    std::optional<engine::Json> getPersistentData() const override;
    void PostPlayerCreation(Player* /*player*/) override {}

protected:
    // Sets the object's "version" entry, making an empty object first when there is none.
    void StampVersion(std::int32_t version);

    std::shared_ptr<engine::JsonObject> mainDataSource;
};

// The blackjack product's "specials" model: the server's value is kept under the entry
// "specials" of the model's own object, beside whatever the packed default holds.
class SpecialsModel : public DefaultModel {
public:
    using DefaultModel::DefaultModel;

    void update(engine::JsonObject newData, std::int32_t version) override;
};

}  // namespace zentorra::storage
