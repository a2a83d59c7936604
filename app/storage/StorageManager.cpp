#include "app/storage/StorageManager.h"

#include <set>

#include "app/App.h"
#include "app/player/JsonFields.h"
#include "app/storage/DataStoring.h"
#include "app/storage/KnobsModel.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra::storage {
namespace {

void LogEntryFailure(const std::string& name) {
    engine::log::Error("Could not persist data from server for key " + name +
                       " but everything is fine.");
}

}  // namespace

StorageManager::StorageManager(std::string resourcesPath)
    : resourcesPath_(std::move(resourcesPath)) {}

void StorageManager::initialize(const DataPaths& staticDataKeys,
                                const DataPaths& dynamicDataTypes) {
    staticDataPaths_ = staticDataKeys;
    dynamicDataPaths_ = dynamicDataTypes;
    for (const auto& [name, type] : staticDataPaths_) factory_.AddDataType(name, type);
    for (const auto& [name, type] : dynamicDataPaths_) factory_.AddDataType(name, type);
    loadLocalState();
}

std::shared_ptr<engine::JsonObject> StorageManager::PackedDefault(const std::string& name) const {
    auto packed =
        DataStoring::LoadFromResources(resourcesPath_.empty() ? name : resourcesPath_ + "/" + name);
    if (!packed) return nullptr;
    return packed->SharedObject();
}

void StorageManager::loadLocalState() {
    if (!staticModels_.empty()) return;
    if (!DataStoring::MainDirectoryExists()) SeedDataFiles();
    for (const auto& [name, type] : staticDataPaths_) {
        staticModels_.emplace_back(name, factory_.getNewModel(name, PackedDefault(name)));
    }
    // Every start begins from the packed defaults; the data files are the persisted copy of the
    // last server data.
    for (const auto& [name, type] : dynamicDataPaths_) {
        dynamicModels_.emplace_back(name, factory_.getNewModel(name, PackedDefault(name)));
    }
    PostPlayerCreation();
}

void StorageManager::SeedDataFiles() const {
    DataStoring::CreateBaseDirectory();
    for (const auto& [name, type] : dynamicDataPaths_) {
        const auto packed = PackedDefault(name);
        const bool written = packed ? DataStoring::SaveData(engine::Json(*packed), name)
                                    : DataStoring::CreateBaseFile(name);
        if (!written) {
            engine::log::Error(
                "NOT AN ERROR --> Couldn't read data from local but everything is fine "
                "(could not seed the data file " +
                name + ")");
        }
    }
}

DataModel* StorageManager::Find(const Models& models, std::string_view name) {
    for (const auto& [modelName, model] : models) {
        if (modelName == name) return model.get();
    }
    return nullptr;
}

DataModel* StorageManager::getData(std::string_view dataKey) const {
    if (DataModel* dynamic = Find(dynamicModels_, dataKey)) return dynamic;
    return Find(staticModels_, dataKey);
}

KnobsModel* StorageManager::getKnobs() const {
    return dynamic_cast<KnobsModel*>(getData("knobs"));
}

engine::Json StorageManager::EncodeInitialVersions() const {
    engine::JsonObject versions;
    for (const auto& [name, type] : dynamicDataPaths_) versions.Set(name, "1");
    versions.Set("knobs", "1");
    return engine::Json(std::move(versions));
}

void StorageManager::OnDataUpdate(const engine::Json& response) {
    const engine::Json* meta = response.Find("meta");
    const engine::Json* versions = meta != nullptr ? meta->Find("versions") : nullptr;
    if (versions == nullptr) return;
    const engine::Json* data = response.Find("data");
    std::set<std::string, std::less<>> updated;
    if (data != nullptr && data->IsObject()) {
        for (const auto& [name, value] : *data->AsObject()) {
            DataModel* model = Find(dynamicModels_, name);
            if (model != nullptr) {
                if (UpdateDynamicModel(*model, name, value, *versions)) {
                    updated.insert(name);
                } else {
                    LogEntryFailure(name);
                }
            } else if (name == "knobs" && !ParseSpecialKnobs(value)) {
                LogEntryFailure(name);
            }
        }
    }
    PostPlayerCreation();
    // Only the models this reply replaced are written: the others still hold their packed
    // defaults, which must not overwrite the server data a file kept from an earlier reply.
    for (const auto& [name, model] : dynamicModels_) {
        if (updated.contains(name)) DataStoring::SaveData(model->getPersistentData(), name);
    }
}

bool StorageManager::UpdateDynamicModel(DataModel& model, const std::string& name,
                                        const engine::Json& value, const engine::Json& versions) {
    const engine::Json* versionValue = versions.Find(name);
    if (versionValue == nullptr) return false;
    const auto version = fields::Int32(*versionValue);
    if (!version) return false;
    engine::JsonObject newData =
        value.IsObject() ? *value.AsObject() : engine::JsonObject{{name, value}};
    model.update(std::move(newData), *version);
    return true;
}

bool StorageManager::ParseSpecialKnobs(const engine::Json& newData) {
    if (!newData.IsObject()) return false;
    auto& prefs = engine::Prefs::Current();
    for (const std::string_view name : RequiredUpdatedKnobs) {
        if (const engine::Json* knob = newData.Find(name)) prefs.SetString(name, knob->Write());
    }
    return true;
}

void StorageManager::PostPlayerCreation() const {
    Player* player = App::Player();
    for (const auto& [name, model] : dynamicModels_) model->PostPlayerCreation(player);
}

}  // namespace zentorra::storage
