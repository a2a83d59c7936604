#include "app/storage/DataModel.h"

namespace zentorra::storage {

DefaultModel::DefaultModel(std::shared_ptr<engine::JsonObject> data)
    : mainDataSource(std::move(data)) {}

std::string DefaultModel::getVersion() const {
    if (!mainDataSource) return "0";
    const engine::Json* version = mainDataSource->Find("version");
    if (version == nullptr) return "0";
    return std::string(version->Text().value_or("0"));
}

void DefaultModel::update(engine::JsonObject newData, std::int32_t version) {
    mainDataSource = std::make_shared<engine::JsonObject>(std::move(newData));
    StampVersion(version);
}

std::optional<engine::Json> DefaultModel::getPersistentData() const {
    if (!mainDataSource) return std::nullopt;
    return engine::Json(*mainDataSource);
}

void DefaultModel::StampVersion(std::int32_t version) {
    if (!mainDataSource) mainDataSource = std::make_shared<engine::JsonObject>();
    mainDataSource->Set("version", version);
}

void SpecialsModel::update(engine::JsonObject newData, std::int32_t version) {
    if (!mainDataSource) mainDataSource = std::make_shared<engine::JsonObject>();
    mainDataSource->Set("specials", engine::Json(std::move(newData)));
    StampVersion(version);
}

}  // namespace zentorra::storage
