#include "platform/server/standin/StandinWorkflow.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/StandinParams.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sys/Utf8.h"

#include <sqlite3.h>

#include <set>
#include <utility>

namespace pstand {

namespace {

// The limit UpdateWorkflow hands to ReadAttachedRowSet: 8 << 20 is 8,388,608.
constexpr size_t kMaxWorkflowInflated = 8 << 20;
// FolderDocuments follows only ohz rows that carry this value in ohztyps.
constexpr int32_t kWorkflowDocumentType = 150;

// Owns one SQLite connection for the length of a call. Open must be checked before a statement is
// run, since a failed open leaves a null handle.
class WorkflowDb {
public:
    WorkflowDb(const std::string &file, bool write) {
        // Neither mode includes SQLITE_OPEN_CREATE, so a missing file is a failure and not a new
        // empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it has to be closed.
            // The null set afterwards makes Open false and turns the destructor's close into a
            // no-op.
            sqlite3_close(db_);
            db_ = nullptr;
        } else {
            // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
            sqlite3_busy_timeout(db_, 2000);
        }
    }
    ~WorkflowDb() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    WorkflowDb(const WorkflowDb &) = delete;
    WorkflowDb &operator=(const WorkflowDb &) = delete;

    bool Open() const { return db_ != nullptr; }
    bool Exec(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The statement with its parameters (numbers, or texts where given); each result row handed
    // to row.
    template <class Row>
    bool Run(const char *sql, const std::vector<int64_t> &numbers, const std::vector<std::string> &texts, Row row) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            return false;
        // Numbers take the first indexes and texts follow, whatever order the SQL mentions them
        // in. With two numbers and one text, the text is ?3.
        int index = 1;
        for (int64_t n : numbers)
            sqlite3_bind_int64(st, index++, n);
        // An empty text is stored as NULL, which is how a missing due date reaches the table.
        for (const std::string &t : texts)
            if (t.empty())
                sqlite3_bind_null(st, index++);
            else
                sqlite3_bind_text(st, index++, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        int rc = SQLITE_ROW;
        // Rows are handed over as they are read, so a later error returns false after some
        // callbacks have already run. Callers must then discard what they gathered.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            row(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }
    bool Run(const char *sql, const std::vector<int64_t> &numbers, const std::vector<std::string> &texts = {}) {
        return Run(sql, numbers, texts, [](sqlite3_stmt *) {});
    }
    // Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, so it has to be
    // read before the next one runs.
    int Changes() const { return sqlite3_changes(db_); }

private:
    sqlite3 *db_ = nullptr;
};

// The first column of that name wins. A missing one also gives 0, so only present tells it from a
// stored 0.
int64_t Column(const RowSetRow &row, const std::string &name, bool &present) {
    for (const RowSetColumn &column : row.columns)
        if (column.name == name) {
            present = true;
            return column.integer;
        }
    present = false;
    return 0;
}

// A day such as "2030-01-31" becomes "2030-01-31 00:00:00". An empty one stays empty, so that Run
// binds NULL and not a lone time.
std::string DueText(const std::string &due) {
    return due.empty() ? std::string() : due + " 00:00:00";
}

} // namespace

WorkflowServices::WorkflowServices(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

// Names are compared exactly. WorkflowCall takes an operation it does not name as
// getDokFolderGroupDoks, so one added here needs its own branch there.
bool WorkflowServices::Serves(const std::string &service, const std::string &operation) {
    if (service == "WorkflowExtService")
        return operation == "initWorkflowGeneric" || operation == "updateWorkflow";
    if (service == "SearchfolderService")
        return operation == "getDokFolderGroupsAllVariants" || operation == "getDokFolderDoks" ||
               operation == "getDokFolderGroupDoks";
    return service == "WebPreviewService" && operation == "getPreviewURL";
}

// Adds one wob row per pair of object and variant key, all with the same type, status, time plan
// and due date.
bool WorkflowServices::InitWorkflow(const std::vector<int32_t> &keys, int32_t type, int32_t status, int32_t timePlan,
                                    const std::string &due, int32_t &created, std::string &error) const {
    created = 0;
    if (keys.empty() || keys.size() % 2 != 0) {
        error = "objectKeys must hold object and variant keys in pairs";
        return false;
    }
    WorkflowDb db(file_, true);
    // IMMEDIATE takes the write lock before MAX(wobkeyi) is read. With a plain BEGIN another
    // writer could use the same next key in between.
    if (!db.Open() || !db.Exec("BEGIN IMMEDIATE")) {
        error = "the database cannot be written";
        return false;
    }
    int64_t plan = 0, next = 0;
    // A time plan without a zpl row is no error: the callback never runs and plan stays 0. In an
    // empty wob table the first key is 1.
    bool ok = db.Run("SELECT zplabpkeyi FROM zpl WHERE zplkeyi = ?1", {timePlan}, {}, [&](sqlite3_stmt *st) {
        plan = sqlite3_column_int64(st, 0);
    }) && db.Run("SELECT COALESCE(MAX(wobkeyi), 0) + 1 FROM wob", {}, {}, [&](sqlite3_stmt *st) {
        next = sqlite3_column_int64(st, 0);
    });
    // With a highest key of 41 and keys {10, 1, 11, 2}, this stores row 42 for object 10 in
    // variant 1 and row 43 for object 11 in variant 2, and created ends at 2.
    for (size_t i = 0; ok && i < keys.size(); i += 2, ++next, ++created)
        ok = db.Run("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi, "
                    "wobdfsd) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                    {next, plan, status, timePlan, keys[i], type, keys[i + 1]}, {DueText(due)});
    // A failed COMMIT can leave the transaction open, so it is rolled back like a failed insert,
    // and the count returns to 0 because nothing was kept.
    if (!ok || !db.Exec("COMMIT")) {
        db.Exec("ROLLBACK");
        created = 0;
        error = "the workflow objects cannot be stored";
        return false;
    }
    return true;
}

// Sets the status from each attached row and the one due date on all of them. An empty due date
// clears the stored one.
bool WorkflowServices::UpdateWorkflow(const std::string &attachment, const std::string &due, int32_t &updated,
                                      std::string &error) const {
    updated = 0;
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxWorkflowInflated, rows, error))
        return false;
    WorkflowDb db(file_, true);
    if (!db.Open() || !db.Exec("BEGIN IMMEDIATE")) {
        error = "the database cannot be written";
        return false;
    }
    bool ok = true;
    for (const RowSetRow &row : rows) {
        bool hasKey = false, hasStatus = false;
        const int64_t key = Column(row, "wobkeyi", hasKey), status = Column(row, "wobstakeys", hasStatus);
        // Rows of other lists are passed over before the column check, so they may lack the key
        // and status.
        if (row.list != 1)
            continue;
        if (!hasKey || !hasStatus) {
            error = "a " + row.className + " row is no workflow object";
            ok = false;
            break;
        }
        // An UPDATE that matches no row still succeeds in SQLite; only the change count shows that
        // the key is unknown. One such key undoes the whole batch.
        ok = db.Run("UPDATE wob SET wobstakeys = ?1, wobdfsd = ?3 WHERE wobkeyi = ?2", {status, key}, {DueText(due)}) &&
             db.Changes() == 1;
        if (!ok) {
            error = "workflow object " + std::to_string(key) + " is not in the database";
            break;
        }
        ++updated;
    }
    // An attachment without a single row in list 1 is refused, not answered with a count of 0.
    if (ok && updated == 0) {
        error = "no workflow object";
        ok = false;
    }
    if (!ok || !db.Exec("COMMIT")) {
        db.Exec("ROLLBACK");
        updated = 0;
        // The loop has already named its own reason; the text is still empty here when the COMMIT
        // failed.
        if (error.empty())
            error = "the workflow objects cannot be committed";
        return false;
    }
    return true;
}

bool WorkflowServices::FolderGroups(int32_t requestId, int32_t hierarchy, std::string &answer, std::string &error) {
    WorkflowDb db(file_, false);
    RowSetWriter rows;
    const bool ok =
        db.Open() &&
        db.Run("SELECT thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi FROM thr WHERE thrhirkeyi = "
               "?1 ORDER BY thrkeyi",
               {hierarchy}, {}, [&](sqlite3_stmt *st) {
                   rows.BeginRow(1, "ThrData");
                   rows.Int("thrkeyi", sqlite3_column_int(st, 0));
                   rows.Int("thrthrkeyi", sqlite3_column_int(st, 1));
                   const auto *name = sqlite3_column_text(st, 2);
                   rows.WideText("thrbezc",
                                 psys::Utf8ToUtf16(std::string(name ? reinterpret_cast<const char *>(name) : "")));
                   rows.Int("thrhirkeyi", sqlite3_column_int(st, 3));
               });
    if (!ok) {
        error = "the threading trees cannot be read";
        return false;
    }
    // Recorded only after a successful read, even one without rows. A later request for the same
    // hierarchy replaces the entry: once request 8 has loaded hierarchy 3, request 7 can no longer
    // list its documents.
    requests_[hierarchy] = requestId;
    answer = rows.Finish();
    return true;
}

// A node other than 0 selects the documents of that one folder, and 0 those of the whole
// hierarchy.
bool WorkflowServices::FolderDocuments(int32_t requestId, int32_t hierarchy, int32_t node, int32_t variant,
                                       std::string &answer, std::string &error) const {
    WorkflowDb db(file_, false);
    if (!db.Open()) {
        error = "the search folders cannot be read";
        return false;
    }
    // The folder's own hierarchy replaces the argument, because requests_ is keyed by hierarchy.
    // For an unknown node the argument stays as it was and is what gets looked up.
    if (node != 0 && !db.Run("SELECT thrhirkeyi FROM thr WHERE thrkeyi = ?1", {node}, {},
                             [&](sqlite3_stmt *st) { hierarchy = sqlite3_column_int(st, 0); })) {
        error = "the threading trees cannot be read";
        return false;
    }
    const auto load = requests_.find(hierarchy);
    if (load == requests_.end() || load->second != requestId) {
        error = "request " + std::to_string(requestId) + " did not load the folders of hierarchy " +
                std::to_string(hierarchy);
        return false;
    }
    RowSetWriter rows;
    std::set<int32_t> seen;
    // Both forms take the same three parameters, with ?1 as the folder or the hierarchy. DISTINCT
    // lists a document once even when it lies in several folders.
    const char *sql = node != 0 ? "SELECT DISTINCT dokkeyi FROM ohz, dok WHERE ohzhirkeyi = ?1 AND ohztyps = ?2 AND "
                                  "ohzvarkeyi = ?3 AND dokkeyi = ohzobjkeyi AND dokkavkeyi = ?3 ORDER BY dokkeyi"
                                : "SELECT DISTINCT dokkeyi FROM thr, ohz, dok WHERE thrhirkeyi = ?1 AND ohzhirkeyi = "
                                  "thrkeyi AND ohztyps = ?2 AND ohzvarkeyi = ?3 AND dokkeyi = ohzobjkeyi AND "
                                  "dokkavkeyi = ?3 ORDER BY dokkeyi";
    if (!db.Run(sql, {node != 0 ? node : hierarchy, kWorkflowDocumentType, variant}, {}, [&](sqlite3_stmt *st) {
            rows.BeginRow(1, "DokKeyObj");
            rows.Int("dokkeyi", sqlite3_column_int(st, 0));
            rows.Int("dokkavkeyi", variant);
        })) {
        error = "the documents of the folders cannot be read";
        return false;
    }
    answer = rows.Finish();
    return true;
}

Response SoapServices::WorkflowCall(const std::string &service, const std::string &operation,
                                    const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                    const std::string &attachment, const std::string &attachmentId) {
    if (operation == "getPreviewURL") {
        // No session: the preview service is open to every client.
        Declared in;
        // The template name is taken off by hand and only the key lists go to Parse. The test for
        // empty keeps the iterator from passing the end.
        std::vector<std::pair<std::string, std::string>> numbers(params.begin() + (params.empty() ? 0 : 1),
                                                                 params.end());
        std::string error;
        if (params.empty() || params[0].first != "templateName" ||
            !Parse(numbers, {{"proKeys", 'k'}, {"proKavKeys", 'k'}}, in, error))
            return Fault("SOAP-ENV:Client", "getPreviewURL takes templateName, proKeys and proKavKeys " + error);
        const std::string &name = params[0].second;
        bool known = false;
        for (const std::string &t : templates_)
            known = known || t == name;
        // The lists are read in step, so they must be equally long: keys {5, 6} with variants {1,
        // 2} give pages 5-1 and 6-2.
        if (!known || in.lists[0].size() != in.lists[1].size())
            return Fault("ns1:VWSError_10", "no preview template " + name + " or keys without variants");
        std::vector<std::string> addresses;
        for (size_t i = 0; i < in.lists[0].size(); ++i)
            addresses.push_back("http://preview.test/" + name + "/" + std::to_string(in.lists[0][i]) + "-" +
                                std::to_string(in.lists[1][i]) + ".html");
        return Answer(operation, addresses);
    }
    // Values are later read by position among those of their kind: 'i' from numbers, 'k' from
    // lists, 's' from texts. Reordering entries of one kind shifts the indexes used below; sid has
    // to stay first because the session check reads numbers[0].
    std::vector<std::pair<const char *, char>> declared = {{"sid", 'i'}};
    if (operation == "initWorkflowGeneric")
        declared.insert(
            declared.end(),
            {{"objectKeys", 'k'}, {"veskDbObjType", 'i'}, {"statusKey", 'i'}, {"timeplanKey", 'i'}, {"dueDate", 's'}});
    else if (operation == "updateWorkflow")
        declared.insert(declared.end(),
                        {{"attachmentId", 's'}, {"dueDate", 's'}, {"incStatusAction", 'i'}, {"decStatusAction", 'i'}});
    else if (operation == "getDokFolderGroupsAllVariants")
        declared.insert(declared.end(), {{"requestId", 'i'}, {"hirkeyi", 'i'}});
    else
        declared.insert(declared.end(), {{"requestId", 'i'},
                                         {operation == "getDokFolderDoks" ? "hirkeyi" : "thrkeyi", 'i'},
                                         {"kavkeyis", 'k'},
                                         {"pavkeyi", 'i'}});
    Declared in;
    std::string error, rows;
    if (!Parse(params, declared, in, error))
        return Fault("SOAP-ENV:Client", operation + ": " + error);
    // Parameters are parsed first, so a malformed call gets the client fault even when its session
    // is unknown.
    if (sessions_.count(in.numbers[0]) == 0)
        return Fault("ns1:VWSError_1", "session is not valid");
    const std::vector<int32_t> &n = in.numbers;
    int32_t count = 0;
    if (operation == "initWorkflowGeneric") {
        if (!workflow_->InitWorkflow(in.lists[0], n[1], n[2], n[3], in.texts[0], count, error))
            return Fault("ns1:VWSError_10", error);
        return Answer(operation, {std::to_string(count)});
    }
    if (operation == "updateWorkflow") {
        // The parameter holds the bare id and the attachment's has angle brackets: "a1" matches
        // "<a1>".
        if (!attached || attachmentId != "<" + in.texts[0] + ">")
            return Fault("SOAP-ENV:Client", "no attachment under the id " + in.texts[0]);
        if (!workflow_->UpdateWorkflow(attachment, in.texts[1], count, error))
            return Fault("ns1:VWSError_10", error);
        return Answer(operation, {std::to_string(count)});
    }
    bool done = false;
    if (operation == "getDokFolderGroupsAllVariants") {
        // n[1] is the request and n[2] the hierarchy; n[0] is the session.
        done = workflow_->FolderGroups(n[1], n[2], rows, error);
    } else if (in.lists[0].size() != 1) {
        // Leaves done false, so the last line answers with this text as a fault.
        error = "kavkeyis must hold one catalogue variant";
    } else {
        const bool group = operation == "getDokFolderGroupDoks";
        // The third number is a folder for getDokFolderGroupDoks and a hierarchy for
        // getDokFolderDoks; the argument that does not apply is passed as 0.
        done = workflow_->FolderDocuments(n[1], group ? 0 : n[2], group ? n[2] : 0, in.lists[0][0], rows, error);
    }
    (void)service;
    return done ? AnswerWithAttachment(operation, rows, {"ok"}) : Fault("ns1:VWSError_10", error);
}

} // namespace pstand
