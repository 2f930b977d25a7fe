// Statements and queries run straight on a database file, beside the code under test.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace testsupport {

// Runs statements on a database file directly.
inline void RunSql(const std::string &path, const std::string &sql) {
    sqlite3 *file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(file);
}

// The first column of the first row as text; empty without one.
inline std::string QueryText(const std::string &path, const std::string &sql) {
    sqlite3 *file = nullptr;
    std::string value;
    if (sqlite3_open(path.c_str(), &file) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(file, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(file);
    return value;
}

// Every row of the result, its columns as texts ("0" for null).
inline std::vector<std::vector<std::string>> QueryRows(const std::string &path, const std::string &sql) {
    std::vector<std::vector<std::string>> out;
    sqlite3 *file = nullptr;
    if (sqlite3_open(path.c_str(), &file) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(file, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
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
    sqlite3_close(file);
    return out;
}

} // namespace testsupport
