// Makes a journey's starting store: runs an SQL file on the data folder's preference store
// before the game first opens it, so that a journey can start from a record another writer left
// or from a damaged store.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORE SQL-FILE\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[2]);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    std::ostringstream sql;
    sql << file.rdbuf();
    sqlite3* db = nullptr;
    int code = sqlite3_open(argv[1], &db);
    char* error = nullptr;
    if (code == SQLITE_OK) code = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error != nullptr ? error : sqlite3_errmsg(db));
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return code == SQLITE_OK ? 0 : 1;
}
