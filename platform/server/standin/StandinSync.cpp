#include "platform/server/standin/StandinSync.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace pstand {

namespace {

// A request of a few hundred keys; anything that inflates beyond this is not one.
constexpr size_t kMaxSyncInflated = 8 << 20;

class Database {
public:
    explicit Database(const std::string &file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        } else {
            sqlite3_busy_timeout(db_, 2000);
        }
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool Open() const { return db_ != nullptr; }
    bool Exec(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Runs the statement with the int parameters; rows counts the rows it returned.
    bool Run(const char *sql, const std::vector<int64_t> &params, int &rows) {
        rows = 0;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            return false;
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_int64(st, static_cast<int>(i + 1), params[i]);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3 *db_ = nullptr;
};

} // namespace

DocumentTasks::DocumentTasks(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool DocumentTasks::DocumentExists(int32_t document, std::string &error) const {
    Database db(file_, SQLITE_OPEN_READONLY);
    int rows = 0;
    if (!db.Open() || !db.Run("SELECT 1 FROM dok WHERE dokkeyi = ?1", {document}, rows)) {
        error = "the documents cannot be read";
        return false;
    }
    if (rows == 0)
        error = "document " + std::to_string(document) + " is not in the database";
    return rows > 0;
}

bool DocumentTasks::SetWorkflowStatus(const std::vector<int32_t> &objects, int32_t status, int &count,
                                      std::string &error) const {
    count = 0;
    Database db(file_, SQLITE_OPEN_READWRITE);
    if (!db.Open() || !db.Exec("BEGIN IMMEDIATE")) {
        error = "the database cannot be written";
        return false;
    }
    bool ok = !objects.empty();
    for (size_t i = 0; ok && i < objects.size(); ++i) {
        int found = 0, unused = 0;
        ok = db.Run("SELECT 1 FROM wob WHERE wobkeyi = ?1", {objects[i]}, found) && found > 0 &&
             db.Run("UPDATE wob SET wobstakeys = ?1 WHERE wobkeyi = ?2", {status, objects[i]}, unused);
        if (!ok)
            error = "workflow object " + std::to_string(objects[i]) + " is not in the database";
        count += ok ? 1 : 0;
    }
    if (objects.empty())
        error = "no workflow object";
    if (!ok || !db.Exec("COMMIT")) {
        db.Exec("ROLLBACK");
        count = 0;
        if (error.empty())
            error = "the status cannot be committed";
        return false;
    }
    return true;
}

bool DocumentTasks::Synchronize(const std::string &attachment, std::string &answer, std::string &summary,
                                std::string &error) const {
    answer.clear();
    summary.clear();
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxSyncInflated, rows, error))
        return false;
    std::vector<std::pair<int64_t, int64_t>> documents;
    std::vector<int64_t> variants;
    int options = 0, logins = 0, users = 0, groups = 0;
    std::string loginUser;
    bool loginPassword = false;
    bool addMissing = false, updateExisting = false;
    for (const RowSetRow &row : rows) {
        if (row.list != 2) {
            error = "the request rows belong in list 2";
            return false;
        }
        const std::string kind = LowerAscii(row.className);
        if (kind == "dokkeyobj") {
            documents.emplace_back(IntegerColumn(row, "dokkeyi"), IntegerColumn(row, "dokkavkeyi"));
        } else if (kind == "kavkeyobj") {
            variants.push_back(IntegerColumn(row, "kavkeyi"));
        } else if (kind == "synchronizedata") {
            ++options;
            addMissing = IntegerColumn(row, "addMissingDocuments") != 0;
            updateExisting = IntegerColumn(row, "updateExistingDocuments") != 0;
        } else if (kind == "vfslogindata") {
            ++logins;
            // Who the file-server login names and whether a password came along; the password
            // itself is not kept.
            for (const RowSetColumn &column : row.columns) {
                if (column.name == "vfsUser")
                    loginUser = column.text;
                else if (column.name == "vfsPassword")
                    loginPassword = !column.null && !column.text.empty();
            }
        } else if (kind == "bnukeyobj") {
            ++users;
        } else if (kind == "agrkeyobj") {
            ++groups;
        } else {
            error = "a " + row.className + " has no place in a synchronisation";
            return false;
        }
    }
    summary = "{documents " + std::to_string(documents.size()) + " variants " + std::to_string(variants.size()) +
              " options " + std::to_string(options) +
              (logins ? " login " + loginUser + (loginPassword ? " with password" : " without password") : "") +
              " users " + std::to_string(users) +
              " groups " + std::to_string(groups) + "}";
    if (documents.empty() || variants.empty() || options != 1 || logins > 1) {
        error = "a synchronisation takes documents, variants and one options row";
        return false;
    }

    Database db(file_, SQLITE_OPEN_READWRITE);
    if (!db.Open() || !db.Exec("BEGIN IMMEDIATE")) {
        error = "the database cannot be written";
        return false;
    }
    RowSetWriter out;
    std::vector<std::pair<int64_t, int64_t>> copied, updated;
    bool ok = true;
    for (const auto &[document, source] : documents) {
        int found = 0;
        ok = db.Run("SELECT 1 FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2", {document, source}, found);
        if (ok && found == 0) {
            error = "document " + std::to_string(document) + " is not in catalogue variant " + std::to_string(source);
            ok = false;
        }
        for (size_t v = 0; ok && v < variants.size(); ++v) {
            const int64_t target = variants[v];
            if (target == source)
                continue;
            int present = 0;
            ok = db.Run("SELECT 1 FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2", {document, target}, present);
            if (!ok)
                break;
            int unused = 0;
            if (present && updateExisting) {
                ok = db.Run("UPDATE dok SET (doksnei, doksnli, dokinfc) = (SELECT s.doksnei, s.doksnli, s.dokinfc "
                            "FROM dok s WHERE s.dokkeyi = ?1 AND s.dokkavkeyi = ?2) "
                            "WHERE dokkeyi = ?1 AND dokkavkeyi = ?3",
                            {document, source, target}, unused);
                updated.emplace_back(document, target);
            } else if (!present && addMissing) {
                ok = db.Run("CREATE TEMP TABLE sync_copy AS SELECT * FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2",
                            {document, source}, unused) &&
                     db.Run("UPDATE sync_copy SET dokkavkeyi = ?1", {target}, unused) &&
                     db.Run("INSERT INTO dok SELECT * FROM sync_copy", {}, unused) &&
                     db.Run("DROP TABLE sync_copy", {}, unused);
                copied.emplace_back(document, target);
            }
            if (!ok)
                error = "document " + std::to_string(document) + " cannot be synchronised";
        }
        if (!ok)
            break;
    }
    if (!ok || !db.Exec("COMMIT")) {
        db.Exec("ROLLBACK");
        if (error.empty())
            error = "the synchronisation cannot be committed";
        return false;
    }
    for (const auto &[document, variant] : copied) {
        out.BeginRow(1, "DokKeyObj");
        out.Int("dokkeyi", static_cast<int32_t>(document));
        out.Int("dokkavkeyi", static_cast<int32_t>(variant));
    }
    for (const auto &[document, variant] : updated) {
        out.BeginRow(2, "DokKeyObj");
        out.Int("dokkeyi", static_cast<int32_t>(document));
        out.Int("dokkavkeyi", static_cast<int32_t>(variant));
    }
    answer = out.Finish();
    return true;
}

} // namespace pstand
