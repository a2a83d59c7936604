#pragma once
// Owns the data models. Static models (the knobs) are built from their packed defaults at start
// and never touched by the server; dynamic models (the product's own) are seeded to JSON data
// files on the first run, replaced from each applied server reply and written back to their
// files. Also copies the server's known knobs into the preference store and gives the sync the
// versions map it sends. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/storage/DataModel.h"
#include "app/storage/ModelFactory.h"

namespace zentorra::storage {

class KnobsModel;

class StorageManager {
public:
    // The knobs copied to the preference store, each under its own name, in this order.
    static constexpr std::array<std::string_view, 9> RequiredUpdatedKnobs = {
        "ad_display",    "happy_hour", "initial",  "leaderboard", "push_notifications",
        "update_prompt", "rnggod",     "stairway", "gameplay"};

    // resourcesPath: a sub-folder of the packed defaults ("data/<sub-folder>/<name>"); empty
    // for none.
    explicit StorageManager(std::string resourcesPath);

    // Registers both lists (static names first), then loads the models once.
    void initialize(const DataPaths& staticDataKeys, const DataPaths& dynamicDataTypes);

    // The dynamic model of that name, else the static one, else null.
    DataModel* getData(std::string_view dataKey) const;
    KnobsModel* getKnobs() const;
    // Every dynamic model name with "1", then "knobs" with "1".
    engine::Json EncodeInitialVersions() const;

    // Applies one sync reply: nothing unless it has "meta"."versions"; then the known knobs go
    // to the preference store and each dynamic model named in "data" is replaced, with the
    // version "versions" gives it. A bad entry is logged and skipped alone. The caller flushes
    // the preference store.
    void OnDataUpdate(const engine::Json& response);
    void OnResponseUpdateData(const engine::Json& response) { OnDataUpdate(response); }

private:
    using Models = std::vector<std::pair<std::string, std::unique_ptr<DataModel>>>;

    void loadLocalState();
    void SeedDataFiles() const;
    std::shared_ptr<engine::JsonObject> PackedDefault(const std::string& name) const;
    // False when the entry cannot be applied.
    bool UpdateDynamicModel(DataModel& model, const std::string& name, const engine::Json& value,
                            const engine::Json& versions);
    static bool ParseSpecialKnobs(const engine::Json& newData);
    void PostPlayerCreation() const;
    static DataModel* Find(const Models& models, std::string_view name);

    std::string resourcesPath_;
    ModelFactory factory_;
    DataPaths staticDataPaths_;
    DataPaths dynamicDataPaths_;
    Models staticModels_;
    Models dynamicModels_;
};

}  // namespace zentorra::storage
