#include "platform/server/standin/StandinDocuments.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <utility>
#include <vector>

namespace pstand {

namespace {

// A change set of one document stays far below this.
constexpr size_t kMaxDocumentsInflated = 64u << 20;

struct TableColumn {
    std::string name;
    std::string type;
    bool notNull = false;
    bool key = false;
};

// The table of a row class ("DpgData", "dpgKeyObj" -> "dpg"); empty for anything else.
std::string TableOf(const std::string &className, bool &isKey) {
    isKey = false;
    if (className.size() < 4)
        return std::string();
    std::string table = className.substr(0, 3);
    for (char &c : table) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return std::string();
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string rest = className.substr(3);
    if (rest == "KeyObj")
        isKey = true;
    else if (rest != "Data")
        return std::string();
    return table;
}

bool Columns(sqlite3 *db, const std::string &table, std::vector<TableColumn> &out) {
    out.clear();
    sqlite3_stmt *st = nullptr;
    // The name is three letters, checked by TableOf.
    if (sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        TableColumn c;
        c.name = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
        const unsigned char *type = sqlite3_column_text(st, 2);
        c.type = type ? reinterpret_cast<const char *>(type) : "";
        c.notNull = sqlite3_column_int(st, 3) != 0;
        c.key = sqlite3_column_int(st, 5) != 0;
        out.push_back(c);
    }
    sqlite3_finalize(st);
    return !out.empty();
}

const RowSetColumn *Sent(const RowSetRow &row, const std::string &name) {
    for (const RowSetColumn &c : row.columns)
        if (c.name == name)
            return &c;
    return nullptr;
}

// A column the stream left out held 0 or an empty value.
void Bind(sqlite3_stmt *st, int index, const TableColumn &column, const RowSetColumn *value) {
    const bool numeric = column.type.find("INT") != std::string::npos || column.type.find("REAL") != std::string::npos ||
                         column.type.find("NUM") != std::string::npos || column.type.find("DOUB") != std::string::npos;
    if (!value) {
        if (numeric)
            sqlite3_bind_int(st, index, 0);
        else if (column.notNull)
            sqlite3_bind_text(st, index, "", 0, SQLITE_STATIC);
        else
            sqlite3_bind_null(st, index);
        return;
    }
    switch (value->bindType) {
    case 1:
    case 2:
        sqlite3_bind_int64(st, index, value->integer);
        break;
    case 8: {
        // Kept as the database stand-in keeps dates: "YYYY-MM-DD HH:MM:SS".
        std::string date = value->text;
        if (date.size() >= 19 && date[10] == 'T')
            date = date.substr(0, 10) + " " + date.substr(11, 8);
        sqlite3_bind_text(st, index, date.data(), static_cast<int>(date.size()), SQLITE_TRANSIENT);
        break;
    }
    case 3:
    case 4:
        sqlite3_bind_double(st, index, value->real);
        break;
    case 9:
        sqlite3_bind_blob(st, index, value->text.data(), static_cast<int>(value->text.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_text(st, index, value->text.data(), static_cast<int>(value->text.size()), SQLITE_TRANSIENT);
        break;
    }
}

bool Run(sqlite3 *db, const std::string &sql, const std::vector<const TableColumn *> &columns, const RowSetRow &row,
         int &changes, std::string &error) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    for (size_t i = 0; i < columns.size(); ++i)
        Bind(st, static_cast<int>(i + 1), *columns[i], Sent(row, columns[i]->name));
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok)
        error = sqlite3_errmsg(db);
    changes = sqlite3_changes(db);
    sqlite3_finalize(st);
    return ok;
}

// What a save writes into a row besides the sent values: the version number one up and the
// date of the save. Elements and components are updated only over the version they were read
// with, so that a save never overwrites another one it has not seen.
struct Stamp {
    const char *table;
    const char *version;
    const char *date; // null: the table keeps none
    bool checked;
};

constexpr Stamp kStamps[] = {
    {"pro", "provnrs", "prodlad", true}, {"kom", "komvnrs", "komdlad", true}, {"dok", "dokvnrs", "dokdlad", false},
    {"dvf", "dvfvnrs", "dvfdlad", false}, {"vgb", "vgbvnrs", "vgbdlad", false}, {"kyp", "kypvnrs", "kypdlad", false},
    {"raf", "rafvnrs", nullptr, false},  {"ras", "rasvnrs", nullptr, false},  {"kor", "korvnrs", nullptr, false},
};

RowSetColumn &ColumnOf(RowSetRow &row, const std::string &name, int16_t bindType) {
    for (RowSetColumn &c : row.columns)
        if (c.name == name)
            return c;
    RowSetColumn added;
    added.name = name;
    added.bindType = bindType;
    row.columns.push_back(added);
    return row.columns.back();
}

// The version the row was read with (the value a checked update expects), or -1 unchecked.
int64_t StampRow(RowSetRow &row, const std::string &now) {
    bool isKey = false;
    const std::string table = TableOf(row.className, isKey);
    if (isKey || row.list == 3)
        return -1;
    for (const Stamp &stamp : kStamps) {
        if (table != stamp.table)
            continue;
        RowSetColumn &version = ColumnOf(row, stamp.version, 1);
        const int64_t read = version.null ? 0 : version.integer;
        version.integer = static_cast<int16_t>(read + 1);
        version.null = false;
        if (stamp.date) {
            RowSetColumn &date = ColumnOf(row, stamp.date, 8);
            date.bindType = 8;
            date.text = now;
            date.null = false;
        }
        return stamp.checked && row.list == 2 ? read : -1;
    }
    return -1;
}

std::string NowUtc() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// One row of a list: 1 inserts, 2 updates by the primary key (and, when readVersion is not -1,
// the version it was read with), 3 deletes by the key.
bool Apply(sqlite3 *db, const RowSetRow &row, int64_t readVersion, std::string &error) {
    bool isKey = false;
    const std::string table = TableOf(row.className, isKey);
    std::vector<TableColumn> columns;
    if (table.empty() || isKey != (row.list == 3) || !Columns(db, table, columns)) {
        error = "a " + row.className + " has no place in list " + std::to_string(row.list);
        return false;
    }
    for (const RowSetColumn &sent : row.columns) {
        bool known = false;
        for (const TableColumn &c : columns)
            known = known || (c.name == sent.name && (!isKey || c.key));
        if (!known) {
            error = "table " + table + " has no column " + sent.name;
            return false;
        }
    }
    std::vector<const TableColumn *> binds;
    std::string sql, where;
    for (const TableColumn &c : columns)
        if (c.key) {
            where += std::string(where.empty() ? " WHERE " : " AND ") + c.name + " = ?";
        }
    int changes = 0;
    if (row.list == 1) {
        std::string names, marks;
        for (const TableColumn &c : columns) {
            names += (binds.empty() ? "" : ", ") + c.name;
            marks += binds.empty() ? "?" : ", ?";
            binds.push_back(&c);
        }
        sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    } else {
        if (row.list == 2) {
            sql = "UPDATE " + table + " SET ";
            for (const TableColumn &c : columns)
                if (!c.key) {
                    sql += (binds.empty() ? "" : ", ") + c.name + " = ?";
                    binds.push_back(&c);
                }
        } else {
            sql = "DELETE FROM " + table;
        }
        if (where.empty()) {
            error = "table " + table + " has no primary key";
            return false;
        }
        sql += where;
        for (const TableColumn &c : columns)
            if (c.key)
                binds.push_back(&c);
        if (readVersion >= 0)
            for (const Stamp &stamp : kStamps)
                if (table == stamp.table)
                    sql += std::string(" AND ") + stamp.version + " = " + std::to_string(readVersion);
    }
    if (!Run(db, sql, binds, row, changes, error)) {
        error = row.className + ": " + error;
        return false;
    }
    // A changed row that is gone was deleted by someone else: nothing to save it over. One
    // whose version moved on was saved by someone else since it was read.
    if (row.list == 2 && changes == 0) {
        error = row.className + (readVersion >= 0 ? " is not in the database in the version it was read in"
                                                  : " is not in the database");
        return false;
    }
    return true;
}

} // namespace

DocumentSaver::DocumentSaver(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool DocumentSaver::Save(int32_t document, int32_t variant, const std::string &attachment, std::string &answer,
                         std::string &error) const {
    answer.clear();
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxDocumentsInflated, rows, error))
        return false;
    if (document == 0 || variant == 0) {
        error = "no document";
        return false;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        error = "the database cannot be opened";
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        error = "the database is busy";
    const std::string now = NowUtc();
    std::vector<int64_t> readVersions;
    for (RowSetRow &row : rows)
        readVersions.push_back(StampRow(row, now));
    // Deleted keys first, so a new row may take the key of a deleted one.
    for (uint16_t list : {uint16_t(3), uint16_t(2), uint16_t(1)})
        for (size_t i = 0; ok && i < rows.size(); ++i)
            if (rows[i].list == list)
                ok = Apply(db, rows[i], readVersions[i], error);
    if (ok)
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The lists as saved: every value as it came but the versions and dates of the save.
    if (ok) {
        RowSetWriter out;
        for (const RowSetRow &row : rows) {
            out.BeginRow(row.list, row.className);
            for (const RowSetColumn &column : row.columns)
                out.Sent(column);
        }
        answer = out.Finish();
    }
    return ok;
}

} // namespace pstand
