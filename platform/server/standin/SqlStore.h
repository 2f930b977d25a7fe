// The database file as the stand-in's services read and write it: a connection that holds one
// write transaction until it is committed, and query rows written into a row set by the columns'
// declared types.
#pragma once

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StoreStatement.h"
#include "platform/sys/Utf8.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

class SqlStore {
public:
    SqlStore(const std::string &file, bool write) {
        if (sqlite3_open_v2(file.c_str(), &db_, write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 2000);
        if (write && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
        open_ = write;
    }
    // An open transaction not committed is rolled back.
    ~SqlStore() {
        if (db_ && open_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    SqlStore(const SqlStore &) = delete;
    SqlStore &operator=(const SqlStore &) = delete;

    bool Open() const { return db_ != nullptr; }
    sqlite3 *Get() const { return db_; }

    bool Commit() {
        open_ = false;
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    bool Exec(const std::string &sql, const std::vector<int64_t> &params = {}) {
        StoreStatement st(db_, sql, params);
        while (st.Step()) {
        }
        return !st.Failed();
    }
    // The first column of the first row; false when there is none or the statement fails.
    bool Single(const std::string &sql, const std::vector<int64_t> &params, int64_t &value) {
        StoreStatement st(db_, sql, params);
        if (!st.Step())
            return false;
        value = st.Int(0);
        return true;
    }
    bool Exists(const std::string &sql, const std::vector<int64_t> &params) {
        int64_t unused = 0;
        return Single(sql, params, unused);
    }
    // The first column of every row.
    bool Column(const std::string &sql, const std::vector<int64_t> &params, std::vector<int64_t> &values) {
        values.clear();
        StoreStatement st(db_, sql, params);
        while (st.Step())
            values.push_back(st.Int(0));
        return !st.Failed();
    }

    // The rows the where clause selects inserted again with the changes the sets make (the texts
    // are this file's own; the values are bound).
    bool CopyRows(const std::string &table, const std::string &where, const std::vector<int64_t> &whereParams,
                  const std::string &sets, const std::vector<int64_t> &setParams) {
        const bool ok =
            Exec("CREATE TEMP TABLE elws_rows AS SELECT * FROM " + table + " WHERE " + where, whereParams) &&
            Exec("UPDATE elws_rows SET " + sets, setParams) &&
            Exec("INSERT INTO " + table + " SELECT * FROM elws_rows");
        Exec("DROP TABLE IF EXISTS elws_rows");
        return ok;
    }

    // The rows of a query as rows of the class, each column in the bind type its declared type
    // asks for; a null value is left out (the client keeps its empty value).
    bool WriteRows(RowSetWriter &out, uint16_t list, const std::string &className, const std::string &sql,
                   const std::vector<int64_t> &params) {
        StoreStatement st(db_, sql, params);
        while (st.Step()) {
            out.BeginRow(list, className);
            sqlite3_stmt *row = st.Get();
            for (int i = 0; i < sqlite3_column_count(row); ++i) {
                if (sqlite3_column_type(row, i) == SQLITE_NULL)
                    continue;
                const std::string name = sqlite3_column_name(row, i);
                const char *declared = sqlite3_column_decltype(row, i);
                const std::string type = declared ? declared : "";
                if (type == "NUMBER(5)") {
                    out.Short(name, static_cast<int16_t>(sqlite3_column_int(row, i)));
                } else if (type.rfind("NUMBER", 0) == 0) {
                    out.Int(name, sqlite3_column_int(row, i));
                } else if (type == "FLOAT") {
                    out.Double(name, sqlite3_column_double(row, i));
                } else if (type == "BLOB") {
                    const void *bytes = sqlite3_column_blob(row, i);
                    out.Bytes(name, std::string(static_cast<const char *>(bytes),
                                                static_cast<size_t>(sqlite3_column_bytes(row, i))));
                } else if (type == "DATE") {
                    std::string text = reinterpret_cast<const char *>(sqlite3_column_text(row, i));
                    if (text.size() >= 19 && text[10] == ' ')
                        text = text.substr(0, 10) + "T" + text.substr(11, 8) + "Z";
                    out.DateTime(name, text);
                } else {
                    out.WideText(name, psys::Utf8ToUtf16(reinterpret_cast<const char *>(sqlite3_column_text(row, i))));
                }
            }
        }
        return !st.Failed();
    }

private:
    sqlite3 *db_ = nullptr;
    bool open_ = false;
};

} // namespace pstand
