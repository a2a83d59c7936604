#pragma once
// The registry of data-model classes by name: a registered name makes its class, any other name
// a DefaultModel over the data.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/storage/DataModel.h"

namespace zentorra::storage {

// Makes one model class from its data object (which may be missing).
using ModelType = std::function<std::unique_ptr<DataModel>(std::shared_ptr<engine::JsonObject>)>;

template <class Model>
ModelType MakeModel() {
    return [](std::shared_ptr<engine::JsonObject> data) -> std::unique_ptr<DataModel> {
        return std::make_unique<Model>(std::move(data));
    };
}

// Model names with their classes, in the order the models are built.
using DataPaths = std::vector<std::pair<std::string, ModelType>>;

class ModelFactory {
public:
    // False, with an error logged, for a name that is already registered; the first class stays.
    bool AddDataType(const std::string& key, ModelType type);
    std::unique_ptr<DataModel> getNewModel(const std::string& type,
                                           std::shared_ptr<engine::JsonObject> data) const;

private:
    std::map<std::string, ModelType, std::less<>> dataDefinitions;
};

}  // namespace zentorra::storage
