#include "app/storage/ModelFactory.h"

#include "engine/log/Log.h"

namespace zentorra::storage {

bool ModelFactory::AddDataType(const std::string& key, ModelType type) {
    if (!dataDefinitions.emplace(key, std::move(type)).second) {
        engine::log::Error("ModelFactory: the data type " + key + " is already registered");
        return false;
    }
    return true;
}

std::unique_ptr<DataModel> ModelFactory::getNewModel(
    const std::string& type, std::shared_ptr<engine::JsonObject> data) const {
    const auto found = dataDefinitions.find(type);
    if (found == dataDefinitions.end()) return std::make_unique<DefaultModel>(std::move(data));
    return found->second(std::move(data));
}

}  // namespace zentorra::storage
