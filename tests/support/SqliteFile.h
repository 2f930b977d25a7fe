// Statements and queries run straight on a database file, beside the code under test.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace testsupport {

namespace sqlitefile {

// The connection of the last file used, kept open: opening parses the whole schema, which costs
// more than most statements. Statements run in autocommit, so the idle connection holds no lock.
// While it is open its file cannot be replaced under the same inode, so a file copied or made
// anew at the path is seen as another file.
struct Kept {
    sqlite3 *db = nullptr;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;

    ~Kept() { Close(); }
    void Close() {
        sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
    }
};

inline Kept &Last() {
    thread_local Kept kept;
    return kept;
}

// The kept connection to the file, opened when needed; null when the file is not there (the
// caller opens it as before, so that a missing file behaves as it always did).
inline sqlite3 *Open(const std::string &path) {
    Kept &kept = Last();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        kept.Close();
        return nullptr;
    }
    if (kept.db && kept.path == path && kept.device == info.st_dev && kept.inode == info.st_ino)
        return kept.db;
    kept.Close();
    if (sqlite3_open_v2(path.c_str(), &kept.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        kept.Close();
        return nullptr;
    }
    kept.path = path;
    kept.device = info.st_dev;
    kept.inode = info.st_ino;
    return kept.db;
}

// A connection for one call: the kept one, or a fresh one that the guard closes.
class Use {
public:
    explicit Use(const std::string &path) : m_db(Open(path)) {
        if (!m_db && sqlite3_open(path.c_str(), &m_own) == SQLITE_OK)
            m_db = m_own;
    }
    ~Use() {
        // A statement list that stopped inside a transaction: roll back, as closing did.
        if (m_db && !m_own && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_own);
    }
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;
    sqlite3 *Db() const { return m_db; }

private:
    sqlite3 *m_own = nullptr;
    sqlite3 *m_db = nullptr;
};

} // namespace sqlitefile

// Closes the kept connection; fixtures call it before they remove their database file.
inline void CloseSqlFile() {
    sqlitefile::Last().Close();
}

// Runs statements on a database file directly.
inline void RunSql(const std::string &path, const std::string &sql) {
    sqlitefile::Use file(path);
    ASSERT_NE(file.Db(), nullptr) << "cannot open " << path;
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(file.Db(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

// The first column of the first row as text; empty without one.
inline std::string QueryText(const std::string &path, const std::string &sql) {
    sqlitefile::Use file(path);
    std::string value;
    if (file.Db()) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(file.Db(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    return value;
}

// Every row of the result, its columns as texts ("0" for null).
inline std::vector<std::vector<std::string>> QueryRows(const std::string &path, const std::string &sql) {
    sqlitefile::Use file(path);
    std::vector<std::vector<std::string>> out;
    if (file.Db()) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(file.Db(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<std::string> values;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const unsigned char *text = sqlite3_column_text(stmt, c);
                    values.push_back(text ? reinterpret_cast<const char *>(text) : "0");
                }
                out.push_back(values);
            }
        sqlite3_finalize(stmt);
    }
    return out;
}

} // namespace testsupport
