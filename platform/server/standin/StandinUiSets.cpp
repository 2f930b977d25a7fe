#include "platform/server/standin/StandinUiSets.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/TextCodec.h"

#include <sqlite3.h>

#include <utility>

namespace pstand {

UiSetTable::UiSetTable(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool UiSetTable::RowSet(int16_t type, std::string &out, int32_t &count) const {
    out.clear();
    count = 0;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db,
                                 "SELECT uickeyi, uicbezc, uictyps, uicdlad, uicuicb FROM uic WHERE uictyps = ?1 "
                                 "ORDER BY uickeyi",
                                 -1, &st, nullptr) == SQLITE_OK;
    RowSetWriter rows;
    if (ok)
        sqlite3_bind_int(st, 1, type);
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto text = [&](int column) {
            const unsigned char *value = sqlite3_column_text(st, column);
            return value ? std::string(reinterpret_cast<const char *>(value)) : std::string();
        };
        rows.BeginRow(2, "UicData");
        rows.Int("uickeyi", sqlite3_column_int(st, 0));
        const std::string name = text(1);
        if (!name.empty())
            rows.WideText("uicbezc", psql::Utf8ToUtf16(name));
        rows.Short("uictyps", static_cast<int16_t>(sqlite3_column_int(st, 2)));
        // Stored as "YYYY-MM-DD HH:MM:SS".
        std::string date = text(3);
        if (date.size() == 10)
            date += " 00:00:00";
        if (date.size() >= 19)
            rows.DateTime("uicdlad", date.substr(0, 10) + "T" + date.substr(11, 8) + "Z");
        const void *blob = sqlite3_column_blob(st, 4);
        const int bytes = sqlite3_column_bytes(st, 4);
        if (blob && bytes > 0)
            rows.Bytes("uicuicb", std::string(static_cast<const char *>(blob), static_cast<size_t>(bytes)));
        ++count;
    }
    ok = ok && rc == SQLITE_DONE;
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (ok)
        out = rows.Finish();
    return ok;
}

} // namespace pstand
