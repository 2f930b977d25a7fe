/*
 * Copies measured areas into the ratings of the elements on a document's pages, inside one write
 * transaction on a connection opened for that call. The document is looked up first, so a wrong
 * document or variant is told apart from a document without matching elements, which succeeds with
 * a count of 0. Each later step runs only if the earlier ones succeeded, and a failure ends in a
 * rollback.
 */
#include "platform/server/standin/StandinRatings.h"

#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <initializer_list>

namespace pstand {

namespace {

// Binds params in order to ?1, ?2 and so on, and runs the statement to its end. found tells
// whether there was at least one row. True means that the statement completed, even without a row.
bool Run(sqlite3 *db, const char *sql, std::initializer_list<int64_t> params, int64_t *first = nullptr,
         bool *found = nullptr) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    int at = 1;
    for (int64_t value : params)
        sqlite3_bind_int64(st, at++, value);
    int rc = sqlite3_step(st);
    if (found)
        *found = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW && first)
        *first = sqlite3_column_int64(st, 0);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

} // namespace

RatingService::RatingService(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool RatingService::UpdateRatings(int32_t document, int32_t variant, int32_t &rated, std::string &error) const {
    rated = 0;
    sqlite3 *db = nullptr;
    // Opened without the create flag, so a wrong path fails instead of leaving an empty database
    // behind. SQLite may hand out a handle even when opening fails, so it is closed in that case
    // too.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        error = "the database cannot be opened";
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    // Takes the write lock before the lookup, waiting up to 2000 ms for another writer. The
    // document's pages therefore cannot change between the lookup and the update.
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    bool found = false;
    if (ok)
        ok = Run(db, "SELECT dokkeyi FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2", {document, variant}, nullptr,
                 &found);
    if (ok && !found)
        error = "document " + std::to_string(document) + " is not in variant " + std::to_string(variant);
    else if (!ok)
        error = "the document cannot be read";
    ok = ok && found;
    if (ok) {
        // Two page ranges overlap when each starts no later than the other ends. For a document on
        // pages 10 to 13, an element on 8 to 10 is rated and one on 14 to 15 is not.
        ok = Run(db,
                 "UPDATE pro SET proraaf = proaraf, prorarf = proarrf WHERE prokavkeyi = ?2 AND prodels = 0 AND "
                 "prokatkeyi = (SELECT dokkatkeyi FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2) AND "
                 "prosnei <= (SELECT doksnli FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2) AND "
                 "prosnli >= (SELECT doksnei FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2)",
                 {document, variant});
        if (!ok)
            error = "the elements cannot be rated";
        else
            rated = sqlite3_changes(db);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Also ends the transaction of an unknown document. If BEGIN itself failed there is nothing to
    // roll back, and the result is ignored.
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

} // namespace pstand
