#pragma once
// JSON data files under the app's data path ("config_files/<name>.txt"), with read-only defaults
// packed with the app ("data/<name>"). Never throws: failures are logged and answered with
// nothing or false.

#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace zentorra::storage {

class DataStoring {
public:
    static bool MainDirectoryExists();
    static void CreateBaseDirectory();
    // Writes {"version":0} as the file of that name.
    static bool CreateBaseFile(const std::string& fileName);
    // The packed default, when it is a JSON object.
    static std::optional<engine::Json> LoadFromResources(const std::string& file);
    // The local file, when it is a JSON object.
    static std::optional<engine::Json> LoadData(const std::string& file);
    // Replaces the local file with the object's text, atomically: a failed write leaves the old
    // file as it was. False for nothing and on any failure.
    static bool SaveData(const std::optional<engine::Json>& data, const std::string& file);
    // Moves an unreadable local file to "<name>.txt.corrupt-<timestamp>" so that a fresh one can
    // be written without losing it; false when there is no such file or it could not be moved.
    static bool KeepAside(const std::string& file);
};

}  // namespace zentorra::storage
