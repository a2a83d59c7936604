#include "app/storage/DataStoring.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/time/Clock.h"

namespace zentorra::storage {
namespace {

constexpr const char* kFolder = "config_files";
constexpr const char* kExtension = ".txt";
constexpr const char* kPackedFolder = "data/";

std::filesystem::path Folder() {
    return engine::Files::DataPath() / kFolder;
}

// The local file of a name; nothing for a name that would leave the folder.
std::optional<std::filesystem::path> LocalFile(const std::string& name) {
    if (!engine::Files::IsSafeRelativeName(name)) return std::nullopt;
    return Folder() / (name + kExtension);
}

std::string KindOf(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory) return "FileNotFoundException";
    if (error == std::errc::permission_denied) return "UnauthorizedAccessException";
    return "IOException";
}

}  // namespace

bool DataStoring::MainDirectoryExists() {
    return engine::Files::DirectoryExists(Folder());
}

void DataStoring::CreateBaseDirectory() {
    if (!MainDirectoryExists()) engine::Files::CreateDirectories(Folder());
}

bool DataStoring::CreateBaseFile(const std::string& fileName) {
    return SaveData(engine::Json(engine::JsonObject{{"version", 0}}), fileName);
}

std::optional<engine::Json> DataStoring::LoadFromResources(const std::string& file) {
    const std::string path = kPackedFolder + file;
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::log::Warning("Data Storing. Couldn't find file " + path);
        return std::nullopt;
    }
    auto document = engine::Json::Parse(*text);
    if (!document) return std::nullopt;
    if (!document->IsObject()) {
        engine::log::Warning("Data Storing.LoadFromResourcers(\"" + file +
                             "\"). Error: InvalidCastException");
        return std::nullopt;
    }
    return document;
}

std::optional<engine::Json> DataStoring::LoadData(const std::string& file) {
    const auto path = LocalFile(file);
    if (!path) {
        engine::log::Warning("Data Storing.LoadData(). Error: ArgumentException");
        return std::nullopt;
    }
    std::error_code error;
    const auto text = engine::Files::ReadText(*path, &error);
    if (!text) {
        engine::log::Warning(
            "Data Storing.LoadData(). Error: " +
            KindOf(error ? error : std::make_error_code(std::errc::no_such_file_or_directory)));
        return std::nullopt;
    }
    auto document = engine::Json::Parse(*text);
    if (!document) return std::nullopt;
    if (!document->IsObject()) {
        engine::log::Warning("Data Storing.LoadData(). Error: InvalidCastException");
        return std::nullopt;
    }
    return document;
}

bool DataStoring::SaveData(const std::optional<engine::Json>& data, const std::string& file) {
    if (!data) return false;
    const auto path = LocalFile(file);
    if (!path) {
        engine::log::Warning("Data Storing.writeDataToFile(). Error: ArgumentException");
        return false;
    }
    if (!engine::Files::DirectoryExists(path->parent_path())) {
        engine::log::Warning("Data Storing.writeDataToFile(). Error: DirectoryNotFoundException");
        return false;
    }
    std::error_code error;
    if (!engine::Files::WriteAtomic(*path, data->Write(), &error)) {
        engine::log::Warning("Data Storing.writeDataToFile(). Error: " + KindOf(error));
        return false;
    }
    return true;
}

bool DataStoring::KeepAside(const std::string& file) {
    const auto path = LocalFile(file);
    if (!path || !engine::Files::Exists(*path)) return false;
    const std::string stamp = engine::Clock::Current().UtcNow().Format("yyyyMMdd-HHmmss");
    std::filesystem::path kept = path->string() + ".corrupt-" + stamp;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(kept, error); ++n) {
        kept = fmt::format("{}.corrupt-{}-{}", path->string(), stamp, n);
    }
    std::filesystem::rename(*path, kept, error);
    if (error) {
        engine::log::Warning("Data Storing.KeepAside(). Error: " + KindOf(error));
        return false;
    }
    engine::log::Warning("Data Storing: the unreadable " + path->filename().string() +
                         " was kept as " + kept.filename().string());
    return true;
}

}  // namespace zentorra::storage
