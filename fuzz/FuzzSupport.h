#pragma once
// What the fuzz targets that start the app share: a data folder of the run's own, removed at
// exit, and a check that stops the run where an invariant breaks.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/Files.h"

namespace fuzzsupport {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

struct DataFolder {
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brevanto-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
        engine::Files::SetDataPath(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace fuzzsupport
