#pragma once
// A storage manager's world: the app fixture's data folder, a packed-resource root of the
// test's own, and helpers to write packed defaults and read the data files back.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppTestSupport.h"
#include "app/storage/DataModel.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"

namespace zentorra::testing {

class StorageFixture : public AppFixture {
protected:
    StorageFixture() { engine::Resources::SetRoot(resources_.Path()); }
    ~StorageFixture() override { engine::Resources::SetRoot({}); }

    void WritePacked(const std::string& name, std::string_view text) const {
        const std::filesystem::path file = resources_.Path() / "data" / name;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::Files::WriteAtomic(file, text));
    }

    static std::filesystem::path DataFile(const std::string& name) {
        return engine::Files::DataPath() / "config_files" / (name + ".txt");
    }
    static std::optional<std::string> DataFileText(const std::string& name) {
        return engine::Files::ReadText(DataFile(name));
    }

    // A manager of the blackjack product's shape: the knobs, and "specials" as its own model.
    static std::unique_ptr<storage::StorageManager> MakeManager(std::string resourcesPath = "") {
        auto manager = std::make_unique<storage::StorageManager>(std::move(resourcesPath));
        manager->initialize({{"knobs", storage::MakeModel<storage::KnobsModel>()}},
                            {{"specials", storage::MakeModel<storage::SpecialsModel>()}});
        return manager;
    }

    static engine::Json J(std::string_view text) { return *engine::Json::Parse(text); }

private:
    engine::test::TempDir resources_;
};

}  // namespace zentorra::testing
